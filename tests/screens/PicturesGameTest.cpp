// The picture tasks and their photo dialog on a fresh installation, with a
// question bank and photographs of the test's own: the build's asset tree is
// mirrored by links into a private one whose bmp\foto\ holds the fixtures.
#include "ProgramRoad.h"

#include "Cp1250.h"
#include "Os.h"
#include "Platform.h"
#include "Selection.h"
#include "UFoto.h"
#include "UObrazky.h"
#include "UTabulka.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>

namespace fs = std::filesystem;
using namespace tk::test;

namespace {

// Plays the picture tasks as a pupil would, with clicks at layout positions, and checks the rows,
// the photo dialog, the counts, the results table and the logs. Bank builds the questions and
// PrivateAssets the photographs; SetUp puts them in place of the global ObrData and CdDir, and
// TearDown restores both. A test starts a game, answers rows through the dialog, then evaluates
// and continues, in that order. Pictures are judged by pixels, sequences by elapsed ticks, sounds
// by the shared log, and errors by the messages the exception hook gathers in failures.
const TColor kBigColor = RGB(200, 40, 40);   // big.jpg, 494 x 336
const TColor kSmallColor = RGB(40, 60, 200); // small.jpg, 200 x 100

// JPEG does not keep colours exactly, so each channel may be off by up to 4: a red of 196 still
// matches 200, and 195 does not.
bool Near(TColor a, TColor b) {
    auto close = [](int x, int y) { return std::abs(x - y) <= 4; };
    return close(GetRValue(a), GetRValue(b)) && close(GetGValue(a), GetGValue(b)) &&
           close(GetBValue(a), GetBValue(b));
}

std::string Lower(std::string s) {
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The build's asset tree seen through links, with photographs of our own.
struct PrivateAssets {
    TTempDir root;
    std::string cd;
    std::string foto;

    PrivateAssets() {
        // Returns the root of the linked tree and fills in foto, the photograph folder. The path
        // in foto ends with a separator, since file names are appended to it directly.
        cd = LinkedAssetsWithOwnPhotos(root, foto);
        const std::string fixtures = std::string(ORVALDA_TEST_FIXTURES) + "/foto/";
        for (const char* name : {"big.jpg", "small.jpg", "detail.jpg"})
            fs::copy_file(fixtures + name, foto + name);
        // Pictures where a name with a path in it would reach: below the
        // folder and just outside it.
        fs::create_directories(foto + "sub");
        fs::copy_file(fixtures + "big.jpg", foto + "sub/big.jpg");
        // The first parent_path takes off just the trailing separator and the second the folder's
        // own name, so the file lands beside the photograph folder, where ..\outside.jpg would
        // lead.
        fs::copy_file(fixtures + "big.jpg",
                      fs::path(foto).parent_path().parent_path() / "outside.jpg");
        // The unnamed stream closes at the end of the statement, so the text is on disk before a
        // test opens the file.
        std::ofstream(foto + "broken.jpg") << "this is not a picture";
    }
};

// The result is dereferenced without a check, so the text must be one that Windows-1250 can hold.
std::string W(const std::string& utf8) {
    return *Utf8ToCp1250(utf8);
}

// One five-line group of a section (UTF-8 in, Windows-1250 in the bank).
void AddGroup(LineList& bank, const std::string& question, const std::string& photo) {
    // The right option is the first of the three in the bank. A game may show it elsewhere, so
    // tests find it through Item(row).Correct. The photograph's name goes in unconverted and is
    // kept to plain ASCII.
    for (const std::string& line :
         {question, question + " – správne", question + " - zle A", question + " - zle B"})
        bank.push_back(W(line));
    bank.push_back(photo);
}

// A question just under `pixels` wide in the font of the row labels.
std::string QuestionOfWidth(const std::string& start, int pixels) {
    TFont font;
    // Must agree with the font of the row labels, or the widths asked for in Bank say nothing
    // about what fits a row.
    font.Height = -16;
    std::string q = start;
    // Adds words while the next one still fits. The result is at most `pixels` wide and one more
    // word would exceed it; a start that is already too wide comes back unchanged.
    while (tk::TextWidth(font, W(q + " slovo")) <= pixels)
        q += " slovo";
    return q;
}

struct PicturesRoad : road::Road {
    static PrivateAssets& Assets() {
        // Built at the first use and shared by the tests that follow in the same process, so a
        // test must leave the files as they are.
        static PrivateAssets assets;
        return assets;
    }

    LineList savedBank;
    std::string savedCd;
    TExceptionEvent savedHook;
    std::vector<std::string> failures;

    // [2-1]: sixteen groups; [2-2]: five, one question too wide for its row,
    // one that fits; [2-3]: ten groups whose photographs cannot be shown or
    // are named by more than a plain file name.
    static LineList Bank() {
        LineList bank{"[2-1]"};
        const char* photos[] = {"big.jpg", "small.jpg", "detail.jpg", "BIG.JPG"};
        // The index g % 4 runs 1, 2, 3, 0, so group 1 has small.jpg, group 3 BIG.JPG and group 4
        // big.jpg, and each name comes four times. Sixteen groups are enough for a game of fifteen
        // without a repeat.
        for (int g = 1; g <= 16; ++g)
            AddGroup(bank, "Otázka " + std::to_string(g), photos[g % 4]);
        bank.push_back("[2-2]");
        // The two widths must lie on either side of the row label's width: 700 has to overflow it
        // and 500 has to fit. With five groups in the section, a game of five draws them all, so
        // both long questions are in the set.
        AddGroup(bank, QuestionOfWidth("Dlhá otázka", 700), "big.jpg");
        AddGroup(bank, QuestionOfWidth("Stredná otázka", 500), "small.jpg");
        AddGroup(bank, "Krátka 1", "big.jpg");
        AddGroup(bank, "Krátka 2", "small.jpg");
        AddGroup(bank, "Krátka 3", "detail.jpg");
        // Ten groups for a game of ten, so each bad name gets its row whatever the order of
        // drawing.
        bank.push_back("[2-3]");
        AddGroup(bank, "Chýba", "missing.jpg");
        AddGroup(bank, "Nie je JPEG", "broken.jpg");
        AddGroup(bank, "Mimo priečinka", "..\\outside.jpg");
        AddGroup(bank, "Rodič", "..");
        AddGroup(bank, "Absolútna", "/etc/passwd");
        // This file does exist below the folder, as does the one named in the last group, so a
        // failure there comes from the path in the name and not from a missing picture.
        AddGroup(bank, "Podpriečinok", "sub\\big.jpg");
        AddGroup(bank, "Podpriečinok 2", "sub/big.jpg");
        AddGroup(bank, "Bodka", ".");
        AddGroup(bank, "Prázdna", "");
        AddGroup(bank, "Tu", "./big.jpg");
        return bank;
    }

    void SetUp() override {
        // The base goes first, so the values saved below are the ones it leaves behind and the
        // test's own bank and folder are not overwritten by it.
        road::Road::SetUp();
        savedBank = ObrData;
        savedCd = CdDir;
        savedHook = Application->OnException;
        CdDir = Assets().cd;
        ObrData = Bank();
        // Keeps the text of an exception that reaches the application, so a test can count the
        // errors and read them.
        Application->OnException = [this](TObject*, const std::exception& e) {
            failures.push_back(e.what());
        };
        SoundLog().clear();
    }
    void TearDown() override {
        ObrData = savedBank;
        CdDir = savedCd;
        Application->OnException = savedHook;
        // A test that stops at a failed ASSERT may leave the dialog open, and the next test needs
        // it closed.
        wndFoto->Hide();
    }

    static std::vector<std::string>& SoundLog() { return tk::SoundLog(); }

    // Rows are numbered from 1 and options from 0 in these helpers, as in the layout functions
    // they call.
    static void OpenRow(int row) { road::ClickOn(Layout::Obrazky::Label(row)); }
    static void OpenRowByMarker(int row) { road::ClickOn(Layout::Obrazky::Answer(row)); }
    static void PressIcon(int row) { road::PressOn(Layout::Obrazky::Marker(row)); }
    static void Choose(int option) { road::ClickOn(Layout::Foto::Moznost(option)); }
    static void ChooseByFlag(int option) { road::ClickOn(Layout::Foto::Flag(option)); }
    static void LeaveDialog() { road::ClickOn(Layout::Frame::Pokr); }

    // Gives a reference into the live set, so a test can also change an item before its row is
    // opened.
    static TOtazkaObrazky& Item(int row) { return wndObrazky->Item(row); }
    // The option after the right one, wrapping round: 0 gives 1 and 2 gives 0, so it is never the
    // right one.
    static int Wrong(int row) { return (Item(row).Correct + 1) % 3; }
    // Answers a row through the dialog, right or wrong.
    static void Answer(int row, bool right) {
        // The choice has to come before leaving, because continue is disabled until there is one.
        // A failed ASSERT returns from this helper alone and the calling test runs on.
        OpenRow(row);
        ASSERT_TRUE(wndFoto->Visible());
        Choose(right ? Item(row).Correct : Wrong(row));
        LeaveDialog();
        ASSERT_FALSE(wndFoto->Visible());
    }
    // The first row of the set whose photograph is `photo`.
    static int RowWithPhoto(const std::string& photo) {
        // The row's file name is lowered before comparing, so `photo` must be given in lower case,
        // and BIG.JPG is found as big.jpg. Rows start at 1, which leaves 0 free to mean that no
        // row has it; callers check for that.
        for (int row = 1; row <= wndObrazky->RowCount; ++row)
            if (Lower(Item(row).PhotoFile) == photo) return row;
        return 0;
    }
    // Null when no marker is shown beside the option.
    static const TBitmap* FlagPicture(int option) {
        return wndFoto->Flags[static_cast<size_t>(option)]->Picture->Graphic();
    }
    // Whether a marker shows the given mark (compared pixel by pixel).
    static bool Shows(const TBitmap* shown, TBitmap* mark) {
        // No picture, or one of another size, is no match. Checking the size first also keeps the
        // loops inside both bitmaps.
        if (!shown || shown->Width() != mark->Width() || shown->Height() != mark->Height())
            return false;
        // Canvas is not available on a const bitmap; the pixels are just read.
        auto* s = const_cast<TBitmap*>(shown);
        for (int y = 0; y < mark->Height(); ++y)
            for (int x = 0; x < mark->Width(); ++x)
                if (s->Canvas()->Pixel(x, y) != mark->Canvas()->Pixel(x, y)) return false;
        return true;
    }
    static bool RowMarked(int row) {
        return Shows(wndObrazky->Rows[static_cast<size_t>(row - 1)].Odp->Picture->Graphic(),
                     wndObrazky->SelMark.get());
    }
    static int ClickSounds() {
        // Counts from the last time the log was cleared, so tests clear it right before the action
        // they measure.
        return static_cast<int>(std::count(SoundLog().begin(), SoundLog().end(), ClickSoundFile));
    }
};

} // namespace

TEST_F(PicturesRoad, OpeningARowShowsItsQuestionOptionsAndPhotographAndWaitsForAChoice) {
    StartGame(2, 1, gkObrazky, 10, "Eva");
    ASSERT_TRUE(wndObrazky->Visible());
    EXPECT_EQ(wndObrazky->RowCount, 10);
    // With ten items all the rows are in use and there is nothing to cover.
    EXPECT_FALSE(wndObrazky->zakryti->Visible());
    const int row = RowWithPhoto("big.jpg");
    ASSERT_NE(row, 0);
    SoundLog().clear();
    OpenRow(row);
    ASSERT_TRUE(wndFoto->Visible());
    EXPECT_EQ(wndObrazky->CurrentRow, row);
    EXPECT_EQ(ClickSounds(), 1);
    EXPECT_EQ(wndFoto->Otazka->Caption(), Item(row).Question);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(wndFoto->OptionLabels[k]->Caption(), Item(row).Options[k]);
        EXPECT_EQ(wndFoto->OptionLabels[k]->Font.Height, -16) << "short options keep 16 pixels";
        EXPECT_EQ(FlagPicture(k), nullptr);
    }
    EXPECT_EQ(Item(row).Options[Item(row).Correct], Item(row).Question + W(" – správne"));
    // The photograph at its own size with its corner at 73, 71.
    EXPECT_TRUE(Near(Pixel(73, 71), kBigColor));
    // The picture is 494 x 336, so its last pixel is at 73 + 493 = 566 and 71 + 335 = 406. The two
    // checks that follow look one pixel outside each corner.
    EXPECT_TRUE(Near(Pixel(73 + 493, 71 + 335), kBigColor));
    EXPECT_FALSE(Near(Pixel(72, 70), kBigColor));
    EXPECT_FALSE(Near(Pixel(73 + 494, 71 + 336), kBigColor));
    EXPECT_TRUE(RowMarked(row)) << "the row is marked as soon as the dialog is shown";

