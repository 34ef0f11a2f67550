// A pupil's mistakes come back: the setup screen offers them, the next games
// draw them first, and two right answers in later games retire them.
#include "ProgramRoad.h"

#include "Cp1250.h"
#include "ItemDraw.h"
#include "OpenMistakes.h"
#include "Os.h"
#include "PupilName.h"
#include "TestInstall.h"
#include "USpravne.h"
#include "UTabulka.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <thread>

using namespace tk::test;

namespace {

struct Mistakes : road::Road {
    static std::set<std::string> Statements() {
        std::set<std::string> shown;
        for (int row = 1; row <= wndSpravne->RowCount; ++row)
            shown.insert(wndSpravne->Items[row - 1].Statement);
        return shown;
    }
    // Answers every row right: its answer picture pressed once (true) or
    // twice (false).
    static void AnswerAllRight() {
        for (int row = 1; row <= wndSpravne->RowCount; ++row) {
            road::PressOn(Layout::Spravne::Answer(row));
            if (!wndSpravne->Items[row - 1].IsTrue) road::PressOn(Layout::Spravne::Answer(row));
        }
    }
    // Evaluates the set, goes on to the table and back to the setup screen.
    static void Finish() {
        Evaluate();
        Continue();
        ASSERT_TRUE(wndTabulka->Visible());
        Back();
        ASSERT_TRUE(wndSetup->Visible());
    }
    static std::vector<TColor> Pixels(const Box& box) {
        std::vector<TColor> pixels;
        for (int y = box.Top; y < box.Top + box.Height; ++y)
            for (int x = box.Left; x < box.Left + box.Width; ++x)
                pixels.push_back(Pixel(x, y));
        return pixels;
    }
};

} // namespace

TEST_F(Mistakes, FiveLeftUnansweredComeBackUntilAnsweredRightInTwoGames) {
    const Box control = Layout::Setup::pnlChyby;
    ChooseTopic(4, 2);
    Kind(gkSpravne);
    Count(5);
    Name("Zuzana Chybová");
    EXPECT_FALSE(wndSetup->imgChyby->Visible()) << "no mistakes yet";
    const std::vector<TColor> before = Pixels(control);

    Continue();
    ASSERT_TRUE(wndSpravne->Visible());
    const std::set<std::string> missed = Statements();
    Finish(); // nothing answered: all five wrong
    ASSERT_TRUE(wndSetup->imgChyby->Visible());
    EXPECT_EQ(wndSetup->ChybyCaption(), "Najprv moje chyby (5)");
    EXPECT_FALSE(road::LastLoggedGame().Game.Mistakes);

    // Another name is looked up once its text has settled.
    road::ClickOn(Layout::Setup::edJmeno);
    Key(VK_END);
    Type("x");
    Advance(100);
    EXPECT_TRUE(wndSetup->imgChyby->Visible()) << "not at every key";
    Advance(300);
    EXPECT_FALSE(wndSetup->imgChyby->Visible()) << "Zuzana Chybováx has none";
    Key(VK_BACK);
    Advance(400);
    ASSERT_TRUE(wndSetup->imgChyby->Visible());
    EXPECT_EQ(wndSetup->ChybyCaption(), "Najprv moje chyby (5)");

    // Off and on again: the tick in the check box comes and goes, the face
    // turns from gold to cream.
    const int tickX = control.Left + 11, tickY = control.Top + 13;
    const int faceX = control.Left + control.Width - 10, faceY = control.CenterY();
    EXPECT_NE(Pixel(tickX, tickY), clWhite) << "ticked when on";
    EXPECT_LT(GetBValue(Pixel(faceX, faceY)), 200) << "gold when on";
    road::ClickOn(control);
    EXPECT_FALSE(wndSetup->ChybyOn);
    EXPECT_EQ(Pixel(tickX, tickY), clWhite) << "an empty box when off";
    EXPECT_GT(GetBValue(Pixel(faceX, faceY)), 200) << "cream when off";
    road::ClickOn(control);
    EXPECT_TRUE(wndSetup->ChybyOn);
    // Lighter under the mouse.
    const TColor hovered = Pixel(faceX, faceY);
    Move(Layout::Setup::edJmeno.CenterX(), Layout::Setup::edJmeno.CenterY());
    EXPECT_GT(GetBValue(hovered), GetBValue(Pixel(faceX, faceY))) << "lit while hovered";

    for (int game = 1; game <= 2; ++game) {
        Continue();
        ASSERT_TRUE(wndSpravne->Visible());
        EXPECT_EQ(Statements(), missed) << "game " << game;
        AnswerAllRight();
        Finish();
        EXPECT_TRUE(road::LastLoggedGame().Game.Mistakes) << game;
        EXPECT_EQ(road::LastLoggedGame().Game.Right, 5) << game;
        if (game == 1) {
            EXPECT_EQ(wndSetup->ChybyCaption(), "Najprv moje chyby (5)")
                << "one right game is not enough";
        }
    }
    EXPECT_FALSE(wndSetup->imgChyby->Visible());
    EXPECT_EQ(Pixels(control), before) << "the screen is as it was";

    // With the control off, a game is an ordinary one.
    Continue();
    Evaluate();
    Continue();
    Back();
    road::ClickOn(control);
    EXPECT_FALSE(wndSetup->ChybyOn);
    Continue();
    EXPECT_TRUE(DrawFirst.empty());
    Finish();
    EXPECT_FALSE(road::LastLoggedGame().Game.Mistakes);
    Back();
}

