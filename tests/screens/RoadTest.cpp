// The program's own screens on a fresh installation: the menu, the setup
// screen, a whole test with its summary, and the table of results.
#include "ProgramRoad.h"

#include "Cp1250.h"
#include "Os.h"
#include "Selection.h"
#include "UTabulka.h"
#include "UTest.h"
#include "UTestSum.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <thread>

using namespace tk::test;

namespace {

struct TestRoad : road::Road {
    static void Answer(int k) { road::ClickOn(Layout::Test::Answer(k)); }
    // Answers the question on the test screen right or wrong.
    static void AnswerCurrent(bool right) {
        const TZaznam& q = wndTest->Questions[wndTest->Current];
        Answer(right ? q.RightAnswer : q.RightAnswer % 3 + 1);
    }
};
using Road = TestRoad;

} // namespace

TEST_F(Road, MenuLaysOutTheTopicsOfTheChosenEra) {
    road::ClickOn(Layout::Menu::Era(6));
    for (int k = 0; k < 7; ++k) {
        EXPECT_EQ(wndSelect->Hra[k]->Top(), Layout::Menu::TopicTops[6][k]);
        EXPECT_GT(wndSelect->Hra[k]->Height(), 0) << k;
    }
    road::ClickOn(Layout::Menu::Era(1));
    for (int k = 2; k < 7; ++k)
        EXPECT_EQ(wndSelect->Hra[k]->Height(), 0) << k;
    // The buttons of an era do not overlap, and each reaches the mouse.
    EXPECT_LE(wndSelect->Hra[0]->Top() + wndSelect->Hra[0]->Height(), wndSelect->Hra[1]->Top());
    ChooseTopic(1, 2);
    EXPECT_EQ(TopicNo, 2);
    EXPECT_EQ(TopicInEra, 2);
    EXPECT_TRUE(wndSetup->Visible());
    EXPECT_FALSE(wndSelect->Visible());
}

TEST_F(Road, EndButtonAsksAndNoKeepsTheProgramRunning) {
    AnswerMessageBoxesWith(VK_ESCAPE);
    road::ClickOn(Layout::Frame::ibZpet);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Chcete naozaj ukončiť aplikáciu?"});
    EXPECT_TRUE(wndSelect->Visible());
}

TEST_F(Road, SetupOffersContinueAndPrintWhenTheirConditionsHold) {
    ChooseTopic(3, 2);
    Kind(1);
    Count(10);
    EXPECT_TRUE(wndSetup->TiskReady && wndSetup->Tisk->Enabled())
        << "print needs a kind and a count";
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

namespace {

// The desktop's pixels outside a box, for comparing two looks of a screen.
std::vector<TColor> DesktopOutside(const Box& box) {
    std::vector<TColor> pixels;
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x)
            if (!box.Contains({x, y, 1, 1})) pixels.push_back(tk::test::Pixel(x, y));
    return pixels;
}

// Where two looks of the screen first differ ("" when they do not).
std::string FirstDifference(const std::vector<TColor>& a, const std::vector<TColor>& b,
                            const Box& box) {
    size_t i = 0;
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x)
            if (!box.Contains({x, y, 1, 1}) && i < a.size() && i < b.size()) {
                if (a[i] != b[i]) return std::to_string(x) + "," + std::to_string(y);
                ++i;
            }
    return a.size() == b.size() ? "" : "sizes";
}

} // namespace

