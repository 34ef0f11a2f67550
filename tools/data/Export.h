#pragma once
// The question banks written for a school's learning platform: GIFT (plain
// text; multiple choice, matching, true or false) and Moodle XML (the same and
// the picture tasks with their photographs). Both are UTF-8.
#include "DataFiles.h"

#include <array>
#include <string>
#include <vector>

// The banks in the order test, spoj, spr, obr (Windows-1250 lines).
using Banks = std::array<LineList, 4>;
enum BankIndex { kTest = 0, kSpoj = 1, kSpr = 2, kObr = 3 };

struct ExportChoice {
    int Era = 0, Topic = 0; // 0: every topic
    bool Kinds[4] = {true, true, true, true};
};

// How many questions of each kind were written; for matching, the questions
// (each of up to seven pairs) and the pairs in them.
struct ExportCounts {
    int Test = 0, Matching = 0, Pairs = 0, TrueFalse = 0, Pictures = 0;
    int PicturesLeftOut = 0;   // GIFT has no pictures
    std::string MissingPhotos; // Moodle XML: photographs not found (UTF-8)
};

// Matching questions hold five pairs; a remainder of one or two pairs joins
// the last question, so no pair is lost and none stands alone.
std::vector<std::vector<int>> MatchingGroups(int pairs);

// "Orvalda Kronela/Starovek/Grécko" (UTF-8).
std::string CategoryPath(int era, int topic);

// GIFT's special characters escaped: ~ = # { } : and the backslash.
std::string GiftEscape(const std::string& utf8);

// XML's special characters escaped: & < > " '.
std::string XmlEscape(const std::string& utf8);

std::string ExportGift(const Banks& banks, const ExportChoice& choice, ExportCounts& counts);

// The photographs are read from the asset directory `cdDir`; a picture task
// whose photograph is missing is left out and named in `counts`.
std::string ExportMoodleXml(const Banks& banks, const ExportChoice& choice,
                            const std::string& cdDir, ExportCounts& counts);
