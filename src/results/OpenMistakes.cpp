#include "OpenMistakes.h"

#include "ItemDraw.h"
#include "Os.h"
#include "PupilName.h"
#include "Selection.h"
#include "Settings.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <optional>
#include <tuple>
#include <unordered_map>

std::vector<BankItem> BankItems(const LineList& section, char kind) {
    std::vector<BankItem> items;
    auto record = [&](size_t first, size_t lines) {
        std::string r;
        for (size_t i = first; i < first + lines; ++i)
            r += section[i] + "\r\n";
        return ItemKey(r);
    };
    if (kind == 't') {
        for (size_t i = 0; i + 4 <= section.size(); i += 4)
            items.push_back({static_cast<int>(i / 4), record(i, 4)});
        return items;
    }
    const RowBank bank = kind == 's'   ? RowBank::Pairs
                         : kind == 'r' ? RowBank::Statements
                                       : RowBank::Pictures;
    const size_t lines = bank == RowBank::Pictures ? 5 : 1;
    for (int n : DrawableItems(section, bank, TLChSet(0)))
        items.push_back({n, record(static_cast<size_t>(n), lines)});
    return items;
}

std::vector<std::string> OpenMistakeKeys(const std::vector<std::vector<AnswerRow>>& games,
                                         const std::unordered_set<std::string>& bank) {
    struct State {
        size_t LastWrong = 0; // the game of the last wrong answer
        int RightSince = 0;   // later games that answered it right
    };
    std::unordered_map<std::string, State> open;
    for (size_t g = 0; g < games.size(); ++g) {
        // An item twice in one game counts once, wrong over right.
        std::unordered_map<std::string_view, bool> answered;
        for (const AnswerRow& a : games[g]) {
            auto [it, fresh] = answered.emplace(a.Item, a.Right);
            if (!fresh) it->second = it->second && a.Right;
        }
        for (const auto& [item, right] : answered) {
            if (!right) {
                open[std::string(item)] = {g, 0};
            } else if (auto it = open.find(std::string(item)); it != open.end()) {
                if (++it->second.RightSince >= 2) open.erase(it);
            }
        }
    }
    std::vector<std::pair<size_t, std::string>> left;
    for (const auto& [item, state] : open)
        if (bank.count(item)) left.push_back({state.LastWrong, item});
    std::sort(left.begin(), left.end());
    std::vector<std::string> keys;
    for (auto& [game, item] : left)
        keys.push_back(std::move(item));
    return keys;
}