    // No way out without a choice.
    EXPECT_FALSE(wndFoto->Pokr->Enabled());
    LeaveDialog();
    EXPECT_TRUE(wndFoto->Visible());
    // 255 stands for no choice yet; the options are 0 to 2.
    EXPECT_EQ(Item(row).Choice, 255);

    // The first choice offers continue with its appearing sequence.
    uint32_t before = Ticks();
    Choose(Wrong(row));
    // The sequence runs inside the click, so at least 460 ticks pass before Choose returns. The
    // later checks allow fewer than 20, which leaves a wide gap between a sequence played and
    // none.
    EXPECT_GE(Ticks() - before, 23u * 20u);
    EXPECT_EQ(Item(row).Choice, Wrong(row));
    EXPECT_TRUE(Shows(FlagPicture(Wrong(row)), wndFoto->SelMark.get()));
    EXPECT_TRUE(wndFoto->Pokr->Enabled());
    EXPECT_TRUE(wndFoto->Answered);

    // Changing the choice moves the marker and plays no second sequence;
    // the marker beside an option takes a click as its label does.
    before = Ticks();
    ChooseByFlag(Item(row).Correct);
    EXPECT_LT(Ticks() - before, 20u);
    EXPECT_EQ(Item(row).Choice, Item(row).Correct);
    EXPECT_EQ(FlagPicture(Wrong(row)), nullptr);
    EXPECT_TRUE(Shows(FlagPicture(Item(row).Correct), wndFoto->SelMark.get()));

