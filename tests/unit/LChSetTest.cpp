#include "ULChSet.h"

#include <gtest/gtest.h>

TEST(LChSet, AddContainsClear) {
    TLChSet set(10);
    EXPECT_EQ(set.Slots, std::vector<int32_t>(10, -1));
    EXPECT_FALSE(set.Contains(5));
    EXPECT_TRUE(set.Add(5));
    EXPECT_EQ(set.Slots[0], 5);
    EXPECT_TRUE(set.Add(5));
    EXPECT_EQ(std::count(set.Slots.begin(), set.Slots.end(), 5), 1);
    EXPECT_TRUE(set.Contains(5));
    set.Clear();
    for (int v = 0; v < 40; ++v) EXPECT_FALSE(set.Contains(v));
}

TEST(LChSet, FullSetRefusesNewValuesButKnowsItsOwn) {
    TLChSet set(10);
    for (int v = 0; v < 10; ++v) ASSERT_TRUE(set.Add(v * 3));
    EXPECT_FALSE(set.Add(100));
    EXPECT_FALSE(set.Contains(100));
    EXPECT_TRUE(set.Add(27));
    EXPECT_FALSE(set.Add(-1)) << "-1 never enters a full set";
}

TEST(LChSet, MinusOneNeverChangesTheSet) {
    TLChSet set(3);
    set.Add(7);
    auto before = set.Slots;
    EXPECT_TRUE(set.Add(-1));
    EXPECT_EQ(set.Slots, before);
}
