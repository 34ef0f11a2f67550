#include "PupilName.h"
#include "Cp1250.h"

#include <gtest/gtest.h>

TEST(PupilName, FoldsToOnePupil) {
    struct Case {
        const char* typed;
        const char* folded;
    } cases[] = {
        {"Nováková  Jana", "jana novakova"},
        {"jana novakova", "jana novakova"},
        {"  JANA\tNOVÁKOVÁ  ", "jana novakova"},
        {"Ďurčo Ľuboš", "durco lubos"},
        {"Šťastný Žigmund Ôsky", "osky stastny zigmund"},
        {"Ŕíša Äňa Ĺudo Ý", "ana ludo risa y"},
        {"Łukasz Wrześniewski", "lukasz wrzesniewski"}, // Polish letters of the code page
        {"Müller Groß", "gross muller"},
        {"Nováková J.", "j. novakova"},            // an initial stays a different pupil
        {"Jana\xC2\xA0Nováková", "jana novakova"}, // a no-break space is a blank
        {"O'Neil-Smith", "o'neil-smith"},
        {"Петрова Ива", "Ива Петрова"},         // letters beyond Latin are kept as typed
        {"Jana\xFF Nováková", "jana novakova"}, // a malformed byte is dropped
        {"", ""},
        {" \t\r\n", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FoldName(c.typed), c.folded) << c.typed;
}

TEST(PupilName, Cp1250NamesFoldAsTheirUtf8) {
    for (const char* name : {"Nováková  Jana", "Šťastný Ďurko", "Ľ Ĺ Ŕ ô ä"})
        EXPECT_EQ(FoldNameCp1250(*Utf8ToCp1250(name)), FoldName(name)) << name;
}

TEST(PupilName, FoldTextKeepsTheOrderTyped) {
    EXPECT_EQ(FoldText("  Nováková   Jana "), "novakova jana");
    EXPECT_EQ(FoldedWords("Nováková  Jana"), (std::vector<std::string>{"novakova", "jana"}));
}

TEST(PupilName, SuggestsNamesWithAWordStartingAsTyped) {
    struct Case {
        const char* name;
        const char* typed;
        bool offered;
    } cases[] = {
        {"Jana Nováková", "nov", true},        {"Jana Nováková", "NOVÁ", true},
        {"Jana Nováková", "ja", true},         {"Jana Nováková", "jana nov", true},
        {"Jana Nováková", " jana  n", true},   {"Jana Nováková", "ana", false},
        {"Jana Nováková", "nováková j", true}, {"Jana Nováková", "novakovaa", false},
        {"Jana Nováková", "jana jana", false}, {"Jana Jana", "jana jana", true},
        {"Jana Nováková", "nov jana", false},  {"Jana Nováková", "", false},
        {"Jana Nováková", "   ", false},       {"Peter Novák", "nová", true},
        {"Ondrej Kováč", "nov", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NameStartsWithTyped(c.name, c.typed), c.offered) << c.name << " / " << c.typed;
}