// The class lists of the data directory offer names beside the name box; with
// the list closed, or with no lists at all, the screen is as it always was.
TEST_F(Road, ClassListsOfferNamesWhileThePupilTypes) {
    namespace fs = std::filesystem;
    const std::string lists = HdDir + "triedy";
    struct Gone {
        std::string dir;
        ~Gone() { fs::remove_all(dir); }
    } gone{lists};
    auto cp = [](const char* utf8) { return *Utf8ToCp1250(utf8); };

    // The same road both times: into the setup screen, back and in again.
    auto reopen = [] {
        ChooseTopic(3, 2);
        Back();
        ChooseTopic(3, 2);
        Name("nov");
    };
    reopen();
    EXPECT_FALSE(wndSetup->pnlMena->Visible()) << "no lists, no list";
    const std::vector<TColor> plain = DesktopOutside(Layout::Setup::edJmeno);

    road::TheProgram().install.Root.Write("data/triedy/7.A.txt",
                                          "# 7.A\nNováková Jana\nOndrej Kováč\nPeter Novák\n");
    road::TheProgram().install.Root.Write("data/triedy/7.B.txt", "Zoe Nová\n");
    reopen();
    ASSERT_TRUE(wndSetup->pnlMena->Visible());
    EXPECT_EQ(wndSetup->Mena,
              (std::vector<std::string>{cp("Nováková Jana"), cp("Peter Novák"), cp("Zoe Nová")}));
    const Box list = Layout::Setup::pnlMena(3);
    EXPECT_EQ(wndSetup->pnlMena->Top() + wndSetup->pnlMena->Height(),
              Layout::Setup::edJmeno.Top - 1)
        << "just above the box";
    EXPECT_TRUE(wndSetup->lbMeno[2]->Visible());
    EXPECT_FALSE(wndSetup->lbMeno[3]->Visible());
    EXPECT_EQ(tk::test::Pixel(list.Left, list.Top + 5), kScreenColor) << "the frame";
    EXPECT_EQ(tk::test::Pixel(list.Right() - 3, list.Top + 3), clWhite) << "a row";
    tk::test::SaveDesktopPng(::testing::TempDir() + "setup-names.png");

    tk::test::Key(VK_DOWN);
    tk::test::Key(VK_DOWN);
    EXPECT_EQ(tk::test::Pixel(list.Right() - 3, list.Top + 1 + 18 + 3), kScreenColor)
        << "the second row is the chosen one";
    tk::test::Key(VK_RETURN);
    EXPECT_EQ(wndSetup->edJmeno->Text(), cp("Peter Novák"));
    EXPECT_EQ(PlayerName, cp("Peter Novák"));
    EXPECT_FALSE(wndSetup->pnlMena->Visible());

    tk::test::Type(" x"); // typing on: no listed name fits any more
    EXPECT_FALSE(wndSetup->pnlMena->Visible());
    EXPECT_EQ(PlayerName, cp("Peter Novák x")) << "a name on no list is taken as ever";

    for (int i = 0; i < 20; ++i)
        tk::test::Key(VK_BACK);
    tk::test::Type("nov");
    ASSERT_TRUE(wndSetup->pnlMena->Visible());
    tk::test::Key(VK_ESCAPE);
    EXPECT_FALSE(wndSetup->pnlMena->Visible());
    EXPECT_EQ(wndSetup->edJmeno->Text(), "nov");
    EXPECT_EQ(
        FirstDifference(DesktopOutside(Layout::Setup::edJmeno), plain, Layout::Setup::edJmeno), "")
        << "the closed list leaves nothing";

    tk::test::Type("\xC3\xA1"); // "nová": the list again, and a click takes a name
    ASSERT_TRUE(wndSetup->pnlMena->Visible());
    tk::test::Click(list.CenterX(), list.Top + 1 + 2 * 18 + 9);
    EXPECT_EQ(wndSetup->edJmeno->Text(), cp("Zoe Nová"));
    EXPECT_FALSE(wndSetup->pnlMena->Visible());
}

TEST_F(Road, PrintWithoutThePrintLibrarySaysSo) {
    ChooseTopic(2, 2);
    Kind(2);
    Count(20);
    TTempDir noLibrary;
    const std::string cd = CdDir;
    CdDir = noLibrary.Path() + "/";
    Print();
    CdDir = cd;
    EXPECT_EQ(Messages(),
              std::vector<std::string>{"Nebola nájdená tlačová knižnica \"Kresta.dll\"."});
    EXPECT_TRUE(wndSetup->Visible());
}

namespace {

// A process environment variable for the length of one test.
struct ScopedEnv {
    const char* name;
    std::optional<std::string> old;
    ScopedEnv(const char* n, const std::string& value) : name(n) {
        if (const char* v = std::getenv(n)) old = v;
        ::setenv(n, value.c_str(), 1);
    }
    ~ScopedEnv() { old ? (void)::setenv(name, old->c_str(), 1) : (void)::unsetenv(name); }
};

bool KrestaMapped() {
    std::ifstream maps("/proc/self/maps");
    std::string text((std::istreambuf_iterator<char>(maps)), {});
    return text.find("/Kresta.dll") != std::string::npos;
}

} // namespace

