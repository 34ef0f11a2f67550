#pragma once
// The tables of the ten best results, one per topic and kind, kept as
// sections of TabData:
//   [3-2-s]
//   Name|right|wrong|grade      (ten row lines, best first; a blank row is " |0|0|0")
// One table is worked on at a time: taken out of TabData when the results
// screen opens, ranked with the new result, and appended again when it closes.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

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
    // and ranks it, and appends the report record to Vysledky.dat.
    void AddResult();

    // When the results screen closes: PutSection, and when a result was
    // entered since the table was taken, tab.dat is written at once so the
    // result survives a machine switched off with the program running.
    // Returns the reason when that write failed (TabData still holds it all).
    std::optional<std::string> CloseTable();

    // Why the last report record could not be appended, if it could not.
    std::optional<std::string> ReportError;

private:
    bool resultEntered_ = false;
};

// A row line "Name|right|wrong|grade" of the table; a line that does not hold
// three numbers 0..255, or a named row without a grade 1..5, is a blank row.
ResultRow ParseRowLine(const std::string& line);
std::string RowLine(const ResultRow& row);

// The name as a table row keeps it: without surrounding blanks and control
// characters, cut to 30 characters, with "[" and "|" (which would break the
// section format) replaced by "(" and "/".
std::string TableName(const std::string& playerName);
