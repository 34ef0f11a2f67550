#pragma once
// What a worksheet holds: the head (topic, kind, era, pupil, date), the items
// drawn from the topic's section of a question bank, and the right answer of
// each, for the answer key. All texts here are UTF-8, ready to be set.
#include "DataFiles.h"
#include "Random.h"

#include <ctime>
#include <optional>
#include <string>
#include <vector>

namespace worksheet {

// The kinds that have worksheets; the numbers are the program's GameKind.
enum class Kind { Test = 1, Pairs = 2, Statements = 3 };

// One call of the library, as the program makes it.
struct Request {
    Kind kind = Kind::Test;
    std::string Name; // Windows-1250, at most 255 bytes, any bytes
    int Era = 0;
    int Topic = 0;
    int Count = 0;
    // Print the pupil's open mistakes first (PrintWorksheet reads them from
    // the game log into First).
    bool MistakesFirst = false;
    // The pupil's open mistakes (their ItemKey) when the sheet prints them
    // first; none: every item drawn alike.
    std::vector<std::string> First{};
};

// Why a sheet holds fewer items than asked.
enum class Source { Loaded, NoSettings, BankUnreadable, SectionMissing };

struct Item {
    std::string Text;                 // question, term or statement
    std::vector<std::string> Options; // the test's three answers, in the order printed
    int Right = 0;                    // test: index into Options; pairs: index into Partners;
                                      // statements: 1 true, 0 false
};

struct Sheet {
    Kind kind = Kind::Test;
    std::string Title;    // "Grécko - Spájačky"
    std::string KindName; // "Spájačky"
    std::string Era;      // "Starovek"
    std::string Name;     // empty: a blank line to write on
    std::string Date;     // "5. 3. 2025"
    std::string Note;     // why there are fewer items than asked; empty when none
    std::vector<Item> Items;
    std::vector<std::string> Partners; // pairs: the partners in the shuffled order printed
};

// The file of each kind's bank in the data directory.
std::string BankFile(Kind kind);

// The pupil's name fit for printing: control characters become blanks, blanks
// at either end go; a name of blanks only is empty.
std::string PrintableName(const std::string& cp1250);

// "a" … "z", then "aa", "ab" …: the labels of the partners.
std::string PartnerLabel(int index);

// The Slovak date of the head, "5. 3. 2025".
std::string SlovakDate(std::time_t when);

// The topic title with the kind, "Grécko - Spájačky"; for a topic the program
// does not have, "Téma 9-3 - Test".
std::string SheetTitle(Kind kind, int era, int topic);

// Draws the sheet: `count` items at random without repeats from `section`
// (nothing when the section could not be had, `why` telling the reason); the
// items of request.First the section holds come first, in random order.
Sheet BuildSheet(const Request& request, const std::optional<LineList>& section, Source why,
                 std::time_t now, TRandom& rng);

} // namespace worksheet
