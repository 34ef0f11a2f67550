#pragma once
// Drawing the items of a game from a question bank. A bank is searched as its
// joined text: a section starts at its header "[era-topic]" and runs to the
// line break before the next "[". The games take random items from it without
// repeating one within a game.
#include "DataFiles.h"
#include "Random.h"
#include "ULChSet.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Shown when a section is missing from a question bank (UTF-8).
inline constexpr const char* kMissingDataMessage =
    "Nie je možné načítať dáta z nainštalovaných súborov. Nainštalujte aplikáciu znovu.";

// Shown when a section has fewer usable items than the game needs (UTF-8).
inline constexpr const char* kTooFewItemsMessage =
    "V tejto téme nie je dosť úloh pre zvolený počet príkladov. Zvoľ menší počet "
    "alebo inú tému.";

// The lines of the section of a topic, or nothing when the bank lacks it.
std::optional<LineList> FindSection(const LineList& bank, int era, int topicInEra);

// One question of the multiple-choice test (TZaznam).
struct TestQuestion {
    std::string Question;
    std::array<std::string, 3> Answers; // positions 1..3 are Answers[0..2]
    uint8_t Asked = 0;
    uint8_t RightAnswer = 0; // 1..3
    uint8_t Chosen = 0;      // 1..3, 0 while unanswered
    std::string Record;      // its four lines in the bank, each followed by CR LF
};

// Every complete four-line record of the section, the right answer placed at
// a random position and the two wrong answers in a random order.
std::vector<TestQuestion> BuildTestQuestions(const LineList& section, TRandom& rng);

// A random question not asked yet in this test, one of `first` while any of
// them is left; nothing when all were asked.
std::optional<int> PickUnaskedQuestion(const std::vector<TestQuestion>& questions, TRandom& rng,
                                       const std::vector<int>& first = {});

// Which lines of a section a row game may take.
enum class RowBank { Pairs, Statements, Pictures };

// Item numbers that can still be drawn: line numbers (for pictures the first
// line of each complete five-line group) that are well formed, not marked
// with "#" in the working copy and not in `history`.
std::vector<int> DrawableItems(const LineList& working, RowBank bank, const TLChSet& history);

// Draws `rows` items for one set of a row game: those of `first` that can
// still be drawn come first, in random order, then the others. Clears
// `round`, adds every item taken to it and marks its line in `working` with a
// leading "#", so the set cannot take it twice. Returns the item numbers in
// drawing order, or nothing (with `working` and `round` unchanged) when too
// few are left.
std::optional<std::vector<int>> DrawRowItems(LineList& working, RowBank bank, int rows,
                                             const TLChSet& history, TLChSet& round, TRandom& rng,
                                             const std::vector<int>& first = {});

// A matching pair: the term before the first "|", its partner after it.
struct PairItem {
    std::string LeftText;
    std::string RightText;
};
PairItem ParsePair(const std::string& line);

// A true-or-false statement: "1" first marks it true; the text starts at the
// third character.
struct StatementItem {
    std::string Statement;
    bool IsTrue = false;
};
StatementItem ParseStatement(const std::string& line);

// A picture task: the five lines of a group with its options in random order.
struct PictureItem {
    std::string Question;
    uint8_t Choice = 255; // 0..2, 255 while unanswered
    uint8_t Correct = 0;  // position of the right answer among Options
    std::string PhotoFile;
    std::array<std::string, 3> Options;
    std::string Record; // its five lines in the bank, each followed by CR LF
};
PictureItem BuildPictureItem(const LineList& section, int firstLine, TRandom& rng);

// A random order of 0..n-1, every order equally likely (dealing the partners
// onto the ovals).
std::vector<int> RandomOrder(int n, TRandom& rng);

// The items the game being played draws first (test question or row game
// item numbers of its section): the pupil's open mistakes when the game is a
// mistakes game, else none. The setup screen sets it as a game starts.
extern std::vector<int> DrawFirst;
