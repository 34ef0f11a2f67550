// The row games as a pupil plays them: matching pairs (dragging and tapping
// the ovals) and true or false, set by set, into the table of results.
#include "ProgramRoad.h"

#include "Cp1250.h"
#include "DataFiles.h"
#include "Os.h"
#include "Selection.h"
#include "UHint.h"
#include "USpoj.h"
#include "USpravne.h"
#include "UTabulka.h"

#include <set>

using namespace tk::test;

namespace {

// Plays the two row games through mouse events at the places Layout gives, and reads the outcome
// from the global windows wndSpoj and wndSpravne. The helpers count rows from 1 while the windows'
// arrays count from 0, hence the row - 1 throughout. A test starts a game with StartGame, changes
// the rows by Drag, Tap or the two solving helpers, then calls Evaluate, which fixes the answers;
// Continue leads on to the next set or the table. The solving helpers expect a set that is not yet
// evaluated.
struct RowGames : road::Road {
    static const Box Oval(int row) { return Layout::Spoj::Oval(row); }
    // Presses on an oval, moves the mouse in steps to (x, y) and releases there.
    static void Drag(int row, int x, int y) {
        const Box from = Oval(row);
        Press(from.CenterX(), from.CenterY());
        // Stopping halfway gives the dragged oval more than one move to follow before the release.
        Move((from.CenterX() + x) / 2, (from.CenterY() + y) / 2);
        Move(x, y);
        Release(x, y);
    }
    static void Tap(int row) { road::ClickOn(Oval(row)); }
    // Holds copies, not references, so what is taken before a drag can still be compared after the
    // oval has changed.
    struct Content {
        std::string text;
        TFont font;
        std::string key;
    };
    static Content Of(int row) {
        const TMujPanel* oval = wndSpoj->Rows[row - 1].Oval;
        return {oval->Text->Caption(), oval->Text->Font, oval->PairKey};
    }
    // Goes through all kMaxRows rows, so in a set of five the hidden ovals must be in place too.
    // An exchange moves contents between ovals, never the ovals themselves.
    static void ExpectAllHome() {
        for (int row = 1; row <= kMaxRows; ++row) {
            EXPECT_EQ(wndSpoj->Rows[row - 1].Oval->Left(), Oval(row).Left) << row;
            EXPECT_EQ(wndSpoj->Rows[row - 1].Oval->Top(), Oval(row).Top) << row;
        }
    }
    // Answers each row of the true-or-false set right or wrong by pressing
    // its answer picture once (true) or twice (false).
    static void AnswerStatements(const std::function<bool(int)>& right) {
        for (int row = 1; row <= wndSpravne->RowCount; ++row) {
            // The picture to leave showing: a true statement to be answered right needs true, and
            // so does a false one to be answered wrong. The other two combinations need false.
            const bool wantTrue = wndSpravne->Items[row - 1].IsTrue == right(row);
            // The count of presses holds only for a row not yet answered: the first press gives
            // true, the second false.
            road::PressOn(Layout::Spravne::Answer(row));
            if (!wantTrue) road::PressOn(Layout::Spravne::Answer(row));
        }
    }
    // Puts the right partner on every oval of the matching set by taps.
    static void SolvePairs() {
        // Works from the top down and looks for the partner only below, so a solved row is not
        // disturbed again. With terms a, b, c and keys c, a, b, row 1 exchanges with row 2 (a, c,
        // b), row 2 with row 3 (a, b, c), and row 3 already fits.
        for (int row = 1; row <= wndSpoj->RowCount; ++row) {
            const std::string& term = wndSpoj->Rows[row - 1].lbOt->Caption();
            if (wndSpoj->Rows[row - 1].Oval->PairKey == term) continue;
            for (int other = row + 1; other <= wndSpoj->RowCount; ++other)
                if (wndSpoj->Rows[other - 1].Oval->PairKey == term) {
                    Tap(row);
                    Tap(other);
                    // The exchange has just changed the keys being searched; going on could match
                    // a second time and undo it.
                    break;
                }
        }
    }
};

// Name, height and colour are all that is compared; two fonts differing in anything else count as
// the same.
bool SameFont(const TFont& a, const TFont& b) {
    return a.Name == b.Name && a.Height == b.Height && a.Color == b.Color;
}

} // namespace

