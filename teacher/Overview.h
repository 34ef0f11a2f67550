#pragma once
// The class overview: what the data directory holds about every pupil's
// games, gathered from the game log, the report and the class lists. Read
// only; nothing is written into the data directory.
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace overview {

// A local date and time; Year 0 when unknown (a report date that could not
// be read). Minute -1 when only the date is known.
struct When {
    int Year = 0, Month = 0, Day = 0, Hour = 0, Minute = -1;
    bool Known() const { return Year != 0; }
    // Comparable: "2026-03-05 09:41", unknown sorts first.
    std::string SortKey() const;
    // "5. 3. 2026 9:41" (or the date alone); "?" when unknown.
    std::string Text() const;
    bool operator<(const When& o) const { return SortKey() < o.SortKey(); }
};

struct Answer {
    std::string Item; // the item's key
    std::string Text; // the question as the pupil saw it
    bool Right = false;
    std::string Given; // the pupil's answer, may be empty
};

struct Game {
    When At;
    std::string Typed;    // the name as typed (UTF-8)
    std::string Computer; // empty for a game read from the report
    int TopicNo = 0;      // 1..24
    int Kind = 0;         // 1..4
    int Count = 0, Right = 0, Wrong = 0, Grade = 0;
    bool Mistakes = false;   // a game of the pupil's mistakes
    bool FromReport = false; // played before the log existed (no answers)
    std::vector<Answer> Answers;
};

// An item the pupil answered wrong and has not answered right since in two
// later games, as the program offers it to practise.
struct OpenMistake {
    When At; // the game of the last wrong answer
    int TopicNo = 0, Kind = 0;
    std::string Text, Given; // the question and the wrong answer, as then
};

struct Pupil {
    std::string Key;                    // the folded name
    std::string Name;                   // as the class list writes it, else as typed most often
    std::string Class;                  // empty: no class
    std::vector<std::string> AlsoTyped; // other names folded into this one
    std::vector<Game> Games;            // oldest first
    // Among the items the banks hold now, from all their games (a date
    // filter does not shorten the history); the latest wrong first.
    std::vector<OpenMistake> Open;
};

// What one class answered to one item.
struct ItemStat {
    int TopicNo = 0, Kind = 0;
    std::string Text;
    int Answered = 0, Wrong = 0;
    std::map<std::string, int> WrongGiven; // wrong answer -> how many times
};

struct Class {
    std::string Name;            // empty: pupils on no class list ("Bez triedy")
    std::vector<Pupil> Pupils;   // by name
    std::vector<ItemStat> Items; // answered wrong at least once; most missed first
};

struct DataNotes {
    size_t SkippedLogLines = 0; // lines of hry.csv and odpovede.csv not read
    size_t BrokenReportRecords = 0;
    size_t UnreadReportDates = 0;               // report games shown without a date
    size_t ReportOnlyGames = 0;                 // games known from the report alone
    std::vector<std::string> SkippedClassLists; // with the reason, for standard error
};

struct Data {
    std::vector<Class> Classes; // by name, "Bez triedy" last
    DataNotes Notes;
    std::string DataDir;
    bool Empty() const;
};

struct Filter {
    std::optional<When> Since; // games on this day or later; undated games left out
    std::optional<std::string> ClassName;
};

// Gathers the overview from the data directory (with a trailing "/").
// Nothing when the directory cannot be read; `why` then says why (Slovak).
std::optional<Data> Load(const std::string& dataDir, const Filter& filter, std::string& why);

// "YYYY-MM-DD"; nothing when it is not a real day.
std::optional<When> ParseDay(const std::string& text);

// "Grécko", and with the kind, "Grécko – Spájačky" (UTF-8).
std::string TopicName(int topicNo);
std::string KindName(int kind);

// The name under which a class is shown: "Bez triedy" for no class.
std::string ClassTitle(const std::string& name);

} // namespace overview
