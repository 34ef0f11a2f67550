#pragma once
// The game log: two UTF-8 CSV files in the data directory that every finished
// game appends to, under the data directory's lock and together with its
// report record, for the teacher's overview and the practice of mistakes.
//
//   hry.csv       one row per finished game:
//     hra,cas,pocitac,meno,ziak,trieda,tema,druh,pocet,spravne,chybne,znamka,chyby
//     hra      the game id, 32 hexadecimal digits drawn at random (unique
//              across copies and computers)
//     cas      local date and time with the offset, 2026-03-05T09:41:07+01:00
//     pocitac  the host name
//     meno     the name as typed; ziak the folded name (PupilName.h)
//     trieda   the class whose list holds the pupil, else empty
//     tema     era-topic, "3-12"; druh t (test), s (pairs), r (true or
//              false), o (pictures)
//     pocet = spravne + chybne; znamka 1..5; chyby 1 for a game of the
//              pupil's mistakes, else 0
//   odpovede.csv  one row per item of a game:
//     hra,polozka,text,spravne,odpoved
//     polozka  the item's key: 16 hexadecimal digits hashing its record as it
//              stands in the bank (ItemKey), so an edited item is a new one
//     text     the question, term, statement or picture question
//     spravne  1 or 0; odpoved what the pupil answered (the chosen option,
//              the partner placed, áno/nie), or empty
//
// RFC 4180: comma-separated, a field in double quotes when it holds a comma,
// a quote (doubled) or starts or ends with a blank; CR LF after every row; the
// header line is written when a file is new. A field never holds a line
// break (the writer turns control characters into blanks), so every row is
// one line and a reader can resynchronise at any line end.
//
// A row is appended whole or not at all; a last line cut off (a power cut)
// stays alone on its line. The reader skips and counts every line that is
// not a whole row: cut off, a wrong number of fields, bad quoting, malformed
// UTF-8, a bad date or value.
#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

inline constexpr const char* kGamesLogName = "hry.csv";
inline constexpr const char* kAnswersLogName = "odpovede.csv";
// The header lines, without their line end.
inline constexpr const char* kGamesLogHeader =
    "hra,cas,pocitac,meno,ziak,trieda,tema,druh,pocet,spravne,chybne,znamka,chyby";
inline constexpr const char* kAnswersLogHeader = "hra,polozka,text,spravne,odpoved";

// One row of hry.csv. Text is UTF-8.
struct GameRow {
    std::string Game;      // hra
    std::string Time;      // cas
    std::string Computer;  // pocitac
    std::string Name;      // meno
    std::string Pupil;     // ziak
    std::string Class;     // trieda
    std::string Topic;     // tema, "E-T"
    char Kind = 't';       // druh: t, s, r, o
    int Count = 0;         // pocet
    int Right = 0;         // spravne
    int Wrong = 0;         // chybne
    int Grade = 0;         // znamka
    bool Mistakes = false; // chyby
    bool operator==(const GameRow&) const = default;
};

// One row of odpovede.csv. Text is UTF-8.
struct AnswerRow {
    std::string Game;   // hra
    std::string Item;   // polozka
    std::string Text;   // text
    bool Right = false; // spravne
    std::string Answer; // odpoved
    bool operator==(const AnswerRow&) const = default;
};

// A time of the log, as written: local time and its offset from UTC.
struct LogTime {
    int Year = 0, Month = 0, Day = 0, Hour = 0, Minute = 0, Second = 0;
    int OffsetMinutes = 0; // east of UTC
    // Seconds since the epoch (UTC).
    std::time_t Utc() const;
};

// "2026-03-05T09:41:07+01:00" for a moment, in the local time zone.
std::string LogTimeText(std::time_t when);
// The time of a cas field; nothing when it is not one ("Z" is taken as +00:00).
std::optional<LogTime> ParseLogTime(std::string_view text);

// A new game id: 32 random hexadecimal digits.
std::string NewGameId();

// The key of an item: 64-bit FNV-1a of its record, as 16 lowercase
// hexadecimal digits. The record is the item's lines as the bank holds them
// (Windows-1250), each followed by CR LF.
std::string ItemKey(std::string_view record);

// One CSV field as written (quoted when it must be; control characters and
// malformed UTF-8 made blanks and U+FFFD).
std::string CsvField(std::string_view utf8);
// One row as written, ended by CR LF.
std::string GameRowLine(const GameRow& row);
std::string AnswerRowLine(const AnswerRow& row);
// A whole file: the header line and the rows (for a tool that rewrites a log).
std::string GamesLogText(const std::vector<GameRow>& rows);
std::string AnswersLogText(const std::vector<AnswerRow>& rows);

// What reading a log found: the whole rows in file order and how many lines
// were skipped (blank lines and header lines are not counted).
template <class Row> struct LogRead {
    std::vector<Row> Rows;
    size_t Skipped = 0;
};
using GamesLog = LogRead<GameRow>;
using AnswersLog = LogRead<AnswerRow>;

GamesLog ParseGamesLog(std::string_view text);
AnswersLog ParseAnswersLog(std::string_view text);

// The log files; a missing file reads as an empty log; nothing when the file
// is there but cannot be read.
std::optional<GamesLog> ReadGamesLog(const std::string& path);
std::optional<AnswersLog> ReadAnswersLog(const std::string& path);

// The rows of the game just finished wait in this copy until they are
// appended: QueueGameLog adds them; AppendQueuedGameLogs, called with the
// data directory's lock held, appends what waits to HdDir's hry.csv and
// odpovede.csv, each file's rows whole or not at all. What could not be
// appended waits for the next call; the reason is returned.
void QueueGameLog(const GameRow& game, const std::vector<AnswerRow>& answers);
std::optional<std::string> AppendQueuedGameLogs();
bool HasQueuedGameLogs();
void ForgetQueuedGameLogs();

// Queues the rows of the game just finished: the selection state (PlayerName,
// EraNo, TopicInEra, GameKind, RightCount, WrongCount), the grade given and
// the items the screens handed over (PlayedItems), dated `now`, the pupil's
// class looked up in the class lists of HdDir. Returns the game's id.
std::string QueueFinishedGame(uint8_t grade, bool mistakesGame,
                              std::time_t now = std::time(nullptr));
