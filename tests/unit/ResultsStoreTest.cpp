#include "DataFiles.h"
#include "Grades.h"
#include "ResultsStore.h"
#include "Selection.h"
#include "Settings.h"
#include "TestInstall.h"
#include "Os.h"

#include <gtest/gtest.h>

namespace {

struct Store : testing::Test {
    TTempDir dir;
    TResultsStore store;
    void SetUp() override {
        HdDir = dir.Path() + "/";
        TabData.clear();
        ForgetUnsavedResults();
        EraNo = 3;
        TopicInEra = 2;
        TopicNo = 7;
        GameKind = 2;
        PlayerName = "Ziak";
        ParseGrades("90|100|\n75|89|\n50|74|\n30|49|\n0|29|\n");
    }
    static LineList Section(const std::string& header, const std::vector<std::string>& rows) {
        LineList s{header};
        s.insert(s.end(), rows.begin(), rows.end());
        while (s.size() < 11) s.push_back(" |0|0|0");
        return s;
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> n;
        for (size_t i = 1; i <= 10; ++i) n.push_back(store.TableRows[i].Name);
        return n;
    }
    void Enter(const std::string& name, int right, int wrong) {
        PlayerName = name;
        RightCount = static_cast<uint8_t>(right);
        WrongCount = static_cast<uint8_t>(wrong);
        store.AddResult();
    }
};

} // namespace

TEST_F(Store, NewTableIsTenBlankRowsAndBecomesASection) {
    EraNo = 1, TopicInEra = 1, GameKind = 1;
    store.TakeSection();
    EXPECT_TRUE(TabData.empty());
    for (size_t i = 1; i <= 10; ++i) EXPECT_EQ(store.TableRows[i].Grade, 0);
    store.PutSection();
    EXPECT_EQ(TabData, Section("[1-1-t]", {}));
}

TEST_F(Store, TakeAndPutMoveTheSectionToTheEnd) {
    LineList before = Section("[1-1-o]", {"Prvy|3|2|3"});
    LineList mine = Section("[3-2-s]", {"Ziak A|9|1|1", "Ziak B|5|5|3"});
    LineList other = Section("[3-2-t]", {"Iny|5|0|1"});
    TabData = before;
    TabData.insert(TabData.end(), mine.begin(), mine.end());
    TabData.insert(TabData.end(), other.begin(), other.end());
    ASSERT_FALSE(SaveTabData());
    store.TakeSection();
    EXPECT_EQ(store.TableRows[1].Name, "Ziak A");
    EXPECT_EQ(store.TableRows[2].Right, 5);
    LineList expected = before;
    expected.insert(expected.end(), other.begin(), other.end());
    EXPECT_EQ(TabData, expected);
    store.PutSection();
    expected.insert(expected.end(), mine.begin(), mine.end());
    EXPECT_EQ(TabData, expected);
}

TEST_F(Store, NewResultLandsByGradeThenRightThenWrong) {
    TabData = Section("[3-2-s]", {"A|10|0|1", "B|9|1|1", "C|8|2|2", "D|6|4|2", "E|4|6|3"});
    ASSERT_FALSE(SaveTabData());
    store.TakeSection();
    Enter("New", 7, 2); // 78 per cent, grade 2, 7 right
    EXPECT_EQ(Names(), (std::vector<std::string>{"A", "B", "C", "New", "D", "E", " ", " ", " ", " "}));
}

TEST_F(Store, EqualResultGoesBelowAndFullTableDropsTheWorst) {
    TabData = Section("[3-2-s]", {"A|9|1|1", "B|8|2|2"});
    ASSERT_FALSE(SaveTabData());
    store.TakeSection();
    Enter("Same", 8, 2);
    EXPECT_EQ(Names()[1], "B");
    EXPECT_EQ(Names()[2], "Same");

    std::vector<std::string> full;
    for (int i = 0; i < 10; ++i) full.push_back("P" + std::to_string(i) + "|10|0|1");
    TabData = Section("[3-2-s]", full);
    ASSERT_FALSE(SaveTabData());
    store.TakeSection();
    auto report = os::ReadWholeFile(HdDir + "Vysledky.dat").value_or("");
    Enter("Worst", 0, 10);
    EXPECT_EQ(Names()[9], "P9");
    EXPECT_GT(os::ReadWholeFile(HdDir + "Vysledky.dat")->size(), report.size()) << "the report still gets the game";
}

TEST_F(Store, BlankTableTakesTheResultFirst) {
    store.TakeSection();
    Enter("  Ziak  ", 5, 0);
    EXPECT_EQ(store.TableRows[1].Name, "Ziak");
    EXPECT_EQ(store.TableRows[1].Grade, 1);
}

TEST_F(Store, NamesNeverBreakTheSectionFormat) {
    store.TakeSection();
    Enter(std::string(35, 'x'), 5, 0);
    EXPECT_EQ(store.TableRows[1].Name, std::string(30, 'x'));
    Enter("Ja[1-1-t]", 5, 0);
    store.PutSection();
    store.TakeSection();
    EXPECT_EQ(store.TableRows[1].Name, std::string(30, 'x'));
    EXPECT_EQ(store.TableRows[2].Name, "Ja(1-1-t]");
    EXPECT_EQ(store.TableRows[3].Grade, 0);
}

TEST_F(Store, HandEditedSectionsAreReadSafely) {
    std::vector<std::string> rows = {"A|9|1|1", "B|x|1|1", "C|300|1|1", "D|9|1|0", "E|9|1", "F|9|1|2"};
    for (int i = 0; i < 8; ++i) rows.push_back("G" + std::to_string(i) + "|1|9|5");
    LineList tab = {"[3-2-s]"};
    tab.insert(tab.end(), rows.begin(), rows.end());
    tab.push_back("[1-1-t]");
    TabData = tab;
    ASSERT_FALSE(SaveTabData());
    store.TakeSection();
    EXPECT_EQ(Names(), (std::vector<std::string>{"A", " ", " ", " ", " ", "F", "G0", "G1", "G2", "G3"}));
    EXPECT_EQ(TabData, Section("[1-1-t]", {})) << "the extra row lines went with the section";
}

TEST_F(Store, ClosingAfterAResultWritesTabDatAtOnce) {
    store.TakeSection();
    ASSERT_FALSE(store.CloseTable());
    EXPECT_FALSE(os::FileExists(HdDir + "tab.dat")) << "only viewing writes nothing";
    store.TakeSection();
    Enter("Ziak", 9, 1);
    ASSERT_FALSE(store.CloseTable());
    auto saved = ReadDataFile(HdDir + "tab.dat");
    ASSERT_TRUE(saved);
    EXPECT_EQ(*saved, TabData);
    EXPECT_EQ((*saved)[1], "Ziak|9|1|1");
}
