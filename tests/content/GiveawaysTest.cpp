// The give-away check over the test bank: the word and length rules on single
// items, and a whole bank with its list of exceptions.
#include "Giveaways.h"

#include <gtest/gtest.h>

TEST(Giveaways, ContentWordsAreLowerCasedLongWordsWithoutFunctionWords) {
    auto words = ContentWords("Ktorý ĽUDOVÍT Štúr bol podľa ŽIAKOV vodca?");
    std::vector<std::u32string> expected = {U"ľudovít", U"štúr", U"žiakov", U"vodca"};
    EXPECT_EQ(words, expected);
}

TEST(Giveaways, SameWordIsASharedPrefixOfAtMostFiveLetters) {
    struct Case {
        std::u32string a, b;
        bool same;
    } cases[] = {
        {U"nitra", U"nitre", true},       {U"nitra", U"nitrianske", true},
        {U"kráľ", U"kráľovstvo", true},   {U"odysea", U"odysey", true},
        {U"mojmír", U"mojmírom", true},   {U"vojna", U"vojsko", false},
        {U"karol", U"karpaty", false},    {U"boha", U"bohov", true},
        {U"mesto", U"mestský", true},     {U"ríma", U"rímska", true},
        {U"moravské", U"morálka", false}, {U"uhorsko", U"uhlie", false},
    };
    for (size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(SameWord(cases[i].a, cases[i].b), cases[i].same) << "case " << i;
}

TEST(Giveaways, ReasonsForSingleItems) {
    struct Case {
        const char *q, *right, *w1, *w2;
        bool wordGiveaway, lengthGiveaway;
    } cases[] = {
        // Only the right answer repeats the question's word, in another form.
        {"O čom rozpráva Odysea?", "o návrate Odysea domov", "o založení Ríma",
         "o výprave Alexandra Macedónskeho", true, false},
        // Case and diacritics of capitals do not hide a repeat.
        {"Kto vládol v NITRE?", "nitrianske knieža Pribina", "moravské knieža Mojmír",
         "bavorský gróf Ratbod", true, false},
        // A wrong answer repeating a word of the question too makes it fair.
        {"Ktoré kniežatstvo sa spojilo s Nitrianskym?", "Moravské kniežatstvo",
         "Pražské kniežatstvo", "Avarský kaganát", false, false},
        // Function words and short words are not give-aways.
        {"Ktorý kráľ bol podľa povesti múdry?", "Šalamún, ktorý súdil", "Dávid, jeho otec", "Saul",
         false, false},
        {"Kto sa stal vládcom po Leninovi?", "Josif Stalin", "Lev Trockij", "Kerenskij", false,
         false},
        // Exactly twice the longer wrong answer is still fair; one more is not.
        {"Kto?", "abcdefgh", "abcd", "ab", false, false},
        {"Kto?", "abcdefghi", "abcd", "ab", false, true},
        // Length counts letters, not bytes.
        {"Kto?", "čšžťďňľáé", "ábcď", "ab", false, true},
        {"Kto?", "čšžťďňľá", "ábcď", "ab", false, false},
    };
    for (const auto& c : cases) {
        std::string reason = GiveawayReason(c.q, c.right, c.w1, c.w2);
        EXPECT_EQ(reason.find("slovo otázky") != std::string::npos, c.wordGiveaway)
            << c.q << " / " << c.right << ": " << reason;
        EXPECT_EQ(reason.find("znakov") != std::string::npos, c.lengthGiveaway)
            << c.q << " / " << c.right << ": " << reason;
    }
}

TEST(Giveaways, ABankWithItsExceptions) {
    std::string dir = GIVEAWAY_FIXTURES;
    GiveawayReport report = CheckGiveaways(dir, dir + "/exceptions.txt");
    EXPECT_EQ(report.Items, 6);
    EXPECT_EQ(report.Excepted, 1);
    ASSERT_EQ(report.Found.size(), 2u);
    EXPECT_EQ(report.Found[0].Question, "O čom rozpráva Odysea?");
    EXPECT_NE(report.Found[0].Reason.find("„odysea“"), std::string::npos) << report.Found[0].Reason;
    EXPECT_EQ(report.Found[1].Question, "Ako sa volal kráľ Kréty?");
    EXPECT_EQ(report.Found[1].Topic, "2-2");
    ASSERT_EQ(report.Errors.size(), 1u);
    EXPECT_NE(report.Errors[0].find("Ktorá hora bola"), std::string::npos) << report.Errors[0];
}

TEST(Giveaways, AMissingBankOrListIsAFault) {
    GiveawayReport report = CheckGiveaways("/nonexistent", "/nonexistent/exceptions.txt");
    EXPECT_EQ(report.Items, 0);
    EXPECT_EQ(report.Errors.size(), 2u);
}