// The real print library from the asset tree and a documents folder of the
// test's own. The viewer is a stand-in that notes the file it was given, and
// CUPS cannot be reached, so there is no printer.
TEST_F(Road, PrintSavesTheWorksheetInTheDocumentsFolderAndOpensItOnEveryClick) {
    namespace fs = std::filesystem;
    TTempDir home;
    const std::string log = home.Path() + "/opened";
    const std::string viewer =
        home.Write("viewer", "#!/bin/sh\nprintf '%s\\n' \"$1\" >> " + log + "\n");
    fs::permissions(viewer, fs::perms::owner_all);
    const std::string userDirs = road::TheProgram().install.Root.Write(
        "config/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"$HOME/Dokumenty\"\n");
    ScopedEnv homeEnv("HOME", home.Path());
    ScopedEnv viewerEnv("ORVALDA_PRINT_VIEWER", viewer);
    ScopedEnv lpEnv("ORVALDA_PRINT_LP", viewer);
    ScopedEnv cups("CUPS_SERVER", home.Path() + "/no-cups.sock");

    ChooseTopic(2, 2);
    Kind(2);
    Count(20);
    Print();
    EXPECT_FALSE(KrestaMapped()) << "unloaded after the call";
    Print();
    EXPECT_FALSE(KrestaMapped());
    fs::remove(userDirs);
    EXPECT_TRUE(Messages().empty());
    EXPECT_TRUE(wndSetup->Visible());

    std::set<std::string> saved;
    const fs::path folder = fs::path(home.Path()) / "Dokumenty" / "Orvalda";
    if (fs::is_directory(folder))
        for (const auto& e : fs::directory_iterator(folder))
            saved.insert(e.path().string());
    ASSERT_EQ(saved.size(), 2u) << "two clicks, two worksheets, none overwritten";
    for (const auto& f : saved) {
        EXPECT_EQ(fs::path(f).filename().string().rfind("Grécko - Spájačky ", 0), 0u) << f;
        std::ifstream in(f, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), {});
        EXPECT_EQ(bytes.rfind("%PDF-", 0), 0u);
        EXPECT_NE(bytes.find("%%EOF", bytes.size() - 8), std::string::npos);
    }
    std::set<std::string> opened;
    for (int i = 0; i < 500 && opened.size() < 2; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::ifstream in(log);
        opened.clear();
        for (std::string l; std::getline(in, l);)
            opened.insert(l);
    }
    EXPECT_EQ(opened, saved) << "each worksheet was handed to the viewer";
}

