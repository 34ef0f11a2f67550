#include "Selection.h"

#include "Cp1250.h"
#include "GameKinds.h"

#include <array>

uint8_t EraNo = 0;
uint8_t TopicInEra = 0;
uint8_t TopicNo = 1;
uint8_t GameKind = 0;
uint8_t ExampleCount = 5;
std::string PlayerName;
uint8_t RightCount = 0;
uint8_t WrongCount = 0;
std::vector<PlayedItem> PlayedItems;

namespace {

// Written here in UTF-8 for the reader; the program keeps them in Windows-1250.
constexpr std::array<const char*, kTopicCount + 1> kTopicNamesUtf8 = {
    "",
    "Doba kamenná",
    "Doba bronzová a železná",
    "Staroveký orient",
    "Grécko",
    "Rím",
    "Raný stredovek",
    "Na začiatku slovenských dejín",
    "Arpádovci, Anjouovci",
    "Uhorsko a Turci",
    "Zámorské objavy",
    "Renesancia a reformácia",
    "Európa v 16. a v 17. storočí",
    "Stavovský odboj a Habsburgovci",
    "Osvietenský absolutizmus",
    "Francúzska revolúcia a Napoleon",
    "Svet a Európa v 19. storočí",
    "Slovensko v Uhorsku v 19. storočí",
    "Prvá svetová vojna",
    "Medzi svetovými vojnami",
    "Československo v rokoch 1918 – 1938",
    "Druhá svetová vojna",
    "Slovensko v rokoch 1938 – 1945",
    "Svet po druhej svetovej vojne",
    "Československo po roku 1945",
};

std::string ToCp1250(const char* utf8) {
    return Utf8ToCp1250(utf8).value_or("");
}

template <size_t N> std::array<std::string, N> Converted(const std::array<const char*, N>& table) {
    std::array<std::string, N> out;
    for (size_t i = 0; i < N; ++i)
        out[i] = ToCp1250(table[i]);
    return out;
}

const std::array<std::string, kTopicCount + 1>& TopicNamesCp1250() {
    static const auto names = Converted(kTopicNamesUtf8);
    return names;
}

const std::array<std::string, kKindCount + 1>& KindSuffixCp1250() {
    static const auto suffixes = [] {
        std::array<std::string, kKindCount + 1> out;
        for (const GameKindInfo& kind : GameKinds())
            out[kind.Number] = ToCp1250((std::string(" - ") + kind.NameUtf8).c_str());
        return out;
    }();
    return suffixes;
}

} // namespace

uint8_t TopicNumber(int era, int topicInEra) {
    if (era < 1 || era > kEraCount || topicInEra < 1 || topicInEra > EraTopicCount[era]) return 0;
    return static_cast<uint8_t>(EraTopicBase[era] + topicInEra);
}

std::string KindLetter(int kind) {
    const GameKindInfo* info = FindKind(kind);
    return info ? info->Letter : "";
}

std::string BankHeader(int era, int topicInEra) {
    return "[" + std::to_string(era) + "-" + std::to_string(topicInEra) + "]";
}

std::string ResultsHeader(int era, int topicInEra, int kind) {
    return "[" + std::to_string(era) + "-" + std::to_string(topicInEra) + "-" + KindLetter(kind) +
           "]";
}

std::string TitlePicture(int era, int topicInEra, int kind) {
    return "BMP\\tabs\\" + std::to_string(era) + "_" + std::to_string(topicInEra) + "_" +
           KindLetter(kind) + ".bmp";
}

std::string SetupBackground(int era, int topicInEra) {
    return "bmp\\setup\\" + std::to_string(era) + "_" + std::to_string(topicInEra) + ".bmp";
}

std::string TopicTitle(int topicNo) {
    return (topicNo >= 1 && topicNo <= kTopicCount) ? TopicNamesCp1250()[topicNo] : std::string();
}

std::string KindSuffixOf(int kind) {
    return FindKind(kind) ? KindSuffixCp1250()[kind] : std::string();
}