    LeaveDialog();
    EXPECT_FALSE(wndFoto->Visible());
    EXPECT_TRUE(wndObrazky->Visible());

    // Opened again, the row shows its choice and continue at once.
    before = Ticks();
    // Opened through the answer picture this time, which has to work as the label does.
    OpenRowByMarker(row);
    ASSERT_TRUE(wndFoto->Visible());
    EXPECT_LT(Ticks() - before, 20u);
    EXPECT_TRUE(Shows(FlagPicture(Item(row).Correct), wndFoto->SelMark.get()));
    EXPECT_TRUE(wndFoto->Pokr->Enabled());
    EXPECT_NE(wndFoto->Pokr->Picture->Graphic(), nullptr);
    before = Ticks();
    Choose(Wrong(row));
    EXPECT_LT(Ticks() - before, 20u) << "a row answered before plays no sequence";
    LeaveDialog();
    EXPECT_EQ(Item(row).Choice, Wrong(row));
    Back();
}

TEST_F(PicturesRoad, ASmallerPhotographLeavesTheRestOfTheOneBeforeInThePicture) {
    StartGame(2, 1, gkObrazky, 10, "Eva");
    const int big = RowWithPhoto("big.jpg"), small = RowWithPhoto("small.jpg");
    ASSERT_NE(big, 0);
    ASSERT_NE(small, 0);
    // The larger photograph must be shown first, since its remains are what the pixels below look
    // for.
    Answer(big, true);
    OpenRow(small);
    ASSERT_TRUE(wndFoto->Visible());
    EXPECT_TRUE(Near(Pixel(73, 71), kSmallColor));
    EXPECT_TRUE(Near(Pixel(73 + 199, 71 + 99), kSmallColor));
    // The small picture is 200 x 100 and ends at 73 + 199 across and 71 + 99 down. One pixel
    // further in either direction still belongs to the big one.
    EXPECT_TRUE(Near(Pixel(73 + 200, 71 + 99), kBigColor));
    EXPECT_TRUE(Near(Pixel(73 + 199, 71 + 100), kBigColor));
    EXPECT_TRUE(Near(Pixel(73 + 493, 71 + 335), kBigColor));
    Choose(0);
    LeaveDialog();
    Back();
}