namespace {

std::string Cp1250Name(const char* utf8) {
    return *Utf8ToCp1250(utf8);
}

// The calls a stand-in print library got, one line each, while CdDir is a
// folder that holds it as the program's print library.
struct FakePrintLibrary {
    TTempDir cd;
    std::string log = cd.Path() + "/calls";
    FakePrintLibrary() {
        std::filesystem::copy_file(FAKE_KRESTA, cd.Path() + "/Kresta.dll");
        ::setenv("ORVALDA_FAKE_PRINT_LOG", log.c_str(), 1);
    }
    ~FakePrintLibrary() { ::unsetenv("ORVALDA_FAKE_PRINT_LOG"); }
    // Prints with the library in place and gives its calls.
    std::vector<std::string> Print() {
        std::filesystem::remove(log);
        const std::string assets = CdDir;
        CdDir = cd.Path() + "/";
        road::Road::Print();
        CdDir = assets;
        std::vector<std::string> calls;
        std::ifstream in(log);
        for (std::string line; std::getline(in, line);)
            calls.push_back(line);
        return calls;
    }
};

} // namespace

// The worksheet follows the switch as the screen shows it: the library is
// told to put the pupil's mistakes first only while the switch is shown and
// on, and before the sheet is asked for.
TEST_F(Mistakes, PrintTellsTheLibraryTheSwitchAsShown) {
    FakePrintLibrary library;
    ChooseTopic(4, 2);
    Kind(gkSpravne);
    Count(5);
    Name("Tlač Chybová");
    const std::string sheet = "Spr " + Cp1250Name("Tlač Chybová") + " 4-2 5";
    EXPECT_EQ(library.Print(), (std::vector<std::string>{"Chyby 0", sheet})) << "no mistakes";

    Continue();
    Finish(); // five wrong
    ASSERT_TRUE(wndSetup->imgChyby->Visible());
    EXPECT_EQ(library.Print(), (std::vector<std::string>{"Chyby 1", sheet})) << "on";
    road::ClickOn(Layout::Setup::pnlChyby);
    EXPECT_EQ(library.Print(), (std::vector<std::string>{"Chyby 0", sheet})) << "off";
    road::ClickOn(Layout::Setup::pnlChyby);

    // A name typed just now is looked up before the sheet is asked for.
    road::ClickOn(Layout::Setup::edJmeno);
    Key(VK_END);
    Type("x");
    EXPECT_EQ(library.Print(), (std::vector<std::string>{
                                   "Chyby 0", "Spr " + Cp1250Name("Tlač Chybováx") + " 4-2 5"}))
        << "another pupil, none";
    Key(VK_BACK);
    EXPECT_EQ(library.Print(), (std::vector<std::string>{"Chyby 1", sheet}));
    Back();
}

// A log too long to index on the screen's path: the screen does not wait for
// it. The control is not shown while the index is brought up to date in the
// background, and appears once it is ready.
TEST_F(Mistakes, ALongLogIsIndexedInTheBackgroundAndTheControlFollows) {
    const std::string pupil = "Dlhý Záznam";
    auto section = FindSection(SprData, 4, 2);
    ASSERT_TRUE(section);
    const std::vector<BankItem> items = BankItems(*section, 'r');
    ASSERT_GE(items.size(), 3u);

    // One game of hers with three wrong answers, then others' games past the
    // screen's limit.
    std::string games = std::string(kGamesLogHeader) + "\r\n";
    std::string answers = std::string(kAnswersLogHeader) + "\r\n";
    GameRow hers;
    hers.Game = NewGameId();
    hers.Time = "2026-03-05T09:41:07+01:00";
    hers.Name = pupil;
    hers.Pupil = FoldName(pupil);
    hers.Topic = "4-2";
    hers.Kind = 'r';
    hers.Count = hers.Wrong = 3;
    hers.Grade = 5;
    games += GameRowLine(hers);
    for (size_t i = 0; i < 3; ++i)
        answers += AnswerRowLine({hers.Game, items[i].Key, "Výrok", false, ""});
    const std::string other = NewGameId();
    const std::string filler =
        AnswerRowLine({other, items[0].Key, std::string(200, 'x'), true, "áno"});
    while (answers.size() <= kAtOnceBytes)
        answers += filler;
    TTempDir data;
    ASSERT_FALSE(os::WriteFileAtomic(data.Path() + "/" + kGamesLogName, games));
    ASSERT_FALSE(os::WriteFileAtomic(data.Path() + "/" + kAnswersLogName, answers));
    struct DataDir {
        std::string before = HdDir;
        ~DataDir() { HdDir = before; }
    } restored;
    HdDir = data.Path() + "/";

    ChooseTopic(4, 2);
    Kind(gkSpravne);
    Count(5);
    Name(pupil);
    Advance(300); // the name settles
    EXPECT_FALSE(wndSetup->imgChyby->Visible()) << "not before the index is ready";
    EXPECT_TRUE(wndSetup->WaitsForMistakes());
    for (int i = 0; i < 2000 && wndSetup->WaitsForMistakes(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        Advance(50);
    }
    EXPECT_FALSE(wndSetup->WaitsForMistakes());
    ASSERT_TRUE(wndSetup->imgChyby->Visible());
    EXPECT_EQ(wndSetup->ChybyCaption(), "Najprv moje chyby (3)");
    Back();
}
