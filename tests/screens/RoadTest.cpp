// The program's own screens on a fresh installation: the menu, the setup
// screen, a whole test with its summary, and the table of results.
#include "ScreenTest.h"

#include "DataFiles.h"
#include "Os.h"
#include "Selection.h"
#include "Settings.h"
#include "UProgram.h"
#include "UScreenCursors.h"
#include "USelect.h"
#include "USetup.h"
#include "UTabulka.h"
#include "UTest.h"
#include "UTestSum.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <set>

using namespace tk::test;

namespace {

// One installation and one set of screens for the whole suite, as the
// program has them: created once, then only shown and hidden.
struct Program {
    TTestInstallation install;
    Program() {
        install.Activate();
        EXPECT_TRUE(LoadSettings());
        SetSoundFiles();
        LoadCursors();
        LoadDataFiles();
        CreateScreens();
    }
};

Program& TheProgram() {
    static Program program;
    return program;
}

struct Road : testing::Test {
    void SetUp() override {
        TheProgram();
        for (TForm* f : std::vector<TForm*>(Application->VisibleForms())) f->Hide();
        wndSelect->Show();
        tk::MessageLog().clear();
        Idle();
    }

    static void ChooseTopic(int era, int topic) {
        Click(150, std::array{102, 163, 224, 285, 346, 407}[era - 1] + 26);
        Click(480, kTopicTops[era][topic - 1] + 10);
    }
    static void Name(const std::string& utf8) {
        Click(490, 429);
        Type(utf8);
    }
    static void Count(int n) {
        switch (n) {
        case 5: Click(156, 273); break;
        case 10: Click(231, 313); break;
        case 15: Click(230, 390); break;
        default: Click(155, 429); break;
        }
    }
    static void Kind(int kind) {
        static constexpr TPoint tiles[4] = {{385, 284}, {540, 284}, {540, 357}, {385, 357}};
        Click(tiles[kind - 1].X, tiles[kind - 1].Y);
    }
    static void Continue() { Click(572, 468); }
    static void Answer(int position) { Click(300, std::array{224, 296, 368}[position - 1] + 10); }
    // Answers the question on the test screen right or wrong.
    static void AnswerCurrent(bool right) {
        const TZaznam& q = wndTest->Questions[wndTest->Current];
        Answer(right ? q.RightAnswer : q.RightAnswer % 3 + 1);
    }
    static std::vector<std::string> Messages() {
        std::vector<std::string> texts;
        for (const auto& m : tk::MessageLog()) texts.push_back(m.text);
        return texts;
    }
};

} // namespace

TEST_F(Road, MenuLaysOutTheTopicsOfTheChosenEra) {
    Click(150, 407 + 26); // era 6
    for (int k = 0; k < 7; ++k) {
        EXPECT_EQ(wndSelect->Hra[k]->Top(), kTopicTops[6][k]);
        EXPECT_GT(wndSelect->Hra[k]->Height(), 0) << k;
    }
    Click(150, 102 + 26); // era 1
    EXPECT_EQ(wndSelect->Hra[0]->Top(), 133);
    EXPECT_EQ(wndSelect->Hra[1]->Top(), 280);
    for (int k = 2; k < 7; ++k) EXPECT_EQ(wndSelect->Hra[k]->Height(), 0) << k;
    Click(480, 280 + 10);
    EXPECT_EQ(TopicNo, 2);
    EXPECT_EQ(TopicInEra, 2);
    EXPECT_TRUE(wndSetup->Visible());
    EXPECT_FALSE(wndSelect->Visible());
}

TEST_F(Road, EndButtonAsksAndNoKeepsTheProgramRunning) {
    AnswerMessageBoxesWith(VK_ESCAPE);
    Click(591, 42);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Chcete naozaj ukončiť aplikáciu?"});
    EXPECT_TRUE(wndSelect->Visible());
}

TEST_F(Road, SetupOffersContinueAndPrintWhenTheirConditionsHold) {
    ChooseTopic(3, 2);
    Kind(1);
    Count(10);
    EXPECT_TRUE(wndSetup->TiskReady && wndSetup->Tisk->Enabled()) << "print needs a kind and a count";
    EXPECT_FALSE(wndSetup->PokrReady);
    Name("Ž");
    EXPECT_TRUE(wndSetup->PokrReady && wndSetup->Pokr->Enabled());
    EXPECT_EQ(PlayerName, "\x8E");

    Kind(4);
    EXPECT_FALSE(wndSetup->TiskReady) << "no worksheets for pictures";
    Kind(1);
    EXPECT_TRUE(wndSetup->TiskReady);

    Key(VK_BACK);
    EXPECT_FALSE(wndSetup->PokrReady) << "no name, no game";
    EXPECT_FALSE(wndSetup->Pokr->Enabled());
    EXPECT_TRUE(wndSetup->TiskReady);

    Name("a|b");
    EXPECT_EQ(Messages().back(), "Meno nemôže obsahovať znak \"|\"");
    size_t shown = Messages().size();
    Continue();
    EXPECT_FALSE(wndTest->Visible()) << "a name with a bar starts no game";
    EXPECT_EQ(Messages().size(), shown + 1) << "continue refuses the name again";
    EXPECT_EQ(Messages().back(), "Meno nemôže obsahovať znak \"|\"");
}

