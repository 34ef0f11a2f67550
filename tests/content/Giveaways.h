#pragma once
// Finds multiple-choice items whose right answer gives itself away: it repeats
// a content word of the question while neither wrong answer does, or it is
// more than twice as long as the longer wrong answer. Reads the UTF-8 sources
// of the test bank (content/test/*.txt).
#include <string>
#include <string_view>
#include <vector>

// The content words of a text, lower-cased: runs of letters of 4 letters or
// more that are not on the list of Slovak function words.
std::vector<std::u32string> ContentWords(std::string_view utf8);

// Whether two content words count as one word: they share a prefix of at
// least min(5, shorter length - 1) letters, so "Nitra", "Nitre" and
// "Nitrianske" or "kráľ" and "kráľovstvo" are one word, "vojna" and "vojsko"
// are not.
bool SameWord(const std::u32string& a, const std::u32string& b);

// Why the item gives its right answer away, or an empty string if it does not.
std::string GiveawayReason(std::string_view question, std::string_view right,
                           std::string_view wrong1, std::string_view wrong2);

struct Giveaway {
    std::string Topic;    // "3-2"
    std::string Question; // as in the source
    std::string Reason;
};

struct GiveawayReport {
    std::vector<Giveaway> Found;     // items not listed as exceptions
    std::vector<std::string> Errors; // unreadable files, stale or malformed exceptions
    int Items = 0;
    int Excepted = 0;
};

// Checks every content/test/*.txt under `contentDir` against the exceptions
// listed in `exceptionsFile`: lines "topic|question|reason", blank lines and
// lines beginning with '#' skipped. An exception that matches no flagged item
// is an error, so the list cannot outlive the items it excuses.
GiveawayReport CheckGiveaways(const std::string& contentDir, const std::string& exceptionsFile);
