#include "Cp1250.h"

#include <gtest/gtest.h>

TEST(Cp1250, SlovakLettersRoundTrip) {
    const std::string utf8 = "Ľudovít Štúr, Žilina – ôsmy čín ďaleko ňa ŕ ĺ ä";
    auto cp = Utf8ToCp1250(utf8);
    ASSERT_TRUE(cp);
    EXPECT_EQ(cp->size(), 47u); // one byte a character
    EXPECT_EQ(static_cast<unsigned char>((*cp)[0]), 0xBC); // Ľ
    EXPECT_EQ(static_cast<unsigned char>((*cp)[21]), 0x96); // the en dash
    EXPECT_EQ(Cp1250ToUtf8(*cp), utf8);
}

TEST(Cp1250, EveryAssignedByteRoundTrips) {
    for (int b = 1; b < 256; ++b) {
        std::string one(1, static_cast<char>(b));
        if (CodepointFromCp1250(static_cast<unsigned char>(b)) == 0) continue;
        auto back = Utf8ToCp1250(Cp1250ToUtf8(one));
        ASSERT_TRUE(back) << b;
        EXPECT_EQ(*back, one) << b;
    }
}

TEST(Cp1250, RefusesWhatTheCodePageCannotHold) {
    struct Case {
        const char* utf8;
        size_t badOffset;
    } cases[] = {
        {"abc ō", 4},          // a letter from outside Central Europe
        {"Ok \xC3", 3},        // a truncated sequence
        {"\xED\xA0\x80", 0},   // a surrogate
        {"x\xC0\xAF", 1},      // an overlong encoding of "/"
        {"α", 0},
    };
    for (const auto& c : cases) {
        size_t bad = 99;
        EXPECT_FALSE(Utf8ToCp1250(c.utf8, &bad)) << c.utf8;
        EXPECT_EQ(bad, c.badOffset) << c.utf8;
    }
}
