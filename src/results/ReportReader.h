#pragma once
// Reading the report Vysledky.dat back, for the teacher's overview and for
// forgetting a pupil. The report holds the games played before the game log
// existed; its dates are in the short date format of whatever locale the
// copy that wrote them ran in.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

struct ReportDate {
    int Year = 0, Month = 0, Day = 0; // all 0 when unknown
    bool Known() const { return Year != 0; }
};

// A date as the program writes it in any locale: day.month.year
// ("5.3.2003", "05.03.03", "5. 3. 2003"), month/day/year ("3/5/2003",
// "03/05/03") or year-month-day ("2003-03-05"). Two-digit years are 20xx
// (19xx from 70 on). Unknown when it is none of these or no real day.
ReportDate ParseReportDate(std::string_view text);

// One record of the report: the byte range it takes in the file (from its
// "Meno: " line up to its rule of "=" or the next record) and what could be
// read of it.
struct ReportRecordRead {
    size_t Begin = 0, End = 0;
    bool NameRead = false; // the first line was whole: Name holds the name
                           // (else what the line holds after "Meno: ")
    bool Whole = false;    // every field was read (the date may still be unknown)
    std::string Name;      // as typed, Windows-1250, without the padding
    ReportDate Date;
    int Hour = -1, Minute = -1; // -1 when the time could not be read
    int TopicNo = 0;            // 1..24
    int Kind = 0;               // 1..4
    int Right = 0, Wrong = 0, Grade = 0;
};

struct ReportContents {
    std::vector<ReportRecordRead> Records;
    int Broken = 0;      // records not Whole, and stray lines outside any record
    int UnreadDates = 0; // Whole records whose date could not be read
};

// Splits the bytes of Vysledky.dat into records.
ReportContents ReadReportText(std::string_view bytes);