TEST_F(RowGames, ADropOnAnotherOvalExchangesTextsFontsAndKeysAndBothStayHome) {
    StartGame(2, 2, gkSpoj, 10, "Eva");
    ASSERT_TRUE(wndSpoj->Visible());
    const Content one = Of(1), three = Of(3);
    Drag(1, Oval(3).CenterX(), Oval(3).CenterY());
    EXPECT_EQ(Of(1).text, three.text);
    EXPECT_EQ(Of(1).key, three.key);
    EXPECT_TRUE(SameFont(Of(1).font, three.font));
    EXPECT_EQ(Of(3).text, one.text);
    EXPECT_EQ(Of(3).key, one.key);
    EXPECT_TRUE(SameFont(Of(3).font, one.font));
    ExpectAllHome();
    EXPECT_EQ(Pixel(Oval(1).CenterX(), Oval(1).Top + 1), clWhite)
        << "the oval is painted in its row";

    // An exchange is its own inverse, which also gives the failed drops below a known start: row 1
    // holds its first text again.
    Drag(3, Oval(1).CenterX(), Oval(1).CenterY());
    EXPECT_EQ(Of(1).text, one.text) << "the same drop again restores the rows";
    EXPECT_EQ(Of(3).text, three.text);

    // Between two rows, outside the column and back onto its own row: nothing.
    for (TPoint p : {TPoint{Oval(3).CenterX(), Oval(3).Bottom() + 5}, TPoint{100, 300},
                     TPoint{Oval(1).CenterX() + 40, Oval(1).CenterY()}}) {
        Drag(1, p.X, p.Y);
        EXPECT_EQ(Of(1).text, one.text) << p.X << "," << p.Y;
        ExpectAllHome();
    }
}

TEST_F(RowGames, TheDropRectangleMissesItsFirstPixelsAndHitsItsLastOnes) {
    StartGame(2, 2, gkSpoj, 10, "Eva");
    const Box target = Oval(4);
    // Both edges are excluded: if Left were 100 and Right() 180, x from 101 to 179 would hit. The
    // same goes for Top and Bottom().
    struct Case {
        int x, y;
        bool hits;
    } cases[] = {
        {target.Left, target.CenterY(), false},        {target.Left + 1, target.CenterY(), true},
        {target.Right() - 1, target.CenterY(), true},  {target.Right(), target.CenterY(), false},
        {target.CenterX(), target.Top, false},         {target.CenterX(), target.Top + 1, true},
        {target.CenterX(), target.Bottom() - 1, true}, {target.CenterX(), target.Bottom(), false},
    };
    for (const Case& c : cases) {
        const Content before = Of(2);
        Drag(2, c.x, c.y);
        // A hit is recognised by the changed text alone, so rows 2 and 4 must hold different
        // texts.
        EXPECT_EQ(Of(2).text != before.text, c.hits) << c.x << "," << c.y;
        if (c.hits) Drag(2, target.CenterX(), target.CenterY()); // back as it was
    }
    ExpectAllHome();
}

TEST_F(RowGames, AFiveRowSetHidesRowsSixToTenAndNothingLandsThere) {
    StartGame(3, 1, gkSpoj, 5, "Eva");
    ASSERT_EQ(wndSpoj->RowCount, 5);
    for (int row = 1; row <= kMaxRows; ++row) {
        EXPECT_EQ(wndSpoj->Rows[row - 1].Oval->Visible(), row <= 5) << row;
        EXPECT_EQ(wndSpoj->Rows[row - 1].lbOt->Visible(), row <= 5) << row;
        EXPECT_EQ(wndSpoj->Vyhodn[row - 1]->Visible(), row <= 5) << row;
    }
    const Content before = Of(5);
    // Layout still gives a place for row 7 though its oval is hidden, so the drop lands exactly
    // where a full set would accept it.
    Drag(5, Oval(7).CenterX(), Oval(7).CenterY());
    EXPECT_EQ(Of(5).text, before.text);
    ExpectAllHome();
}