TEST_F(Road, AWholeTestFromTheSetupScreenToTheTable) {
    StartGame(3, 2, gkTest, 5, "Žiak");
    ASSERT_TRUE(wndTest->Visible());
    std::set<int> asked;
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(asked.insert(wndTest->Current).second) << "a question asked twice";
        AnswerCurrent(i < 3);
    }
    ASSERT_TRUE(wndTestSum->Visible());
    EXPECT_FALSE(wndTestSum2->Visible());
    for (int p = 1; p <= 10; ++p)
        EXPECT_EQ(wndTestSum->SummaryRows[p - 1].Label->Visible(), p <= 5) << p;

    // Reopen question 1 and change it to a wrong answer.
    road::ClickOn(Layout::Summary::OneColumnLabel(1));
    ASSERT_TRUE(wndTest->Visible());
    AnswerCurrent(false);
    ASSERT_TRUE(wndTestSum->Visible());

    Evaluate();
    EXPECT_EQ(RightCount, 2);
    EXPECT_EQ(WrongCount, 3);
    EXPECT_EQ(wndTestSum->SummaryRows[0].Marker->Cursor, 2)
        << "a wrong answer's marker answers the mouse";
    EXPECT_EQ(wndTestSum->SummaryRows[1].Marker->Cursor, 1);

    // The marker of the wrong answer shows the right one on the test screen.
    road::ClickOn(Layout::Summary::OneColumnMarker(1));
    ASSERT_TRUE(wndTest->Visible());
    EXPECT_FALSE(wndTest->Vyhodn[wndTest->Questions[wndTest->AskedOrder[1]].RightAnswer - 1]
                     ->Picture->Bitmap()
                     ->Empty());
    Back(); // to the summary
    ASSERT_TRUE(wndTestSum->Visible());

    // What the game log is handed: each question, right or wrong, and the answer chosen.
    std::vector<AnswerRow> expected;
    for (int p = 1; p <= 5; ++p) {
        const TZaznam& q = wndTest->Questions[wndTest->AskedOrder[p]];
        expected.push_back({"", "", Cp1250ToUtf8(q.Question), p == 2 || p == 3,
                            Cp1250ToUtf8(q.Answers[q.Chosen - 1u])});
    }
    Continue();
    const road::LoggedGame logged = road::LastLoggedGame();
    EXPECT_EQ(logged.Game.Name, "Žiak");
    EXPECT_EQ(logged.Game.Pupil, "ziak");
    EXPECT_EQ(logged.Game.Topic, "3-2");
    EXPECT_EQ(logged.Game.Kind, 't');
    EXPECT_EQ(logged.Game.Grade, 4);
    ASSERT_EQ(logged.Answers.size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_TRUE(road::KeyOfBankRecord(logged.Answers[i].Item, TestData, 4)) << i;
        EXPECT_EQ(logged.Answers[i].Text, expected[i].Text);
        EXPECT_EQ(logged.Answers[i].Right, expected[i].Right) << i;
        EXPECT_EQ(logged.Answers[i].Answer, expected[i].Answer);
    }
    ASSERT_TRUE(wndTabulka->Visible());
    EXPECT_EQ(wndTabulka->LabelRows[0].Por->Caption(), "1.");
    EXPECT_EQ(wndTabulka->LabelRows[0].Jmeno->Caption(), "\x8Eiak");
    EXPECT_EQ(wndTabulka->LabelRows[0].OK->Caption(), "2");
    EXPECT_EQ(wndTabulka->LabelRows[0].KO->Caption(), "3");
    EXPECT_EQ(wndTabulka->LabelRows[0].Znamka->Caption(), "4");
    EXPECT_EQ(wndTabulka->LabelRows[1].Por->Caption(), "") << "blank rows stay empty";

    Back();
    EXPECT_TRUE(wndSetup->Visible());
    EXPECT_FALSE(wndTabulka->Visible());
    EXPECT_EQ(TabData[TabData.size() - 11], "[3-2-t]") << "the table went back to the end";
    auto saved = ReadDataFile(HdDir + "tab.dat");
    ASSERT_TRUE(saved) << "tab.dat is written when the table closes after a result";
    EXPECT_EQ(*saved, TabData);
    auto report = os::ReadWholeFile(HdDir + "Vysledky.dat");
    ASSERT_TRUE(report);
    EXPECT_NE(report->find("Hra: Na za\xE8iatku slovensk\xFD"
                           "ch dej\xEDn - Test\r\n"),
              std::string::npos);
}

TEST_F(Road, FifteenQuestionsUseTheTwoColumnSummary) {
    StartGame(6, 7, gkTest, 15, "Eva");
    for (int i = 0; i < 15; ++i)
        AnswerCurrent(true);
    ASSERT_TRUE(wndTestSum2->Visible());
    const auto& rows = wndTestSum2->SummaryRows;
    // Read across: position 2 stands right of position 1, position 3 below it.
    EXPECT_LT(rows[0].Label->Left() + rows[0].Label->Width(), rows[1].Label->Left());
    EXPECT_EQ(rows[0].Label->Top(), rows[1].Label->Top());
    EXPECT_GT(rows[2].Label->Top(), rows[0].Label->Top());
    for (int p = 1; p <= 20; ++p)
        EXPECT_EQ(rows[p - 1].Label->Visible(), p <= 15) << p;
    for (const auto& row : rows) {
        if (row.Label->Visible()) {
            EXPECT_LE(tk::TextWidth(row.Label->Font, row.Label->Caption()), row.Label->Width());
        }
    }
    Back(); // nothing recorded
    EXPECT_TRUE(wndSetup->Visible());
    EXPECT_FALSE(wndTest->Visible());
}