TEST_F(PicturesRoad, EvaluationMarksRowsAndAWrongIconShowsTheSolution) {
    StartGame(2, 1, gkObrazky, 10, "Eva");
    Answer(1, true);
    Answer(2, false);
    // Row 3 is never opened.
    SoundLog().clear();
    Evaluate();
    EXPECT_TRUE(wndObrazky->Evaluated);
    EXPECT_EQ(RightCount, 1);
    // One wrong answer and eight rows without any make nine.
    EXPECT_EQ(WrongCount, 9) << "rows never opened count as wrong";
    EXPECT_EQ(ClickSounds(), 0) << "the evaluation button plays no click sound";
    EXPECT_EQ(wndObrazky->Vyhodn[0]->Cursor, crArrow1);
    // The hand and the hint mark an icon that can be pressed, which after the evaluation is that
    // of a wrong row.
    EXPECT_EQ(wndObrazky->Vyhodn[1]->Cursor, crHand2);
    EXPECT_TRUE(wndObrazky->Vyhodn[1]->ShowHint);
    EXPECT_EQ(wndObrazky->Vyhodn[1]->Hint, EvalHint);
    EXPECT_TRUE(wndObrazky->Pokr->Enabled());

    // Rows no longer open the dialog; a right row's icon does nothing.
    OpenRow(3);
    EXPECT_FALSE(wndFoto->Visible());
    PressIcon(1);
    EXPECT_FALSE(wndFoto->Visible());

    // A wrong choice: the right option and the wrong choice are marked.
    SoundLog().clear();
    PressIcon(2);
    ASSERT_TRUE(wndFoto->Visible());
    EXPECT_FALSE(wndObrazky->Vyhodn[1]->ShowHint) << "pressing the icon removes the hint";
    EXPECT_EQ(ClickSounds(), 1);
    EXPECT_EQ(wndObrazky->CurrentRow, 2);
    EXPECT_TRUE(Shows(FlagPicture(Item(2).Correct), wndFoto->OkMark.get()));
    EXPECT_TRUE(Shows(FlagPicture(Wrong(2)), wndFoto->KoMark.get()));
    // The option numbers add up to 3, so taking away the right one and the wrong one leaves the
    // third: with 2 right and 0 chosen it is 1, and it stays unmarked.
    EXPECT_EQ(FlagPicture(3 - Item(2).Correct - Wrong(2)), nullptr);
    EXPECT_TRUE(wndFoto->Pokr->Enabled());
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(wndFoto->OptionLabels[k]->Cursor, crArrow1);
    // The click lands on the right option, so a dialog that still took answers would change the
    // stored choice.
    Choose(Item(2).Correct);
    EXPECT_EQ(Item(2).Choice, Wrong(2)) << "nothing can be changed in review";
    LeaveDialog();
    EXPECT_FALSE(wndFoto->Visible());

    // No choice at all: only the right option is marked.
    PressIcon(3);
    ASSERT_TRUE(wndFoto->Visible());
    for (int k = 0; k < 3; ++k) {
        if (k == Item(3).Correct)
            EXPECT_TRUE(Shows(FlagPicture(k), wndFoto->OkMark.get()));
        else
            EXPECT_EQ(FlagPicture(k), nullptr);
    }
    LeaveDialog();

    // The hint comes back when the mouse enters the icon again.
    Move(0, 0);
    // The pointer was first moved to the corner, so this move is a new entry to the icon.
    Move(Layout::Obrazky::Marker(2).CenterX(), Layout::Obrazky::Marker(2).CenterY());
    EXPECT_TRUE(wndObrazky->Vyhodn[1]->ShowHint);

    // New items and evaluation are refused now.
    const std::string question = Item(1).Question;
    NewItems();
    Evaluate();
    EXPECT_EQ(Item(1).Question, question);
    // A second evaluation that counted again would make the sum 20.
    EXPECT_EQ(RightCount + WrongCount, 10);
    Back();
}