TEST_F(Road, PrintWithoutThePrintLibrarySaysSo) {
    ChooseTopic(2, 2);
    Kind(2);
    Count(20);
    Click(72, 468);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Nebola nájdená tlačová knižnica \"Kresta.dll\"."});
    EXPECT_TRUE(wndSetup->Visible());
}

TEST_F(Road, AWholeTestFromTheSetupScreenToTheTable) {
    ChooseTopic(3, 2);
    Kind(1);
    Count(5);
    Name("Žiak");
    Continue();
    ASSERT_TRUE(wndTest->Visible());
    std::set<int> asked;
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(asked.insert(wndTest->Current).second) << "a question asked twice";
        AnswerCurrent(i < 3);
    }
    ASSERT_TRUE(wndTestSum->Visible());
    EXPECT_FALSE(wndTestSum2->Visible());
    for (int p = 1; p <= 10; ++p) EXPECT_EQ(wndTestSum->SummaryRows[p - 1].Label->Visible(), p <= 5) << p;

    // Reopen question 1 and change it to a wrong answer.
    Click(200, 116);
    ASSERT_TRUE(wndTest->Visible());
    AnswerCurrent(false);
    ASSERT_TRUE(wndTestSum->Visible());

    Press(318, 40); // evaluate
    Release(318, 40);
    EXPECT_EQ(RightCount, 2);
    EXPECT_EQ(WrongCount, 3);
    EXPECT_EQ(wndTestSum->SummaryRows[0].Marker->Cursor, 2) << "a wrong answer's marker answers the mouse";
    EXPECT_EQ(wndTestSum->SummaryRows[1].Marker->Cursor, 1);

    // The marker of the wrong answer shows the right one on the test screen.
    Click(585, 117);
    ASSERT_TRUE(wndTest->Visible());
    EXPECT_FALSE(wndTest->Vyhodn[wndTest->Questions[wndTest->AskedOrder[1]].RightAnswer - 1]->Picture->Bitmap()->Empty());
    Click(591, 42); // back to the summary
    ASSERT_TRUE(wndTestSum->Visible());

    Continue();
    ASSERT_TRUE(wndTabulka->Visible());
    EXPECT_EQ(wndTabulka->LabelRows[0].Por->Caption(), "1.");
    EXPECT_EQ(wndTabulka->LabelRows[0].Jmeno->Caption(), "\x8Eiak");
    EXPECT_EQ(wndTabulka->LabelRows[0].OK->Caption(), "2");
    EXPECT_EQ(wndTabulka->LabelRows[0].KO->Caption(), "3");
    EXPECT_EQ(wndTabulka->LabelRows[0].Znamka->Caption(), "4");
    EXPECT_EQ(wndTabulka->LabelRows[1].Por->Caption(), "") << "blank rows stay empty";

    Click(591, 42);
    EXPECT_TRUE(wndSetup->Visible());
    EXPECT_FALSE(wndTabulka->Visible());
    EXPECT_EQ(TabData[TabData.size() - 11], "[3-2-t]") << "the table went back to the end";
    auto saved = ReadDataFile(HdDir + "tab.dat");
    ASSERT_TRUE(saved) << "tab.dat is written when the table closes after a result";
    EXPECT_EQ(*saved, TabData);
    auto report = os::ReadWholeFile(HdDir + "Vysledky.dat");
    ASSERT_TRUE(report);
    EXPECT_NE(report->find("Hra: Na za\xE8iatku slovensk\xFD" "ch dej\xEDn - Test\r\n"), std::string::npos);
}

