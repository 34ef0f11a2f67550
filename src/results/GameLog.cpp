/*
 * Turns a finished game into CSV lines, appends them to the two logs and reads such logs back
 * under strict checks. On the way out, QueueFinishedGame builds the rows from the shared selection
 * state, QueueGameLog formats them into one in-memory queue, and AppendQueuedGameLogs moves that
 * queue to disk, keeping what failed for another call. On the way in, ParseLog cuts the text into
 * lines, SplitCsvLine into fields, and GameRowOf or AnswerRowOf accepts or refuses the whole row.
 * Writer and reader must agree on field order, number ranges and digit case, so change them
 * together.
 */
#include "GameLog.h"

#include "ClassLists.h"
#include "Cp1250.h"
#include "Os.h"
#include "PupilName.h"
#include "Selection.h"
#include "Settings.h"

#include <charconv>
#include <cstring>

namespace {

std::string Hex(const std::string& bytes) {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    for (unsigned char b : bytes) {
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}

// Takes lowercase digits only, the form Hex writes, so one id has one spelling and ids can be
// compared as plain strings.
bool IsHex(std::string_view s, size_t length) {
    if (s.size() != length) return false;
    for (char c : s)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

// A whole number 0..max written plainly ("7", never "+7", " 7" or "07").
std::optional<int> Number(std::string_view s, int max) {
    // Nine digits at most: even 999999999 fits an int.
    if (s.empty() || s.size() > 9) return std::nullopt;
    int value = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // from_chars stops at the first character that is no digit, so the end is compared too: "7x"
    // would otherwise pass as 7.
    if (ec != std::errc() || end != s.data() + s.size() || value < 0 || value > max)
        return std::nullopt;
    if (s.size() > 1 && s[0] == '0') return std::nullopt;
    return value;
}

// Reads exactly `count` digits from `at`. Unlike Number it accepts leading zeros, so "09" gives 9;
// running past the end of the text gives nothing.
std::optional<int> Digits(std::string_view s, size_t at, size_t count) {
    int v = 0;
    for (size_t i = at; i < at + count; ++i) {
        if (i >= s.size() || s[i] < '0' || s[i] > '9') return std::nullopt;
        v = v * 10 + (s[i] - '0');
    }
    return v;
}

// Text as the writer leaves it: UTF-8 without control characters.
bool IsCleanText(std::string_view s) {
    for (unsigned char c : s)
        if (c < 0x20 || c == 0x7F) return false;
    return IsValidUtf8(s);
}

// Splits one line into RFC 4180 fields; nothing when its quoting is broken.
bool SplitCsvLine(std::string_view line, std::vector<std::string>& fields) {
    // An empty field still counts: "a," yields two fields, because the loop runs once more after
    // the comma and finds an empty rest.
    fields.clear();
    size_t i = 0;
    for (;;) {
        std::string field;
        if (i < line.size() && line[i] == '"') {
            ++i;
            for (;;) {
                size_t q = line.find('"', i);
                if (q == std::string_view::npos) return false; // never closed
                field.append(line.substr(i, q - i));
                i = q + 1;
                // A quote straight after a quote stands for one quote character and the field goes
                // on: "a""b" in quotes reads as a"b. Any other follower means the field has
                // closed.
                if (i < line.size() && line[i] == '"') {
                    field += '"';
                    ++i;
                    continue;
                }
                break;
            }
            if (i < line.size() && line[i] != ',') return false; // text after the closing quote
        } else {
            size_t end = line.find(',', i);
            if (end == std::string_view::npos) end = line.size();
            std::string_view plain = line.substr(i, end - i);
            if (plain.find('"') != std::string_view::npos) return false;
            field.assign(plain);
            i = end;
        }
        fields.push_back(std::move(field));
        if (i >= line.size()) return true;
        ++i; // the comma
    }
}

// Both halves must be 1..99 without a leading zero: "3-12" passes, "3-012" and "0-4" do not.
bool IsTopic(std::string_view s) {
    size_t dash = s.find('-');
    if (dash == std::string_view::npos) return false;
    auto era = Number(s.substr(0, dash), 99), topic = Number(s.substr(dash + 1), 99);
    return era && topic && *era >= 1 && *topic >= 1;
}

// Checks all 13 fields before moving any out of `f`, so a refused row yields nothing at all. The
// moved-from strings do no harm, as SplitCsvLine clears the vector before the next line.
std::optional<GameRow> GameRowOf(std::vector<std::string>& f) {
    if (f.size() != 13) return std::nullopt;
    GameRow row;
    if (!IsHex(f[0], 32) || !ParseLogTime(f[1]) || !IsTopic(f[6])) return std::nullopt;
    if (f[7].size() != 1 || std::strchr("tsro", f[7][0]) == nullptr) return std::nullopt;
    auto count = Number(f[8], 1000), right = Number(f[9], 1000), wrong = Number(f[10], 1000);
    auto grade = Number(f[11], 5), mistakes = Number(f[12], 1);
    // The total must agree with its parts: 10, 7, 3 is a row, 10, 7, 2 is damage.
    if (!count || !right || !wrong || !grade || !mistakes || *grade < 1 ||
        *count != *right + *wrong)
        return std::nullopt;
    for (int i : {2, 3, 4, 5})
        if (!IsCleanText(f[i])) return std::nullopt;
    row.Game = std::move(f[0]);
    row.Time = std::move(f[1]);
    row.Computer = std::move(f[2]);
    row.Name = std::move(f[3]);
    row.Pupil = std::move(f[4]);
    row.Class = std::move(f[5]);
    row.Topic = std::move(f[6]);
    row.Kind = f[7][0];
    row.Count = *count;
    row.Right = *right;
    row.Wrong = *wrong;
    row.Grade = *grade;
    row.Mistakes = *mistakes == 1;
    return row;
}

std::optional<AnswerRow> AnswerRowOf(std::vector<std::string>& f) {
    if (f.size() != 5) return std::nullopt;
    auto right = Number(f[3], 1);
    if (!IsHex(f[0], 32) || !IsHex(f[1], 16) || !right || !IsCleanText(f[2]) || !IsCleanText(f[4]))
        return std::nullopt;
    AnswerRow row;
    row.Game = std::move(f[0]);
    row.Item = std::move(f[1]);
    row.Text = std::move(f[2]);
    row.Right = *right == 1;
    row.Answer = std::move(f[4]);
    return row;
}

template <class Row, class Make>
LogRead<Row> ParseLog(std::string_view text, std::string_view header, Make make) {
    LogRead<Row> out;
    std::vector<std::string> fields;
    while (!text.empty()) {
        size_t nl = text.find('\n');
        // A last line without its line feed is refused even if it looks complete, since a cut can
        // leave a shorter but plausible value at its end.
        if (nl == std::string_view::npos) {
            ++out.Skipped; // cut off before its line end
            break;
        }
        std::string_view line = text.substr(0, nl);
        text.remove_prefix(nl + 1);
        // The CR is optional here, so a log saved with bare line feeds still reads.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // The header is passed over wherever it stands, not just on the first line.
        if (line.empty() || line == header) continue;
        std::optional<Row> row;
        if (SplitCsvLine(line, fields)) row = make(fields);
        if (row)
            out.Rows.push_back(std::move(*row));
        else
            ++out.Skipped;
    }
    return out;
}

// Keeps two cases apart for the caller: no file gives an empty log, a file that cannot be read
// gives nothing. A tool that rewrites logs must not take the second for the first, or it would
// replace real rows with none.
template <class Log, class Parse> std::optional<Log> ReadLog(const std::string& path, Parse parse) {
    if (!os::PathExists(path)) return Log{};
    std::optional<std::string> text = os::ReadWholeFile(path);
    if (!text) return std::nullopt;
    return parse(*text);
}

// Days since 1970-01-01 of a civil date (proleptic Gregorian).
int64_t DaysFromCivil(int y, int m, int d) {
    // The year is counted from March, which puts the leap day at its very end, so January and
    // February belong to the year before. For 1970-01-01 this gives year 1969, era 4, year of era
    // 369, day of year 306 and day of era 135080; 4 * 146097 + 135080 - 719468 is 0.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

// `m` must be 1..12, as it indexes the table.
int DaysInMonth(int y, int m) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
    return m == 2 && leap ? 29 : days[m - 1];
}

struct Queued {
    std::string Games;   // rows waiting for hry.csv
    std::string Answers; // rows waiting for odpovede.csv
};

// One queue for the whole process, built on first use; the functions that queue, append, test and
// discard rows all share it.
Queued& Queue() {
    static Queued queued;
    return queued;
}

} // namespace

// The offset is taken off because it lies east of UTC: 09:41:07+01:00 is 08:41:07 UTC. Working in
// seconds lets the result cross midnight without adjusting the date.
std::time_t LogTime::Utc() const {
    int64_t days = DaysFromCivil(Year, Month, Day);
    return static_cast<std::time_t>(days * 86400 + Hour * 3600 + Minute * 60 + Second -
                                    OffsetMinutes * 60);
}

std::string LogTimeText(std::time_t when) {
    std::tm tm{};
    localtime_r(&when, &tm);
    char text[40];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &tm);
    const int offset = static_cast<int>(tm.tm_gmtoff / 60) % (24 * 60);
    // The sign is written apart from the digits; dividing -90 directly would put a minus into both
    // hours and minutes instead of giving -01:30.
    const int minutes = offset < 0 ? -offset : offset;
    char zone[8];
    std::snprintf(zone, sizeof zone, "%c%02d:%02d", offset < 0 ? '-' : '+', minutes / 60 % 100,
                  minutes % 60);
    return std::string(text) + zone;
}

std::optional<LogTime> ParseLogTime(std::string_view s) {
    // YYYY-MM-DDTHH:MM:SS followed by Z or +HH:MM / -HH:MM
    if (s.size() != 20 && s.size() != 25) return std::nullopt;
    // The length check above makes these fixed positions valid.
    if (s[4] != '-' || s[7] != '-' || s[10] != 'T' || s[13] != ':' || s[16] != ':')
        return std::nullopt;
    LogTime t;
    auto y = Digits(s, 0, 4), mo = Digits(s, 5, 2), d = Digits(s, 8, 2), h = Digits(s, 11, 2),
         mi = Digits(s, 14, 2), se = Digits(s, 17, 2);
    if (!y || !mo || !d || !h || !mi || !se) return std::nullopt;
    // The month is tested before DaysInMonth is called with it. Second 60 is let through for a
    // leap second, and Utc then counts it as the first second of the next minute.
    if (*y < 1970 || *mo < 1 || *mo > 12 || *d < 1 || *d > DaysInMonth(*y, *mo) || *h > 23 ||
        *mi > 59 || *se > 60)
        return std::nullopt;
    if (s.size() == 20) {
        if (s[19] != 'Z') return std::nullopt;
    } else {
        auto oh = Digits(s, 20, 2), om = Digits(s, 23, 2);
        if ((s[19] != '+' && s[19] != '-') || s[22] != ':' || !oh || !om || *oh > 14 || *om > 59)
            return std::nullopt;
        // The sign covers hours and minutes together: -05:30 becomes -330.
        t.OffsetMinutes = (*oh * 60 + *om) * (s[19] == '-' ? -1 : 1);
    }
    t.Year = *y;
    t.Month = *mo;
    t.Day = *d;
    t.Hour = *h;
    t.Minute = *mi;
    t.Second = *se;
    return t;
}

std::string NewGameId() {
    return Hex(os::RandomBytes(16));
}

// Puts the highest byte first, so the key reads like the hash written as a number and is the same
// on every byte order. The eight bytes give the 16 digits AnswerRowOf demands.
std::string ItemKey(std::string_view record) {
    const uint64_t h = os::Fnv1a64(record);
    std::string bytes(8, '\0');
    for (int i = 0; i < 8; ++i)
        bytes[i] = static_cast<char>(h >> (56 - 8 * i));
    return Hex(bytes);
}

std::string CsvField(std::string_view utf8) {
    std::string text;
    text.reserve(utf8.size());
    // Neither UTF-8 branch below moves `pos`, so the loop relies on DecodeUtf8 advancing it, for
    // malformed bytes as well.
    for (size_t pos = 0; pos < utf8.size();) {
        unsigned char c = static_cast<unsigned char>(utf8[pos]);
        if (c < 0x80) {
            text += c < 0x20 || c == 0x7F ? ' ' : static_cast<char>(c);
            ++pos;
        } else if (auto cp = DecodeUtf8(utf8, pos)) {
            AppendUtf8(text, *cp);
        } else {
            AppendUtf8(text, U'\uFFFD');
        }
    }
    // Tested on the cleaned text: a tab at the end has become a blank by now and so causes
    // quoting. Line breaks need no test, as none are left.
    bool quote = text.find_first_of(",\"") != std::string::npos ||
                 (!text.empty() && (text.front() == ' ' || text.back() == ' '));
    if (!quote) return text;
    std::string out = "\"";
    for (char c : text) {
        if (c == '"') out += '"';
        out += c;
    }
    return out + "\"";
}

// The order here must match kGamesLogHeader and the indexes in GameRowOf.
std::string GameRowLine(const GameRow& r) {
    std::string line;
    for (const std::string* f :
         {&r.Game, &r.Time, &r.Computer, &r.Name, &r.Pupil, &r.Class, &r.Topic})
        line += CsvField(*f) + ",";
    line += std::string(1, r.Kind) + "," + std::to_string(r.Count) + "," + std::to_string(r.Right) +
            "," + std::to_string(r.Wrong) + "," + std::to_string(r.Grade) + "," +
            (r.Mistakes ? "1" : "0") + "\r\n";
    return line;
}

std::string AnswerRowLine(const AnswerRow& r) {
    return CsvField(r.Game) + "," + CsvField(r.Item) + "," + CsvField(r.Text) + "," +
           (r.Right ? "1" : "0") + "," + CsvField(r.Answer) + "\r\n";
}

std::string GamesLogText(const std::vector<GameRow>& rows) {
    std::string text = std::string(kGamesLogHeader) + "\r\n";
    for (const GameRow& row : rows)
        text += GameRowLine(row);
    return text;
}

std::string AnswersLogText(const std::vector<AnswerRow>& rows) {
    std::string text = std::string(kAnswersLogHeader) + "\r\n";
    for (const AnswerRow& row : rows)
        text += AnswerRowLine(row);
    return text;
}

GamesLog ParseGamesLog(std::string_view text) {
    return ParseLog<GameRow>(text, kGamesLogHeader, GameRowOf);
}

AnswersLog ParseAnswersLog(std::string_view text) {
    return ParseLog<AnswerRow>(text, kAnswersLogHeader, AnswerRowOf);
}

std::optional<GamesLog> ReadGamesLog(const std::string& path) {
    return ReadLog<GamesLog>(path, ParseGamesLog);
}

std::optional<AnswersLog> ReadAnswersLog(const std::string& path) {
    return ReadLog<AnswersLog>(path, ParseAnswersLog);
}

// Rows are formatted at once, so later changes to the game or answers do not reach the queue.
void QueueGameLog(const GameRow& game, const std::vector<AnswerRow>& answers) {
    Queue().Games += GameRowLine(game);
    for (const AnswerRow& answer : answers)
        Queue().Answers += AnswerRowLine(answer);
}

std::optional<std::string> AppendQueuedGameLogs() {
    Queued& q = Queue();
    std::optional<std::string> err;
    auto append = [&err](const char* name, const char* header, std::string& rows) {
        if (rows.empty()) return;
        auto failed = os::AppendLinesWhole(HdDir + name, std::string(header) + "\r\n", rows);
        if (failed) {
            if (!err) err = failed;
        } else {
            // Cleared only after its own append succeeded: clearing earlier would lose rows, and
            // keeping them after success would write them twice on the next call.
            rows.clear();
        }
    };
    // A failure here does not hold back the answers, but its reason is the one returned if both
    // fail.
    append(kGamesLogName, kGamesLogHeader, q.Games);
    append(kAnswersLogName, kAnswersLogHeader, q.Answers);
    return err;
}

bool HasQueuedGameLogs() {
    return !Queue().Games.empty() || !Queue().Answers.empty();
}

void ForgetQueuedGameLogs() {
    Queue().Games.clear();
    Queue().Answers.clear();
}

// Reads the shared game state, so it must run before that state is reset for another game. It only
// queues; nothing reaches the disk until AppendQueuedGameLogs.
std::string QueueFinishedGame(uint8_t grade, bool mistakesGame, std::time_t now) {
    GameRow game;
    game.Game = NewGameId();
    game.Time = LogTimeText(now);
    game.Computer = os::HostName();
    // The report pads the shared name; the log keeps it as typed.
    std::string typed = PlayerName;
    while (!typed.empty() && typed.back() == ' ')
        typed.pop_back();
    game.Name = Cp1250ToUtf8(typed);
    game.Pupil = FoldName(game.Name);
    game.Class = ClassOf(ReadClassLists(HdDir), game.Name);
    game.Topic = std::to_string(EraNo) + "-" + std::to_string(TopicInEra);
    const std::string letter = KindLetter(GameKind);
    // A kind without a letter is logged as a test, since the reader refuses a row whose kind field
    // is empty.
    game.Kind = letter.empty() ? 't' : letter[0];
    game.Right = RightCount;
    game.Wrong = WrongCount;
    // Derived rather than taken from elsewhere, so the sum GameRowOf checks holds.
    game.Count = game.Right + game.Wrong;
    game.Grade = grade;
    game.Mistakes = mistakesGame;
    std::vector<AnswerRow> answers;
    // Each answer carries the game's id, its only link to the row in the other file. The key is
    // hashed from the record's bytes as they are, while text and answer are converted to UTF-8.
    for (const PlayedItem& item : PlayedItems)
        answers.push_back({game.Game, ItemKey(item.Record), Cp1250ToUtf8(item.Text), item.Right,
                           Cp1250ToUtf8(item.Answer)});
    QueueGameLog(game, answers);
    return game.Game;
}