TEST_F(RowGames, TapOneOvalThenAnotherExchangesThemAndAnythingElseLetsTheChoiceGo) {
    StartGame(2, 3, gkSpoj, 10, "Eva");
    const Content two = Of(2), six = Of(6);
    Tap(2);
    ASSERT_EQ(wndSpoj->SelectedOval, wndSpoj->Rows[1].Oval);
    // This pixel near the top edge belongs to the outline: it is coloured while the oval is chosen
    // and must be white again after the exchange.
    EXPECT_NE(Pixel(Oval(2).Left + 10, Oval(2).Top + 1), clWhite)
        << "a chosen oval shows its outline";
    Tap(6);
    EXPECT_EQ(Of(2).text, six.text);
    EXPECT_EQ(Of(6).text, two.text);
    EXPECT_EQ(wndSpoj->SelectedOval, nullptr);
    EXPECT_EQ(Pixel(Oval(2).Left + 10, Oval(2).Top + 1), clWhite);

    Tap(3);
    Tap(3); // the chosen oval again: only the choice goes
    EXPECT_EQ(wndSpoj->SelectedOval, nullptr);
    Tap(3);
    Drag(5, Oval(8).CenterX(), Oval(8).CenterY()); // a drag lets the choice go
    EXPECT_EQ(wndSpoj->SelectedOval, nullptr);
    Tap(3);
    road::ClickOn(Layout::Spoj::Label(9)); // so does a click elsewhere
    EXPECT_EQ(wndSpoj->SelectedOval, nullptr);
    Tap(3);
    // A choice carried into the new set would make the first tap there exchange two ovals.
    NewItems();
    EXPECT_EQ(wndSpoj->SelectedOval, nullptr);
}

TEST_F(RowGames, AnEvaluatedSetRefusesEveryDragAndTapAndItsMarkersShowTheRightPartner) {
    StartGame(2, 2, gkSpoj, 10, "Eva");
    // Right exactly where the shuffle put the partner in place.
    int inPlace = 0;
    // The shuffle may leave any number of partners in place, so the expected score is counted from
    // the rows before the evaluation. Nothing is moved in between.
    for (int row = 1; row <= 10; ++row)
        inPlace += wndSpoj->Rows[row - 1].lbOt->Caption() == Of(row).key;
    Evaluate();
    EXPECT_EQ(RightCount, inPlace);
    EXPECT_EQ(RightCount + WrongCount, 10);
    const Content one = Of(1);
    Drag(1, Oval(2).CenterX(), Oval(2).CenterY());
    // Before the evaluation these two taps would exchange rows 1 and 2; now even the first must
    // leave nothing chosen.
    Tap(1);
    Tap(2);
    EXPECT_EQ(Of(1).text, one.text);
    EXPECT_EQ(wndSpoj->SelectedOval, nullptr);

    for (int row = 1; row <= 10; ++row) {
        // The hand cursor on the marker tells which rows were judged wrong. Only those open the
        // hint, and only while the button is held down.
        const bool wrong = wndSpoj->Vyhodn[row - 1]->Cursor == crHand2;
        const Box marker = Layout::Spoj::Marker(row);
        Press(marker.CenterX(), marker.CenterY());
        EXPECT_EQ(wndHint->Visible(), wrong) << row;
        if (wrong) {
            EXPECT_EQ(wndHint->Text->Caption(), wndSpoj->Items[row - 1].RightText);
        }
        Release(marker.CenterX(), marker.CenterY());
        EXPECT_FALSE(wndHint->Visible());
    }
}

TEST_F(RowGames, AnswerPicturesCycleTrueFalseTrueAndLockAtTheEvaluation) {
    StartGame(4, 2, gkSpravne, 10, "Eva");
    ASSERT_TRUE(wndSpravne->Visible());
    // A reference, so each later check reads the row's current answer.
    auto& row = wndSpravne->Rows[0];
    const Box answer = Layout::Spravne::Answer(1);
    // Drops whatever sounded while the game started, so that exactly three clicks can be expected.
    tk::SoundLog().clear();
    // The first press turns an unanswered row to true; from then on presses only alternate and
    // never return it to unanswered.
    for (uint8_t expected : {1, 0, 1}) {
        road::PressOn(answer);
        EXPECT_EQ(row.Answer, expected);
    }
    EXPECT_EQ(tk::SoundLog(), std::vector<std::string>(3, ClickSoundFile)) << "each press clicks";
    // Compares the middle of the answer on the screen with the middle of YesPicture, so the
    // painted picture must agree with the stored 1.
    EXPECT_EQ(Pixel(answer.CenterX(), answer.CenterY()),
              wndSpravne->YesPicture->Canvas()->Pixel(answer.Width / 2, answer.Height / 2));

    Evaluate();
    EXPECT_EQ(RightCount + WrongCount, 10);
    // Rows 2 to 10 count as wrong for want of an answer. Row 1 was left at true, which is right or
    // wrong depending on the statement drawn, so the total is 9 or 10.
    EXPECT_EQ(WrongCount >= 9, true) << "nine rows were never answered";
    // Emptied again so that a sound made by the evaluation is not taken for one made by the press.
    tk::SoundLog().clear();
    road::PressOn(answer);
    EXPECT_EQ(row.Answer, 1) << "an evaluated set keeps its answers";
    EXPECT_TRUE(tk::SoundLog().empty());

    const Box marker = Layout::Spravne::Marker(2); // never answered, so wrong
    Press(marker.CenterX(), marker.CenterY());
    ASSERT_TRUE(wndHint->Visible());
    // The hint says what the statement is, not what was answered, so the expected text depends on
    // the item drawn. The escapes are Cp1250 bytes.
    EXPECT_EQ(wndHint->Text->Caption(),
              wndSpravne->Items[1].IsTrue ? "Spr\xE1vne tvrdenie" : "Chybn\xE9 tvrdenie");
    Release(marker.CenterX(), marker.CenterY());
    EXPECT_FALSE(wndHint->Visible());
}

