#include "ItemDraw.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

LineList Bank() {
    return {"intro", "[1-1]", "q1", "r1", "a1", "b1", "q2", "r2", "a2", "b2", "extra", "extra2",
            "[1-2]", "x|y", "[2-1]"};
}

} // namespace

TEST(ItemDraw, SectionRunsToTheLineBeforeTheNextBracket) {
    auto s = FindSection(Bank(), 1, 1);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->size(), 10u);
    EXPECT_EQ(s->front(), "q1");
    EXPECT_EQ(s->back(), "extra2");
    EXPECT_EQ(*FindSection(Bank(), 1, 2), LineList{"x|y"});
    EXPECT_TRUE(FindSection(Bank(), 2, 1)->empty()) << "a header at the very end";
    EXPECT_FALSE(FindSection(Bank(), 3, 1));
    EXPECT_FALSE(FindSection({}, 1, 1));
}

TEST(ItemDraw, TestRecordsPlaceTheRightAnswerEvenly) {
    TRandom rng;
    rng.Seed(1);
    LineList section = *FindSection(Bank(), 1, 1);
    std::map<int, int> positions;
    std::set<std::array<std::string, 3>> orders;
    for (int i = 0; i < 3000; ++i) {
        auto qs = BuildTestQuestions(section, rng);
        ASSERT_EQ(qs.size(), 2u) << "4k+2 lines give k records";
        const auto& q = qs[0];
        EXPECT_EQ(q.Answers[q.RightAnswer - 1], "r1");
        positions[q.RightAnswer]++;
        orders.insert(q.Answers);
    }
    for (int p = 1; p <= 3; ++p) EXPECT_NEAR(positions[p], 1000, 120) << p;
    EXPECT_EQ(orders.size(), 6u) << "both orders of the wrong answers at every position";
}

TEST(ItemDraw, UnaskedQuestionsRunOutWithoutHanging) {
    TRandom rng;
    std::vector<TestQuestion> qs(3);
    std::set<int> seen;
    for (int i = 0; i < 3; ++i) {
        auto pick = PickUnaskedQuestion(qs, rng);
        ASSERT_TRUE(pick);
        EXPECT_TRUE(seen.insert(*pick).second);
        qs[*pick].Asked = 1;
    }
    EXPECT_FALSE(PickUnaskedQuestion(qs, rng));
}

TEST(ItemDraw, RowDrawSkipsMarkedHistoryAndMalformedLines) {
    LineList statements = {"1 true", "#0 hidden", "", "x not a digit", "0 false", "1 also", "1"};
    TLChSet history(30), round(10);
    history.Add(5);
    EXPECT_EQ(DrawableItems(statements, RowBank::Statements, history), (std::vector<int>{0, 4}));
    TRandom rng;
    LineList working = statements;
    auto drawn = DrawRowItems(working, RowBank::Statements, 2, history, round, rng);
    ASSERT_TRUE(drawn);
    EXPECT_EQ(std::set<int>(drawn->begin(), drawn->end()), (std::set<int>{0, 4}));
    EXPECT_EQ(working[0], "#1 true");
    EXPECT_TRUE(round.Contains(0) && round.Contains(4));
    // Nothing drawable is left in this set: a clear refusal, not an endless loop.
    LineList before = working;
    EXPECT_FALSE(DrawRowItems(working, RowBank::Statements, 1, history, round, rng));
    EXPECT_EQ(working, before);
}

TEST(ItemDraw, AGameOfTwentyNeverRepeatsAnItem) {
    LineList pairs;
    for (int i = 0; i < 25; ++i) pairs.push_back("term" + std::to_string(i) + "|partner");
    TLChSet history(30), round(10);
    TRandom rng;
    rng.Randomize();
    std::set<int> shown;
    for (int set = 0; set < 2; ++set) {
        LineList working = pairs;
        auto drawn = DrawRowItems(working, RowBank::Pairs, 10, history, round, rng);
        ASSERT_TRUE(drawn);
        for (int item : *drawn) EXPECT_TRUE(shown.insert(item).second) << item;
        for (int32_t v : round.Slots) history.Add(v); // the set is evaluated
    }
    LineList working = pairs;
    EXPECT_FALSE(DrawRowItems(working, RowBank::Pairs, 10, history, round, rng)) << "only 5 left";
}

