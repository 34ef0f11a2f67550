#include "Selection.h"

#include <gtest/gtest.h>

TEST(Selection, TopicNumbers) {
    EXPECT_EQ(TopicNumber(6, 7), 24);
    EXPECT_EQ(TopicNumber(1, 1), 1);
    EXPECT_EQ(TopicNumber(3, 2), 7);
    EXPECT_EQ(TopicNumber(1, 3), 0) << "era 1 has two topics";
    EXPECT_EQ(TopicNumber(7, 1), 0);
    int n = 0;
    for (int era = 1; era <= kEraCount; ++era)
        for (int t = 1; t <= EraTopicCount[era]; ++t) EXPECT_EQ(TopicNumber(era, t), ++n);
    EXPECT_EQ(n, kTopicCount);
}

TEST(Selection, DerivedKeys) {
    EXPECT_EQ(BankHeader(3, 2), "[3-2]");
    EXPECT_EQ(ResultsHeader(3, 2, 2), "[3-2-s]");
    EXPECT_EQ(TitlePicture(6, 7, 2), "BMP\\tabs\\6_7_s.bmp");
    EXPECT_EQ(SetupBackground(2, 2), "bmp\\setup\\2_2.bmp");
    EXPECT_EQ(KindLetter(1) + KindLetter(2) + KindLetter(3) + KindLetter(4), "tsro");
    EXPECT_EQ(KindLetter(0), "");
}

TEST(Selection, TitlesAreWindows1250) {
    EXPECT_EQ(TopicTitle(4), "Gr\xE9" "cko");
    EXPECT_EQ(TopicTitle(20), "\xC8" "eskoslovensko v rokoch 1918 \x96 1938");
    EXPECT_EQ(TopicTitle(22), "Slovensko v rokoch 1938 \x96 1945");
    EXPECT_EQ(TopicTitle(0), "");
    EXPECT_EQ(TopicTitle(25), "");
    EXPECT_EQ(KindSuffixOf(2), " - Sp\xE1" "ja\xE8" "ky");
    EXPECT_EQ(KindSuffixOf(5), "");
}