TEST_F(Road, TableAndBackInTheMiddleOfATestRecordNothing) {
    StartGame(1, 1, gkTest, 10, "Ján");
    AnswerCurrent(true);
    const uint16_t current = wndTest->Current;
    OpenTable();
    ASSERT_TRUE(wndTabulka->Visible());
    Back();
    EXPECT_TRUE(wndTest->Visible());
    EXPECT_EQ(wndTest->Current, current) << "the test goes on where it was";
    EXPECT_EQ(wndTest->AskedOrder[0], 3);
    auto header = std::find(TabData.begin(), TabData.end(), "[1-1-t]");
    ASSERT_NE(header, TabData.end()) << "viewing the table puts its section back";
    EXPECT_EQ(*(header + 1), " |0|0|0") << "nothing of the running test is in the table";
    Back(); // to the setup screen
    EXPECT_TRUE(wndSetup->Visible());
    EXPECT_FALSE(wndTest->Visible());
}

TEST_F(Road, MissingSectionIsToldAndNoTestStarts) {
    LineList saved = TestData;
    TestData = {"[9-9]", "q", "r", "w", "w"};
    StartGame(2, 1, gkTest, 5, "Eva");
    TestData = saved;
    EXPECT_EQ(Messages().back(),
              "Nie je možné načítať dáta z nainštalovaných súborov. Nainštalujte aplikáciu znovu.");
    EXPECT_FALSE(wndTest->Visible());
    EXPECT_TRUE(wndSetup->Visible());
}

TEST(PrintName, LengthPrefixedTrimmedAndOneBlankForAnEmptyBox) {
    struct Case {
        std::string box;
        std::string passed;
    } cases[] = {
        {"", " "}, {"   ", ""}, {"  Eva ", "Eva"}, {std::string(300, 'x'), std::string(255, 'x')}};
    for (const auto& c : cases) {
        auto name = PrintName(c.box);
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(name.data()) + 1, name[0]), c.passed)
            << c.box;
    }
}

TEST_F(Road, AReportThatCannotBeWrittenIsToldAndTheResultStaysInTheTable) {
    const std::string report = HdDir + "Vysledky.dat";
    std::filesystem::rename(report, report + ".kept");
    std::filesystem::create_directory(report); // cannot be opened for appending
    StartGame(4, 1, gkTest, 5, "Eva");
    for (int i = 0; i < 5; ++i)
        AnswerCurrent(true);
    Evaluate();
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
    Back();
    EXPECT_TRUE(wndSetup->Visible());
    std::string after = *os::ReadWholeFile(report);
    ASSERT_GT(after.size(), before) << "the record that waited is appended with the next write";
    EXPECT_NE(after.find("Meno: Eva", before), std::string::npos);
}

TEST_F(Road, AGameLogThatCannotBeWrittenStopsNothingAndTellsThePupilNothing) {
    namespace fs = std::filesystem;
    const std::string log = HdDir + kGamesLogName;
    const bool had = fs::exists(log);
    if (had) fs::rename(log, log + ".kept");
    fs::create_directory(log); // cannot be opened for appending
    StartGame(4, 1, gkTest, 5, "Eva");
    for (int i = 0; i < 5; ++i)
        AnswerCurrent(true);
    Evaluate();
    const size_t reported = os::ReadWholeFile(HdDir + "Vysledky.dat")->size();
    Continue();
    ASSERT_TRUE(wndTabulka->Visible());
    EXPECT_TRUE(Messages().empty());
    EXPECT_GT(os::ReadWholeFile(HdDir + "Vysledky.dat")->size(), reported) << "the report as ever";
    fs::remove(log);
    if (had) fs::rename(log + ".kept", log);
    Back(); // the table closes: the waiting row goes in now
    EXPECT_EQ(road::LastLoggedGame().Game.Name, "Eva");
    EXPECT_EQ(road::LastLoggedGame().Answers.size(), 5u);
}
