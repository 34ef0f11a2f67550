#pragma once
// The tables of the ten best results, one per topic and kind, kept as
// sections of TabData:
//   [3-2-s]
//   Name|right|wrong|grade      (ten row lines, best first; a blank row is " |0|0|0")
// One table is worked on at a time: taken out of TabData when the results
// screen opens, ranked with the new result, and appended again when it closes.
//
// Several copies of the program may share one data directory (a school's
// installation), so tab.dat on disk is the table, not TabData: every write
// takes the data directory's lock, reads tab.dat afresh, enters into it what
// this copy did since its last write (its table uses, below) and writes it
// back. A table that opens shows tab.dat as it stands then.
#include "DataFiles.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct ResultRow {
    std::string Name = " "; // Windows-1250, at most 30 characters; one blank when empty
    uint8_t Right = 0;
    uint8_t Wrong = 0;
    uint8_t Grade = 0; // 1..5; 0 in a blank row
};

inline constexpr size_t kMaxNameInTable = 30;

class TResultsStore {
public:
    // Rows 1..10 are the table, row 11 the scratch row of a new result.
    std::array<ResultRow, 12> TableRows; // index 0 unused, so rows keep their numbers
    ResultRow NewResult;

    // Fills rows 1..10 from the section of the current topic and kind and
    // removes the section from TabData (ten blank rows when there is none).
    void TakeSection();
    // Appends rows 1..10 as the section of the current topic and kind.
    void PutSection();
    // Moves row 11 up to its place by rank.
    void RankLastRow();
    // Enters the finished game (PlayerName, RightCount, WrongCount), grades
    // and ranks it, writes it to tab.dat (SaveResults) and appends the report
    // record to Vysledky.dat and the game's rows to the game log (GameLog.h).
    // SaveError, ReportError and LogError say what failed.
    void AddResult();

    // When the results screen closes: PutSection. A result is written to
    // tab.dat by AddResult already; one whose write failed then is tried
    // again here. Returns the reason when that write failed again (this copy
    // still holds the result for its next write).
    std::optional<std::string> CloseTable();

    // Why the last report record could not be appended, if it could not.
    std::optional<std::string> ReportError;
    // Why the game log could not be appended, if it could not; its rows wait
    // for the next write, and the pupil is not told (the game goes on).
    std::optional<std::string> LogError;
    // Why tab.dat could not be written with the last result, if it could not;
    // the result then stays with this copy for its next write.
    std::optional<std::string> SaveError;
    // The name under which a damaged tab.dat was kept by the last write, once.
    std::string KeptDamaged;
};

// One use of a table since this copy last wrote tab.dat: the table was taken
// and put back at the end, with a finished game's row when one was entered.
struct TableUse {
    std::string Header;
    std::optional<ResultRow> Result;
};

// What a write of the results did.
struct SaveOutcome {
    std::optional<std::string> TabError;    // tab.dat was not written
    std::optional<std::string> ReportError; // a report record is still not appended
    std::optional<std::string> LogError;    // rows of the game log are still not appended
    std::string KeptDamaged;                // a damaged tab.dat was kept under this name
};

// Under the data directory's lock: reads tab.dat afresh, enters this copy's
// table uses into it (ranking its results by the rules of AddResult), writes
// it crash-safely, and appends the report records and game log rows still
// waiting. TabData then holds the tables as written. What fails stays with this copy for the next
// write. A tab.dat that did not read cleanly is first kept beside it as
// "tab.dat.poskodeny-DATE"; only what could be read of it is carried on.
SaveOutcome SaveResults();

// Whether this copy holds a finished game that is not in tab.dat yet.
bool HasUnsavedResults();
// Drops this copy's table uses, waiting report records and log rows (a fresh start).
void ForgetUnsavedResults();

// Whether tab.dat's (unscrambled) text is as the program writes it: whole
// sections of a header and ten row lines, every line ended.
bool TabTextIsClean(std::string_view text);
// The tables that can be read from a damaged tab.dat's text: each section
// with a header the program writes, its rows as far as they parse (blank
// otherwise), ten of them; everything else dropped.
LineList RecoverTabLines(std::string_view text);

// Enters one table use into the lines of a tab.dat.
void ApplyTableUse(LineList& lines, const TableUse& use);

// A row line "Name|right|wrong|grade" of the table; a line that does not hold
// three numbers 0..255, or a named row without a grade 1..5, is a blank row.
ResultRow ParseRowLine(const std::string& line);
std::string RowLine(const ResultRow& row);

// The name as a table row keeps it: without surrounding blanks and control
// characters, cut to 30 characters, with "[" and "|" (which would break the
// section format) replaced by "(" and "/".
std::string TableName(const std::string& playerName);