TEST_F(PicturesRoad, NewItemsBeforeTheEvaluationReplaceTheRowsAndTheirMarks) {
    StartGame(2, 1, gkObrazky, 10, "Eva");
    Answer(4, true);
    // Makes sure there is a mark to lose before the new items are asked for.
    ASSERT_TRUE(RowMarked(4));
    std::vector<std::string> before;
    for (int row = 1; row <= 10; ++row)
        before.push_back(Item(row).Question);
    NewItems();
    std::vector<std::string> after;
    for (int row = 1; row <= 10; ++row) {
        after.push_back(Item(row).Question);
        EXPECT_EQ(Item(row).Choice, 255);
        EXPECT_FALSE(RowMarked(row)) << row;
    }
    EXPECT_NE(before, after);
    Back();
}

TEST_F(PicturesRoad, FifteenItemsAreTenRowsThenFiveUnderTheCoverAndEndInTheTable) {
    StartGame(2, 1, gkObrazky, 15, "Ján");
    ASSERT_TRUE(wndObrazky->Visible());
    EXPECT_EQ(wndObrazky->RowCount, 10);
    // ExampleCount is what remains after the rows on the screen: 15 - 10 = 5, and 0 once the
    // second set is up.
    EXPECT_EQ(ExampleCount, 5);
    std::set<std::string> asked;
    std::vector<std::string> chosen; // the options picked, as the log must have them
    for (int row = 1; row <= 10; ++row) {
        asked.insert(Item(row).Question);
        Answer(row, row <= 7);
        // The text is noted now, because the next set replaces the items and their options.
        chosen.push_back(Item(row).Options[Item(row).Choice]);
    }
    Evaluate();
    EXPECT_EQ(RightCount, 7);
    EXPECT_EQ(WrongCount, 3);
    Continue();
    EXPECT_EQ(wndObrazky->RowCount, 5);
    EXPECT_EQ(ExampleCount, 0);
    EXPECT_TRUE(wndObrazky->zakryti->Visible());
    EXPECT_FALSE(wndObrazky->Evaluated);
    for (int row = 1; row <= 10; ++row) {
        EXPECT_EQ(wndObrazky->Vyhodn[row - 1]->Picture->Graphic(), nullptr) << row;
        EXPECT_FALSE(RowMarked(row)) << row;
    }
    for (int row = 1; row <= 5; ++row)
        EXPECT_TRUE(asked.insert(Item(row).Question).second) << "drawn twice: " << row;
    // The covered rows take no clicks.
    OpenRow(7);
    // The second set fills rows 1 to 5, so row 7 lies under the cover.
    EXPECT_FALSE(wndFoto->Visible());
    for (int row = 1; row <= 5; ++row) {
        Answer(row, row <= 4);
        chosen.push_back(Item(row).Options[Item(row).Choice]);
    }
    Evaluate();
    // The counts run on from the first set: 7 + 4 = 11 right and 3 + 1 = 4 wrong.
    EXPECT_EQ(RightCount, 11);
    EXPECT_EQ(WrongCount, 4);
    Continue();
    ASSERT_TRUE(wndTabulka->Visible());
    EXPECT_FALSE(wndObrazky->Visible());
    EXPECT_EQ(wndTabulka->ReturnScreen, rsSetup);
    EXPECT_EQ(wndTabulka->LabelRows[0].OK->Caption(), "11");
    EXPECT_EQ(wndTabulka->LabelRows[0].KO->Caption(), "4");
    Back();
    EXPECT_NE(std::find(TabData.begin(), TabData.end(), "[2-1-o]"), TabData.end());
    auto report = os::ReadWholeFile(HdDir + "Vysledky.dat");
    ASSERT_TRUE(report);
    EXPECT_NE(report->find(W(" - Obrázky\r\n")), std::string::npos);
    const road::LoggedGame logged = road::LastLoggedGame();
    EXPECT_EQ(logged.Game.Kind, 'o');
    ASSERT_EQ(logged.Answers.size(), 15u);
    for (size_t i = 0; i < 15; ++i) {
        const AnswerRow& a = logged.Answers[i];
        // The 5 is the number of bank lines in one group, so the logged key is looked up among
        // whole groups.
        EXPECT_TRUE(road::KeyOfBankRecord(a.Item, ObrData, 5)) << a.Text;
        // The log is in UTF-8 while the questions were gathered in Windows-1250, so one side is
        // converted before comparing.
        EXPECT_TRUE(asked.count(*Utf8ToCp1250(a.Text))) << a.Text;
        // Entries 0 to 6 are the right ones of the first set and 10 to 13 those of the second; 7
        // to 9 and 14 are wrong.
        EXPECT_EQ(a.Right, i < 7 || (i >= 10 && i < 14)) << i;
        EXPECT_EQ(a.Answer, Cp1250ToUtf8(chosen[i])) << i;
    }
}

