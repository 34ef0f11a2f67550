#pragma once
// Forgetting a pupil: every row and record of one pupil (the name folded, so
// every way it was typed) goes from the game log, the report and the tables
// of the data directory HdDir, and from the damaged tables set aside there. Under the data
// directory's lock; each file is replaced whole (a crash leaves it as it was or as it should be),
// the answers first and the games after them, so a forgetting cut short by a crash is finished by
// running it again.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

struct ForgetCounts {
    size_t Games = 0;         // rows of hry.csv
    size_t Answers = 0;       // rows of odpovede.csv
    size_t ReportRecords = 0; // records of Vysledky.dat
    size_t TableRows = 0;     // rows of the tables in tab.dat
    size_t DamagedLines = 0;  // unreadable log lines that held the name or a game of it
    size_t SetAsideLines = 0; // lines of damaged tables set aside (tab.dat.poskodeny-*)
    bool Any() const {
        return Games || Answers || ReportRecords || TableRows || DamagedLines || SetAsideLines;
    }
};

struct ForgetOutcome {
    ForgetCounts Counts;                 // what was removed (or would be, when counting)
    std::optional<std::string> Error;    // why it stopped; what is counted was removed already
    std::vector<std::string> ClassLists; // class lists (file names) that still hold the name
};

// What forgetting `nameUtf8` would remove, read without the lock; nothing is
// written.
ForgetOutcome CountPupilData(const std::string& nameUtf8);

// Removes it.
ForgetOutcome ForgetPupil(const std::string& nameUtf8);