// A game of 15 of either kind: a set of ten rows, then five, each item once,
// and the result in the table, tab.dat and the report.
TEST_F(RowGames, FifteenItemsPlayTenThenFiveIntoTheTableTabDatAndTheReport) {
    struct Case {
        int kind;
        const char* header;
        const char* suffix;
    } cases[] = {{gkSpoj, "[5-3-s]", " - Sp\xE1ja\xE8ky"},
                 {gkSpravne, "[5-3-r]", " - Spr\xE1vnos\x9D"}};
    for (const Case& c : cases) {
        StartGame(5, 3, c.kind, 15, "Ondrej");
        // The cast gives both branches a common type; the rest of the loop can then read Visible
        // and RowCount without asking which game it is.
        TRowGameScreen* game =
            c.kind == gkSpoj ? static_cast<TRowGameScreen*>(wndSpoj) : wndSpravne;
        ASSERT_TRUE(game->Visible()) << c.kind;
        // Lives through both sets, so an item of the first set drawn again in the second fails the
        // insert. It later serves to check the logged texts.
        std::set<std::string> seen;
        auto collect = [&] {
            for (int row = 1; row <= game->RowCount; ++row) {
                const std::string item = c.kind == gkSpoj ? wndSpoj->Items[row - 1].LeftText
                                                          : wndSpravne->Items[row - 1].Statement;
                EXPECT_TRUE(seen.insert(item).second) << "drawn twice: " << item;
            }
        };
        EXPECT_EQ(game->RowCount, 10);
        collect();
        if (c.kind == gkSpoj)
            SolvePairs();
        else
            AnswerStatements([](int row) { return row != 3; });
        Evaluate();
        Continue();
        ASSERT_TRUE(game->Visible());
        // What is left of the 15 after the first ten.
        EXPECT_EQ(game->RowCount, 5);
        if (c.kind == gkSpravne) {
            EXPECT_TRUE(wndSpravne->zakryti->Visible()) << "rows 6..10 covered";
        }
        collect();
        if (c.kind == gkSpoj)
            SolvePairs();
        else
            AnswerStatements([](int) { return true; });
        Evaluate();
        // All pairs are solved, 10 + 5. Of the statements only row 3 of the first set is answered
        // wrong, so 9 + 5.
        const int right = c.kind == gkSpoj ? 15 : 14;
        // The counts run on over both sets; they are not started afresh by Continue.
        EXPECT_EQ(RightCount, right) << c.kind;
        EXPECT_EQ(RightCount + WrongCount, 15);
        Continue();
        ASSERT_TRUE(wndTabulka->Visible());
        EXPECT_FALSE(game->Visible());
        EXPECT_EQ(wndTabulka->LabelRows[0].Jmeno->Caption(), "Ondrej");
        EXPECT_EQ(wndTabulka->LabelRows[0].OK->Caption(), std::to_string(right));
        Back();
        EXPECT_TRUE(wndSetup->Visible());
        const road::LoggedGame logged = road::LastLoggedGame();
        EXPECT_EQ(logged.Game.Kind, c.kind == gkSpoj ? 's' : 'r');
        EXPECT_EQ(logged.Game.Right, right);
        ASSERT_EQ(logged.Answers.size(), 15u) << "every row of both sets";
        for (size_t i = 0; i < logged.Answers.size(); ++i) {
            const AnswerRow& a = logged.Answers[i];
            // The log is in UTF-8 while the collected items are in Cp1250, so the text is
            // converted back before the lookup.
            EXPECT_TRUE(seen.count(*Utf8ToCp1250(a.Text))) << a.Text;
            EXPECT_TRUE(road::KeyOfBankRecord(a.Item, c.kind == gkSpoj ? SpojData : SprData, 1))
                << a.Text;
            // Index 2 is row 3 of the first set, the one statement answered wrong, so the log must
            // keep the order in which the rows were played.
            EXPECT_EQ(a.Right, c.kind == gkSpoj || i != 2) << i;
            if (c.kind == gkSpoj) {
                // The pairs were solved: the partner placed is the item's own.
                auto line =
                    std::find_if(SpojData.begin(), SpojData.end(), [&](const std::string& l) {
                        // The key is made from the line with its line end, which the bank in
                        // memory does not hold; without adding it no line would match.
                        return ItemKey(l + "\r\n") == a.Item;
                    });
                // Must stop the test here, since the next check dereferences the line found.
                ASSERT_NE(line, SpojData.end());
                EXPECT_EQ(a.Answer, Cp1250ToUtf8(ParsePair(*line).RightText));
            } else {
                EXPECT_TRUE(a.Answer == "áno" || a.Answer == "nie") << a.Answer;
            }
        }
        auto saved = ReadDataFile(HdDir + "tab.dat");
        ASSERT_TRUE(saved);
        auto header = std::find(saved->begin(), saved->end(), c.header);
        ASSERT_NE(header, saved->end()) << c.header;
        // The line after the header is the player's entry. Searching backwards from position 0
        // makes this a test of the beginning only: "Ondrej|14|1" for the statements, with whatever
        // follows left open.
        EXPECT_EQ(header[1].rfind(
                      "Ondrej|" + std::to_string(right) + "|" + std::to_string(15 - right), 0),
                  0u);
        auto report = os::ReadWholeFile(HdDir + "Vysledky.dat");
        ASSERT_TRUE(report);
        EXPECT_NE(
            report->find(std::string("Hra: ") + TopicTitle(TopicNumber(5, 3)) + c.suffix + "\r\n"),
            std::string::npos);
        Back(); // to the menu
    }
}