TEST_F(PicturesRoad, FiveItemsAreOneSetUnderTheCoverAndLongQuestionsAreShortened) {
    StartGame(2, 2, gkObrazky, 5, "Eva");
    ASSERT_TRUE(wndObrazky->Visible());
    EXPECT_EQ(wndObrazky->RowCount, 5);
    EXPECT_TRUE(wndObrazky->zakryti->Visible());
    // The cover takes the colour of the background just left of its top corner, so it blends in
    // with the picture around it.
    EXPECT_EQ(wndObrazky->zakryti->Color, wndObrazky->Pozadi->Picture->Bitmap()->Canvas()->Pixel(
                                              Layout::Cover.Left - 1, Layout::Cover.Top));
    int shortened = 0, whole = 0;
    for (int row = 1; row <= 5; ++row) {
        TLabel* label = wndObrazky->Rows[row - 1].lbOt;
        const std::string& q = Item(row).Question;
        EXPECT_LE(tk::TextWidth(label->Font, label->Caption()), label->Width()) << row;
        if (tk::TextWidth(label->Font, q) > label->Width()) {
            ++shortened;
            ASSERT_GT(label->Caption().size(), 3u);
            EXPECT_EQ(label->Caption().substr(label->Caption().size() - 3), "...");
            const std::string body = label->Caption().substr(0, label->Caption().size() - 3);
            EXPECT_EQ(q.compare(0, body.size(), body), 0)
                << "the shortened text begins the question";
            // Spaces after the cut are skipped, since a space alone would not show whether more
            // text fits. If the next letter with the dots still fitted, the text was cut too
            // early.
            const size_t next = q.find_first_not_of(' ', body.size());
            ASSERT_NE(next, std::string::npos);
            EXPECT_GT(tk::TextWidth(label->Font, q.substr(0, next + 1) + "..."), label->Width())
                << "no more of the question would fit";
            EXPECT_TRUE(label->ShowHint);
            EXPECT_EQ(label->Hint, q);
        } else {
            ++whole;
            EXPECT_EQ(label->Caption(), q);
            EXPECT_FALSE(label->ShowHint);
        }
    }
    EXPECT_EQ(shortened, 1);
    EXPECT_EQ(whole, 4);
    // The dialog shows the whole question, wrapped.
    for (int row = 1; row <= 5; ++row) {
        // The order of drawing is not fixed, so the long question is searched for. The prefix is
        // plain ASCII and needs no conversion.
        if (!Item(row).Question.starts_with("Dlh")) continue;
        OpenRow(row);
        ASSERT_TRUE(wndFoto->Visible());
        EXPECT_EQ(wndFoto->Otazka->Caption(), Item(row).Question);
        EXPECT_GE(wndFoto->Otazka->Lines().size(), 2u);
        Choose(0);
        LeaveDialog();
    }
    Back();
}

