#include "OpenMistakes.h"

#include "ItemDraw.h"
#include "Os.h"
#include "PupilName.h"
#include "Selection.h"
#include "Settings.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>
#include <fstream>
#include <memory>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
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

// The value of each hexadecimal digit, -1 for any other byte.
constexpr std::array<signed char, 256> kHex = [] {
    std::array<signed char, 256> t{};
    for (int c = 0; c < 256; ++c)
        t[c] = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
    return t;
}();

using GameId = std::array<unsigned char, 16>;

// The id of a game from its 32 hexadecimal digits.
std::optional<GameId> IdOf(std::string_view hex) {
    if (hex.size() < 32) return std::nullopt;
    GameId id;
    int bad = 0;
    for (size_t i = 0; i < 16; ++i) {
        const int hi = kHex[static_cast<unsigned char>(hex[2 * i])];
        const int lo = kHex[static_cast<unsigned char>(hex[2 * i + 1])];
        bad |= hi | lo;
        id[i] = static_cast<unsigned char>(hi * 16 + lo);
    }
    if (bad < 0) return std::nullopt;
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

// The answers log as it stood when it was opened under the data directory's
// lock: its bytes up to Size() stay as they are after the lock is given up,
// as other copies only append to the file or replace it by another.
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
    // Reads into `bytes`, reusing its room.
    bool ReadInto(std::string& bytes, uint64_t offset, uint64_t length) {
        if (offset > size_ || length > size_ - offset) return false;
        bytes.resize(length);
        in_.clear();
        in_.seekg(static_cast<std::streamoff>(offset));
        return static_cast<bool>(in_.read(bytes.data(), static_cast<std::streamsize>(length)));
    }
    std::optional<std::string> Read(uint64_t offset, uint64_t length) {
        std::string bytes;
        if (!ReadInto(bytes, offset, length)) return std::nullopt;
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

// Where the index of HdDir's answers log is kept.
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

// The log is read in blocks of this size: the rows are scanned where they
// lie, and a log of any length takes no more memory than this.
constexpr uint64_t kBlockBytes = 1 << 20;

// Adds the runs of the whole lines after what the index covers. False when
// the log cannot be read or `stop` is set.
bool Extend(Index& index, LogFile& log, const std::atomic<bool>* stop = nullptr) {
    const size_t before = index.Runs.size();
    const uint64_t end = log.Size();
    uint64_t at = index.Covered; // the start of a line
    std::string block;
    uint64_t want = kBlockBytes;
    while (at < end) {
        if (stop && stop->load(std::memory_order_relaxed)) return false;
        const uint64_t length = std::min(want, end - at);
        if (!log.ReadInto(block, at, length)) return false;
        const std::string_view text(block);
        const size_t whole = text.rfind('\n');
        if (whole == std::string_view::npos) {
            if (length == end - at) break; // a cut last line
            want *= 2;                     // a line longer than a block
            continue;
        }
        want = kBlockBytes;
        for (size_t pos = 0; pos <= whole;) {
            const size_t next =
                static_cast<const char*>(std::memchr(text.data() + pos, '\n', whole + 1 - pos)) -
                text.data() + 1;
            const std::string_view line = text.substr(pos, next - pos);
            auto id = line.size() > 32 && line[32] == ',' ? IdOf(line) : std::nullopt;
            if (id) {
                Run* last = index.Runs.size() > before ? &index.Runs.back() : nullptr;
                if (last && last->Id == *id && last->Offset + last->Length == at + pos)
                    last->Length += line.size();
                else
                    index.Runs.push_back({*id, at + pos, line.size()});
            }
            pos = next;
        }
        at += whole + 1;
    }
    std::sort(index.Runs.begin(), index.Runs.end());
    index.Covered = at;
    auto sums = EdgeSums(log, index.Covered);
    if (!sums) return false;
    std::tie(index.Head, index.Tail) = *sums;
    return true;
}

// Whether the index is one of this log: its first and last bytes are as the
// index knew them.
bool Matches(const Index& index, LogFile& log) {
    auto sums = index.Covered <= log.Size() ? EdgeSums(log, index.Covered) : std::nullopt;
    return sums && sums->first == index.Head && sums->second == index.Tail;
}

// The cached index when it matches the log.
std::optional<Index> MatchingIndex(const std::string& path, LogFile& log) {
    std::optional<Index> index = LoadIndex(path);
    if (index && !Matches(*index, log)) index.reset();
    return index;
}

// Brings the index of the answers log up to date on a thread of its own,
// keeps it in the cache and hands it to the look-ups (also when the cache
// cannot be written). It reads the log as it stood when it was handed over
// (opened under the lock) and takes no lock itself: the data directory's lock
// is a record lock, which threads of one process would share.
class IndexRefresh {
  public:
    ~IndexRefresh() {
        stop_ = true;
        if (thread_.joinable()) thread_.join();
    }
    void Start(std::string path, LogFile log, bool fresh) {
        if (busy_) return;
        if (thread_.joinable()) thread_.join();
        busy_ = true;
        auto work = [this, path = std::move(path), log = std::move(log), fresh]() mutable {
            std::optional<Index> index;
            if (!fresh) index = MatchingIndex(path, log);
            if (!index) index = Index{};
            const uint64_t covered = index->Covered;
            bool built = covered != 0 && covered == log.Size();
            if (!built && Extend(*index, log, &stop_)) {
                SaveIndex(path, *index);
                built = true;
            }
            if (built) {
                std::lock_guard<std::mutex> hold(mutex_);
                built_ = {path, std::move(*index)};
            }
            busy_ = false;
        };
        auto job = std::make_shared<decltype(work)>(std::move(work));
        try {
            thread_ = std::thread([job] { (*job)(); });
        } catch (const std::system_error&) {
            (*job)(); // no thread to be had: here, then
        }
    }
    bool Busy() const { return busy_; }
    // The index last built for `path`.
    std::optional<Index> Built(const std::string& path) {
        std::lock_guard<std::mutex> hold(mutex_);
        if (!built_ || built_->first != path) return std::nullopt;
        return built_->second;
    }

  private:
    std::thread thread_;
    std::atomic<bool> busy_{false}, stop_{false};
    std::mutex mutex_;
    std::optional<std::pair<std::string, Index>> built_;
};

IndexRefresh& Refresh() {
    static IndexRefresh refresh;
    return refresh;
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

// The answers log of HdDir opened, if it is a game log.
std::optional<LogFile> OpenAnswersLog() {
    LogFile log(HdDir + kAnswersLogName);
    if (!log.Open()) return std::nullopt;
    if (auto head = log.Read(0, std::min<uint64_t>(log.Size(), 64));
        !head || !StartsWithLine(*head, kAnswersLogHeader))
        return std::nullopt;
    return log;
}

// The look-up, with the index built and kept here (`limit` none) or, on the
// screens' path, extended here by at most `limit` bytes of the log and else
// brought up to date in the background (then nothing yet).
std::optional<std::vector<std::string>> LookUp(std::string_view pupil, std::string_view topic,
                                               char kind,
                                               const std::unordered_set<std::string>& bank,
                                               std::optional<uint64_t> limit) {
    using Found = std::vector<std::string>;
    if (pupil.empty() || bank.empty()) return Found{};
    os::FileLock lock = LockDataDirectory();
    if (!lock.Held()) return Found{};
    auto games = PupilGames(pupil, topic, kind);
    if (!games || games->empty()) return Found{};
    auto log = OpenAnswersLog();
    if (!log) return Found{};
    const std::string path = IndexPath();
    for (bool fresh : {false, true}) {
        std::optional<Index> index;
        // The one last built in the background, else the cached one.
        if (!fresh && limit) index = Refresh().Built(path);
        if (index && !Matches(*index, *log)) index.reset();
        if (!fresh && !index) index = MatchingIndex(path, *log);
        if (!index) index = Index{};
        const uint64_t covered = index->Covered;
        if (limit && log->Size() - covered > *limit) {
            // Opened again, so that the look-up keeps its own copy.
            if (auto copy = OpenAnswersLog()) Refresh().Start(path, std::move(*copy), fresh);
            return std::nullopt;
        }
        if (covered == 0 || covered < log->Size()) {
            if (!Extend(*index, *log)) return Found{};
            // The screens' path writes nothing: the cache is brought up to
            // date in the background, where its write can wait on the disk.
            if (index->Covered != covered) {
                if (!limit)
                    SaveIndex(path, *index);
                else if (auto copy = OpenAnswersLog())
                    Refresh().Start(path, std::move(*copy), false);
            }
        }
        if (auto answers = AnswersOf(*games, *log, *index)) return OpenMistakeKeys(*answers, bank);
    }
    return Found{};
}

} // namespace

std::vector<std::string> FindOpenMistakes(std::string_view pupil, std::string_view topic, char kind,
                                          const std::unordered_set<std::string>& bank) {
    return *LookUp(pupil, topic, kind, bank, std::nullopt);
}

std::optional<std::vector<std::string>>
FindOpenMistakesAtOnce(std::string_view pupil, std::string_view topic, char kind,
                       const std::unordered_set<std::string>& bank, uint64_t limit) {
    return LookUp(pupil, topic, kind, bank, limit);
}

void RefreshMistakesIndex() {
    const std::string path = IndexPath();
    // A write of the index cut short (the program killed) left its temporary
    // file; only this copy of the program writes this user's cache.
    if (!Refresh().Busy()) {
        const size_t slash = path.rfind('/');
        os::RemoveFilesStartingWith(path.substr(0, slash), path.substr(slash + 1) + ".tmp-");
    }
    os::FileLock lock = LockDataDirectory();
    if (!lock.Held()) return;
    if (auto log = OpenAnswersLog()) Refresh().Start(path, std::move(*log), false);
}

bool MistakesIndexBusy() {
    return Refresh().Busy();
}

std::optional<std::vector<int>> OpenMistakesOfSelection() {
    const std::string letter = KindLetter(GameKind);
    if (letter.size() != 1) return std::vector<int>{};
    const LineList* banks[] = {&TestData, &SpojData, &SprData, &ObrData};
    auto section = FindSection(*banks[GameKind - 1], EraNo, TopicInEra);
    if (!section) return std::vector<int>{};
    std::vector<BankItem> items = BankItems(*section, letter[0]);
    std::unordered_set<std::string> keys;
    for (const BankItem& item : items)
        keys.insert(item.Key);
    const auto open = FindOpenMistakesAtOnce(
        FoldNameCp1250(PlayerName), std::to_string(EraNo) + "-" + std::to_string(TopicInEra),
        letter[0], keys);
    if (!open) return std::nullopt;
    std::vector<int> numbers;
    for (const std::string& key : *open)
        for (const BankItem& item : items)
            if (item.Key == key) numbers.push_back(item.Item);
    return numbers;
}
