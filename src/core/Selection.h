#pragma once
// What the pupil has chosen and how the game being played stands. The screens
// share these values instead of passing them to each other.
#include <cstdint>
#include <string>
#include <vector>

extern uint8_t EraNo;      // 1..6, 0 before the first choice
extern uint8_t TopicInEra; // 1..7, 0 before the first choice
extern uint8_t TopicNo;    // 1..24, the topic over all eras
extern uint8_t GameKind;   // 1 test, 2 matching pairs, 3 true or false, 4 pictures; 0 none
extern uint8_t ExampleCount;
extern std::string PlayerName; // Windows-1250; never holds "|"
extern uint8_t RightCount;
extern uint8_t WrongCount;

// One item of the game being played, as its screen evaluated it, for the game
// log. Text is Windows-1250.
struct PlayedItem {
    std::string Record; // the item's lines as the bank holds them, each followed by CR LF
    std::string Text;   // the question, term, statement or picture question
    bool Right = false;
    std::string Answer; // what the pupil answered; empty when nothing
};
// The items of the game being played: emptied when a game starts, filled as
// its sets are evaluated.
extern std::vector<PlayedItem> PlayedItems;

inline constexpr int kEraCount = 6;
inline constexpr int kTopicCount = 24;

// Topics in each era and the number of topics before it, indexed by era 1..6.
inline constexpr uint8_t EraTopicCount[kEraCount + 1] = {0, 2, 3, 4, 4, 4, 7};
inline constexpr uint8_t EraTopicBase[kEraCount + 1] = {0, 0, 2, 5, 9, 13, 17};

// The names of eras 1..6 (UTF-8; index 0 unused).
inline constexpr const char* kEraNamesUtf8[kEraCount + 1] = {
    "", "Pravek", "Starovek", "Stredovek", "Raný novovek", "Novovek", "Moderné dejiny",
};

// TopicNo of a topic within an era; 0 when the pair is out of range.
uint8_t TopicNumber(int era, int topicInEra);

// "t", "s", "r", "o" for kinds 1..4; empty otherwise.
std::string KindLetter(int kind);

// The section header of a topic in the question banks, "[3-2]".
std::string BankHeader(int era, int topicInEra);

// The section header of a table of results, "[3-2-s]".
std::string ResultsHeader(int era, int topicInEra, int kind);

// "BMP\tabs\3_2_s.bmp", the title picture of a game screen.
std::string TitlePicture(int era, int topicInEra, int kind);

// "bmp\setup\3_2.bmp", the background of the setup screen.
std::string SetupBackground(int era, int topicInEra);

// The title of a topic (TopicNames, Windows-1250), empty outside 1..24.
std::string TopicTitle(int topicNo);
// The kind's suffix in the report (KindSuffix, Windows-1250): " - Test",
// " - Spájačky", " - Správnosť", " - Obrázky"; empty outside 1..4.
std::string KindSuffixOf(int kind);