TEST_F(PicturesRoad, AnOptionTooWideIsShrunkAndTheNextOpeningStartsAgainAt16Pixels) {
    StartGame(2, 1, gkObrazky, 10, "Eva");
    // Changed in the live item before the row is opened, because the dialog takes its option texts
    // from there.
    Item(1).Options[1] = W("Veľmi dlhá odpoveď, ktorá sa nezmestí");
    OpenRow(1);
    TLabel* option = wndFoto->OptionLabels[1];
    // The height is negative, so its magnitude is the size in pixels and taking 1 away makes the
    // letters larger: -12 becomes -13. The check below uses this to show that one size up would no
    // longer fit.
    EXPECT_LT(-option->Font.Height, 16);
    EXPECT_LE(tk::TextWidth(option->Font, option->Caption()), option->Width());
    TFont larger = option->Font;
    larger.Height -= 1;
    EXPECT_GT(tk::TextWidth(larger, option->Caption()), option->Width())
        << "the largest height at which it fits";
    Choose(0);
    LeaveDialog();
    OpenRow(2);
    for (TLabel* label : wndFoto->OptionLabels)
        EXPECT_EQ(label->Font.Height, -16);
    Choose(0);
    LeaveDialog();
    Back();
}

TEST_F(PicturesRoad, APhotographThatCannotBeShownIsAFatalFileErrorAndNoNameLeavesTheFolder) {
    StartGame(2, 3, gkObrazky, 10, "Eva");
    ASSERT_TRUE(wndObrazky->Visible());
    for (int row = 1; row <= 10; ++row) {
        failures.clear();
        OpenRow(row);
        // Exactly one error per opening; the list was emptied first, so an error from the row
        // before cannot stand for this one.
        ASSERT_EQ(failures.size(), 1u) << Item(row).PhotoFile;
        // Finding the text at position 0 means that the message begins with it, whatever follows.
        EXPECT_EQ(failures[0].rfind("Cannot open file", 0), 0u) << failures[0];
        EXPECT_FALSE(wndFoto->Visible()) << Item(row).PhotoFile;
        EXPECT_FALSE(RowMarked(row)) << Item(row).PhotoFile;
    }
    Back();
}

TEST_F(PicturesRoad, ATopicWithoutPictureTasksIsToldAndNoGameStarts) {
    // The test's bank has sections 2-1, 2-2 and 2-3, so topic 3-1 has no picture tasks to draw
    // from.
    StartGame(3, 1, gkObrazky, 5, "Eva");
    EXPECT_FALSE(wndObrazky->Visible());
    EXPECT_TRUE(wndSetup->Visible());
    ASSERT_FALSE(Messages().empty());
    EXPECT_EQ(Messages().back(),
              "Nie je možné načítať dáta z nainštalovaných súborov. Nainštalujte aplikáciu znovu.");
}