TEST_F(Road, FifteenQuestionsUseTheTwoColumnSummary) {
    ChooseTopic(6, 7);
    Kind(1);
    Count(15);
    Name("Eva");
    Continue();
    for (int i = 0; i < 15; ++i) AnswerCurrent(true);
    ASSERT_TRUE(wndTestSum2->Visible());
    const auto& rows = wndTestSum2->SummaryRows;
    EXPECT_EQ(rows[0].Label->Left(), 19);
    EXPECT_EQ(rows[1].Label->Left(), 346);
    EXPECT_EQ(rows[14].Label->Top(), 106 + 36 * 7);
    for (int p = 1; p <= 20; ++p) EXPECT_EQ(rows[p - 1].Label->Visible(), p <= 15) << p;
    for (const auto& row : rows) {
        if (row.Label->Visible()) {
            EXPECT_LE(tk::TextWidth(row.Label->Font, row.Label->Caption()), row.Label->Width());
        }
    }
    Click(591, 42); // back: nothing recorded
    EXPECT_TRUE(wndSetup->Visible());
    EXPECT_FALSE(wndTest->Visible());
}

TEST_F(Road, TableAndBackInTheMiddleOfATestRecordNothing) {
    ChooseTopic(1, 1);
    Kind(1);
    Count(10);
    Name("Ján");
    Continue();
    AnswerCurrent(true);
    const uint16_t current = wndTest->Current;
    Press(500, 40); // table
    Release(500, 40);
    ASSERT_TRUE(wndTabulka->Visible());
    Click(591, 42);
    EXPECT_TRUE(wndTest->Visible());
    EXPECT_EQ(wndTest->Current, current) << "the test goes on where it was";
    EXPECT_EQ(wndTest->AskedOrder[0], 3);
    auto header = std::find(TabData.begin(), TabData.end(), "[1-1-t]");
    ASSERT_NE(header, TabData.end()) << "viewing the table puts its section back";
    EXPECT_EQ(*(header + 1), " |0|0|0") << "nothing of the running test is in the table";
    Click(591, 42); // back to the setup screen
    EXPECT_TRUE(wndSetup->Visible());
    EXPECT_FALSE(wndTest->Visible());
}

TEST_F(Road, MissingSectionIsToldAndNoTestStarts) {
    LineList saved = TestData;
    TestData = {"[9-9]", "q", "r", "w", "w"};
    ChooseTopic(2, 1);
    Kind(1);
    Count(5);
    Name("Eva");
    Continue();
    TestData = saved;
    EXPECT_EQ(Messages().back(), "Nie je možné načítať dáta z nainštalovaných súborov. Nainštalujte aplikáciu znovu.");
    EXPECT_FALSE(wndTest->Visible());
    EXPECT_TRUE(wndSetup->Visible());
}

TEST(PrintName, LengthPrefixedTrimmedAndOneBlankForAnEmptyBox) {
    struct Case {
        std::string box;
        std::string passed;
    } cases[] = {{"", " "}, {"   ", ""}, {"  Eva ", "Eva"}, {std::string(300, 'x'), std::string(255, 'x')}};
    for (const auto& c : cases) {
        auto name = PrintName(c.box);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(name.data()) + 1, name[0]), c.passed) << c.box;
    }
}

TEST_F(Road, AReportThatCannotBeWrittenIsToldAndTheResultStaysInTheTable) {
    const std::string report = HdDir + "Vysledky.dat";
    std::filesystem::rename(report, report + ".kept");
    std::filesystem::create_directory(report); // cannot be opened for appending
    ChooseTopic(4, 1);
    Kind(1);
    Count(5);
    Name("Eva");
    Continue();
    for (int i = 0; i < 5; ++i) AnswerCurrent(true);
    Press(318, 40);
    Release(318, 40);
    Continue();
    std::filesystem::remove(report);
    std::filesystem::rename(report + ".kept", report);
    ASSERT_TRUE(wndTabulka->Visible());
    EXPECT_EQ(Messages().back(), "Záznam o hre sa nepodarilo zapísať do súboru Vysledky.dat. Výsledok je v tabuľke "
                                 "uložený.\n\nVýsledok zostáva v programe a uloží sa pri ďalšom pokuse.");
    EXPECT_EQ(wndTabulka->LabelRows[0].Jmeno->Caption(), "Eva");
    EXPECT_EQ(wndTabulka->LabelRows[0].Znamka->Caption(), "1");
    auto saved = ReadDataFile(HdDir + "tab.dat");
    ASSERT_TRUE(saved);
    auto header = std::find(saved->begin(), saved->end(), "[4-1-t]");
    ASSERT_NE(header, saved->end());
    EXPECT_EQ(*(header + 1), "Eva|5|0|1") << "the message tells the truth: the table on disk has it";
    const size_t before = os::ReadWholeFile(report)->size();
    Click(591, 42);
    EXPECT_TRUE(wndSetup->Visible());
    std::string after = *os::ReadWholeFile(report);
    ASSERT_GT(after.size(), before) << "the record that waited is appended with the next write";
    EXPECT_NE(after.find("Meno: Eva", before), std::string::npos);
}