TEST_F(RowGames, AMissingOrShortSectionIsToldAndNoGameStarts) {
    struct Case {
        LineList* bank;
        int kind;
        LineList data;
        const char* message;
    } cases[] = {
        {&SpojData, gkSpoj, {"[9-9]", "a|b"}, kMissingDataMessage},
        {&SprData, gkSpravne, {"[9-9]", "1 x"}, kMissingDataMessage},
        // Twelve pairs, one without its bar and one marked, cannot fill 15.
        {&SpojData,
         gkSpoj,
         {"[2-1]", "a|1", "b|2", "c|3", "d|4", "e|5", "f|6", "g|7", "h|8", "i|9", "j|10", "k|11",
          "#l|12"},
         kTooFewItemsMessage},
        // Statements without their digit are never drawn.
        {&SprData,
         gkSpravne,
         {"[2-1]", "1 a", "0 b", "1 c", "0 d", "x e", "1 f", "0 g", "1 h", "0 i", "1 j", "0 k",
          "1 l", "0 m", "1 n", "zz"},
         kTooFewItemsMessage},
    };
    for (Case& c : cases) {
        // The bank is global, so it is replaced only while StartGame runs and put back before the
        // checks, leaving other tests the real data.
        LineList saved = *c.bank;
        *c.bank = c.data;
        tk::MessageLog().clear();
        // Asks for section 2-1, which the first two banks lack. The statements of the last case
        // fill fifteen lines, but "x e" and "zz" do not count, so 13 remain for a game of 15.
        StartGame(2, 1, c.kind, 15, "Eva");
        *c.bank = saved;
        // Comparing the whole list also proves that the message was shown once and no other came
        // with it.
        EXPECT_EQ(Messages(), std::vector<std::string>{c.message}) << c.kind;
        EXPECT_FALSE(ScreenRegistry.Games[c.kind]->Visible());
        EXPECT_TRUE(wndSetup->Visible());
        Back();
    }
}