namespace {

// A quick 64-bit checksum of bytes (eight at a time), for the index's
// validation only: it guards against a different or damaged file, not an
// adversary.
uint64_t Checksum(std::string_view bytes) {
    uint64_t h = 0x9E3779B97F4A7C15ull ^ bytes.size();
    size_t i = 0;
    for (; i + 8 <= bytes.size(); i += 8) {
        uint64_t w;
        std::memcpy(&w, bytes.data() + i, 8);
        h = (h ^ w) * 0xFF51AFD7ED558CCDull;
        h ^= h >> 32;
    }
    for (; i < bytes.size(); ++i)
        h = (h ^ static_cast<unsigned char>(bytes[i])) * 0x100000001B3ull;
    return h ^ (h >> 29);
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

using GameId = std::array<unsigned char, 16>;

// The id of a game from its 32 hexadecimal digits.
std::optional<GameId> IdOf(std::string_view hex) {
    if (hex.size() < 32) return std::nullopt;
    GameId id;
    for (size_t i = 0; i < 16; ++i) {
        int hi = HexDigit(hex[2 * i]), lo = HexDigit(hex[2 * i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        id[i] = static_cast<unsigned char>(hi * 16 + lo);
    }
    return id;
}

// The rows of one game in odpovede.csv: a run of whole lines.
struct Run {
    GameId Id;
    uint64_t Offset;
    uint64_t Length;
    bool operator<(const Run& o) const { return std::tie(Id, Offset) < std::tie(o.Id, o.Offset); }
};

constexpr char kIndexMagic[8] = {'O', 'R', 'V', 'I', 'D', 'X', '0', '1'};
constexpr uint64_t kEdgeBytes = 4096;

struct Index {
    uint64_t Covered = 0;  // bytes of the log indexed, up to a line end
    uint64_t Head = 0;     // checksum of the first kEdgeBytes of them
    uint64_t Tail = 0;     // and of the last
    std::vector<Run> Runs; // sorted
};

class LogFile {
  public:
    explicit LogFile(const std::string& path) : in_(path, std::ios::binary) {
        if (in_) {
            in_.seekg(0, std::ios::end);
            size_ = static_cast<uint64_t>(in_.tellg());
        }
    }
    bool Open() const { return static_cast<bool>(in_); }
    uint64_t Size() const { return size_; }
    std::optional<std::string> Read(uint64_t offset, uint64_t length) {
        if (offset > size_ || length > size_ - offset) return std::nullopt;
        std::string bytes(length, '\0');
        in_.clear();
        in_.seekg(static_cast<std::streamoff>(offset));
        if (!in_.read(bytes.data(), static_cast<std::streamsize>(length))) return std::nullopt;
        return bytes;
    }

  private:
    std::ifstream in_;
    uint64_t size_ = 0;
};

std::optional<std::pair<uint64_t, uint64_t>> EdgeSums(LogFile& log, uint64_t covered) {
    const uint64_t n = std::min(covered, kEdgeBytes);
    auto head = log.Read(0, n), tail = log.Read(covered - n, n);
    if (!head || !tail) return std::nullopt;
    return std::make_pair(Checksum(*head), Checksum(*tail));
}

std::string IndexPath() {
    return os::CacheDir() + "/odpovede-" + ItemKey(HdDir) + ".idx";
}

template <class T> void Put(std::string& out, const T& value) {
    out.append(reinterpret_cast<const char*>(&value), sizeof value);
}

template <class T> bool Get(std::string_view& in, T& value) {
    if (in.size() < sizeof value) return false;
    std::memcpy(&value, in.data(), sizeof value);
    in.remove_prefix(sizeof value);
    return true;
}

std::optional<Index> LoadIndex(const std::string& path) {
    auto bytes = os::ReadWholeFile(path);
    if (!bytes || bytes->size() < sizeof kIndexMagic + 5 * 8) return std::nullopt;
    std::string_view in(*bytes);
    uint64_t sum;
    std::memcpy(&sum, in.data() + in.size() - 8, 8);
    in.remove_suffix(8);
    if (Checksum(in) != sum || in.substr(0, 8) != std::string_view(kIndexMagic, 8))
        return std::nullopt;
    in.remove_prefix(8);
    Index index;
    uint64_t count = 0;
    if (!Get(in, index.Covered) || !Get(in, index.Head) || !Get(in, index.Tail) ||
        !Get(in, count) || in.size() != count * sizeof(Run))
        return std::nullopt;
    index.Runs.resize(count);
    std::memcpy(index.Runs.data(), in.data(), in.size());
    return index;
}

void SaveIndex(const std::string& path, const Index& index) {
    std::string out(kIndexMagic, sizeof kIndexMagic);
    Put(out, index.Covered);
    Put(out, index.Head);
    Put(out, index.Tail);
    Put(out, static_cast<uint64_t>(index.Runs.size()));
    out.append(reinterpret_cast<const char*>(index.Runs.data()), index.Runs.size() * sizeof(Run));
    Put(out, Checksum(out));
    // The cache is a convenience: without it the index is built afresh.
    const std::string dir = path.substr(0, path.rfind('/'));
    if (os::MakeDirectories(dir)) (void)os::WriteFileAtomic(path, out);
}

// Adds the runs of the whole lines after what the index covers.
bool Extend(Index& index, LogFile& log) {
    const uint64_t from = index.Covered;
    auto bytes = log.Read(from, log.Size() - from);
    if (!bytes) return false;
    std::string_view text(*bytes);
    const size_t whole = text.rfind('\n');
    if (whole == std::string_view::npos) return true;
    text = text.substr(0, whole + 1);
    const size_t before = index.Runs.size();
    for (size_t pos = 0; pos < text.size();) {
        const size_t end = text.find('\n', pos) + 1;
        std::string_view line = text.substr(pos, end - pos);
        auto id = line.size() > 32 && line[32] == ',' ? IdOf(line) : std::nullopt;
        if (id) {
            Run* last = index.Runs.size() > before ? &index.Runs.back() : nullptr;
            if (last && last->Id == *id && last->Offset + last->Length == from + pos)
                last->Length += line.size();
            else
                index.Runs.push_back({*id, from + pos, line.size()});
        }
        pos = end;
    }
    std::sort(index.Runs.begin(), index.Runs.end());
    index.Covered = from + text.size();
    auto sums = EdgeSums(log, index.Covered);
    if (!sums) return false;
    std::tie(index.Head, index.Tail) = *sums;
    return true;
}

// The index of the log as it stands: the cached one when it matches, extended
// by what was appended since; else built afresh (`fresh`).
std::optional<Index> CurrentIndex(LogFile& log, bool fresh) {
    const std::string path = IndexPath();
    std::optional<Index> index;
    if (!fresh) index = LoadIndex(path);
    if (index) {
        auto sums = index->Covered <= log.Size() ? EdgeSums(log, index->Covered) : std::nullopt;
        if (!sums || sums->first != index->Head || sums->second != index->Tail) index.reset();
    }
    if (!index) index = Index{};
    const uint64_t covered = index->Covered;
    if (covered == 0 || covered < log.Size()) {
        if (!Extend(*index, log)) return std::nullopt;
        if (index->Covered != covered) SaveIndex(path, *index);
    }
    return index;
}

bool StartsWithLine(std::string_view text, std::string_view header) {
    return text.substr(0, header.size()) == header &&
           (text.size() == header.size() || text[header.size()] == '\r' ||
            text[header.size()] == '\n');
}

// The pupil's games in the topic and kind, in log order; nothing when hry.csv
// cannot be read or is not a game log.
std::optional<std::vector<std::string>> PupilGames(std::string_view pupil, std::string_view topic,
                                                   char kind) {
    const std::string path = HdDir + kGamesLogName;
    if (!os::PathExists(path)) return std::vector<std::string>{};
    auto bytes = os::ReadWholeFile(path);
    if (!bytes) return std::nullopt;
    const std::string_view text(*bytes);
    if (!text.empty() && !StartsWithLine(text, kGamesLogHeader)) return std::nullopt;
    // The folded name stands in its row as written; quotes around it or not,
    // its text with doubled quotes is in the line.
    std::string needle = CsvField(pupil);
    if (needle.size() >= 2 && needle.front() == '"') needle = needle.substr(1, needle.size() - 2);
    std::vector<std::string> games;
    for (size_t at = text.find(needle); at != std::string_view::npos;) {
        const size_t start = text.rfind('\n', at) + 1; // npos + 1 is 0
        size_t end = text.find('\n', at);
        if (end == std::string_view::npos) break; // a cut last line
        GamesLog row = ParseGamesLog(text.substr(start, end + 1 - start));
        if (row.Rows.size() == 1 && row.Rows[0].Pupil == pupil && row.Rows[0].Topic == topic &&
            row.Rows[0].Kind == kind)
            games.push_back(std::move(row.Rows[0].Game));
        at = text.find(needle, end + 1);
    }
    return games;
}

// The answers of the games, in their order; nothing when the index does not
// lead to each game's own rows.
std::optional<std::vector<std::vector<AnswerRow>>> AnswersOf(const std::vector<std::string>& games,
                                                             LogFile& log, const Index& index) {
    std::vector<std::vector<AnswerRow>> answers;
    for (const std::string& game : games) {
        auto id = IdOf(game);
        if (!id) return std::nullopt;
        std::vector<AnswerRow> rows;
        const Run key{*id, 0, 0};
        for (auto it = std::lower_bound(index.Runs.begin(), index.Runs.end(), key);
             it != index.Runs.end() && it->Id == *id; ++it) {
            auto bytes = log.Read(it->Offset, it->Length);
            if (!bytes || bytes->compare(0, 32, game) != 0) return std::nullopt;
            AnswersLog read = ParseAnswersLog(*bytes);
            for (AnswerRow& row : read.Rows) {
                if (row.Game != game) return std::nullopt;
                rows.push_back(std::move(row));
            }
        }
        answers.push_back(std::move(rows));
    }
    return answers;
}

} // namespace

std::vector<std::string> FindOpenMistakes(std::string_view pupil, std::string_view topic, char kind,
                                          const std::unordered_set<std::string>& bank) {
    if (pupil.empty() || bank.empty()) return {};
    os::FileLock lock = LockDataDirectory();
    if (!lock.Held()) return {};
    auto games = PupilGames(pupil, topic, kind);
    if (!games) return {};
    if (games->empty()) return {};
    const std::string answersPath = HdDir + kAnswersLogName;
    LogFile log(answersPath);
    if (!log.Open()) return {};
    if (auto head = log.Read(0, std::min<uint64_t>(log.Size(), 64));
        !head || !StartsWithLine(*head, kAnswersLogHeader))
        return {};
    for (bool fresh : {false, true}) {
        auto index = CurrentIndex(log, fresh);
        if (!index) return {};
        if (auto answers = AnswersOf(*games, log, *index)) return OpenMistakeKeys(*answers, bank);
    }
    return {};
}

std::vector<int> OpenMistakesOfSelection() {
    const std::string letter = KindLetter(GameKind);
    if (letter.size() != 1) return {};
    const LineList* banks[] = {&TestData, &SpojData, &SprData, &ObrData};
    auto section = FindSection(*banks[GameKind - 1], EraNo, TopicInEra);
    if (!section) return {};
    std::vector<BankItem> items = BankItems(*section, letter[0]);
    std::unordered_set<std::string> keys;
    for (const BankItem& item : items)
        keys.insert(item.Key);
    const std::vector<std::string> open =
        FindOpenMistakes(FoldNameCp1250(PlayerName),
                         std::to_string(EraNo) + "-" + std::to_string(TopicInEra), letter[0], keys);
    std::vector<int> numbers;
    for (const std::string& key : open)
        for (const BankItem& item : items)
            if (item.Key == key) numbers.push_back(item.Item);
    return numbers;
}