TEST(ItemDraw, MistakesComeFirstAndNeverTwice) {
    LineList pairs;
    for (int i = 0; i < 25; ++i)
        pairs.push_back("term" + std::to_string(i) + "|partner");
    pairs[3] = ""; // no longer drawable
    // Seven open mistakes, one of them twice, one no item, one not drawable.
    const std::vector<int> first = {20, 7, 3, 11, 7, 99, 2, 14, 5};
    const std::set<int> drawableFirst = {20, 7, 11, 2, 14, 5};
    for (int seed = 0; seed < 20; ++seed) {
        TLChSet history(30), round(10);
        TRandom rng;
        rng.Randomize();
        std::vector<int> shown;
        for (int set = 0; set < 2; ++set) {
            LineList working = pairs;
            auto drawn = DrawRowItems(working, RowBank::Pairs, 5, history, round, rng, first);
            ASSERT_TRUE(drawn);
            shown.insert(shown.end(), drawn->begin(), drawn->end());
            for (int32_t v : round.Slots)
                history.Add(v);
        }
        EXPECT_EQ(std::set<int>(shown.begin(), shown.begin() + 6), drawableFirst);
        EXPECT_EQ(std::set<int>(shown.begin(), shown.end()).size(), shown.size())
            << "an item twice";
    }
    std::set<std::vector<int>> orders;
    TRandom rng;
    for (int seed = 0; seed < 20; ++seed) {
        std::vector<TestQuestion> qs(10);
        std::vector<int> asked;
        while (auto pick = PickUnaskedQuestion(qs, rng, {8, 2, 42, 5})) {
            asked.push_back(*pick);
            qs[static_cast<size_t>(*pick)].Asked = 1;
        }
        ASSERT_EQ(asked.size(), 10u);
        EXPECT_EQ(std::set<int>(asked.begin(), asked.begin() + 3), (std::set<int>{2, 5, 8}));
        orders.insert({asked.begin(), asked.begin() + 3});
    }
    EXPECT_GT(orders.size(), 1u) << "the mistakes come in random order";
}

TEST(ItemDraw, PicturesDrawWholeGroups) {
    LineList section = {"#q0", "r", "w", "w", "a.jpg", "q1", "r", "w", "w", "b.jpg", "q2", "r", "w"};
    TLChSet history(30);
    EXPECT_EQ(DrawableItems(section, RowBank::Pictures, history), std::vector<int>{5});
}

TEST(ItemDraw, PictureOptionsFollowThePlacementTable) {
    LineList group = {"Q", "right", "w1", "w2", "p.jpg"};
    TRandom rng;
    rng.Seed(7);
    std::set<std::array<std::string, 3>> seen;
    for (int i = 0; i < 500; ++i) {
        PictureItem item = BuildPictureItem(group, 0, rng);
        EXPECT_EQ(item.Options[item.Correct], "right");
        EXPECT_EQ(item.Choice, 255);
        EXPECT_EQ(item.PhotoFile, "p.jpg");
        seen.insert(item.Options);
    }
    EXPECT_EQ(seen.size(), 6u);
}

TEST(ItemDraw, PairsAndStatementsSplitAsWritten) {
    EXPECT_EQ(ParsePair("Sokrates|filozof|Atény").LeftText, "Sokrates");
    EXPECT_EQ(ParsePair("Sokrates|filozof|Atény").RightText, "filozof|Atény");
    EXPECT_EQ(ParsePair("no bar").LeftText, "");
    EXPECT_EQ(ParsePair("no bar").RightText, "no bar");
    struct Case {
        const char* line;
        bool isTrue;
        const char* text;
    } cases[] = {{"1 Pravda.", true, "Pravda."}, {"0 Nepravda.", false, "Nepravda."}, {"7|Iné.", false, "Iné."}};
    for (const auto& c : cases) {
        auto s = ParseStatement(c.line);
        EXPECT_EQ(s.IsTrue, c.isTrue) << c.line;
        EXPECT_EQ(s.Statement, c.text) << c.line;
    }
}

TEST(ItemDraw, RandomOrderIsAPermutation) {
    TRandom rng;
    std::set<std::vector<int>> seen;
    for (int i = 0; i < 300; ++i) {
        auto order = RandomOrder(3, rng);
        std::vector<int> sorted = order;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, (std::vector<int>{0, 1, 2}));
        seen.insert(order);
    }
    EXPECT_EQ(seen.size(), 6u);
}
