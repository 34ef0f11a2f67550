#pragma once
// The frame of the three row games (matching pairs, true or false, pictures):
// sets of ten rows, or five when fewer than ten items are left, each evaluated
// row by row with a marker beside it; continue plays the next set or enters
// the finished game into the table of results. A game adds its rows, its
// items, its DrawItems and its judgement of a row.
#include "GameFrame.h"
#include "ItemDraw.h"
#include "Selection.h"

#include <array>

class TRowGameScreen : public TGameScreen {
  public:
    explicit TRowGameScreen(int kind);

    const int Kind;
    // The rows of the current set: 10, or 5 for the last set of a game.
    int RowCount = 10;
    // Vyhodn1..Vyhodn10, the evaluation markers of rows 1..10 (index row - 1).
    std::array<TExtImage*, kMaxRows> Vyhodn{};
    TImageList* imglstVyhodn = nullptr;
    // The panel that covers rows 6..10 in a set of five rows, on the screens
    // that cover them rather than hide them (true or false, pictures).
    TPanel* zakryti = nullptr;
    TImage* Poz = nullptr;

    // A new game of ExampleCount items, then its first set drawn and shown.
    void StartGame() override;
    int TableCode() const override;

    // The frame's handlers.
    void ibKontMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void ibNoveMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void PokrClick(TObject* Sender);
    void CheckDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void CheckUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void CheckMouseEnter(TObject* Sender);

    // The steps a game shares: the rows of the next set from ExampleCount
    // (which drops by the set's size), the markers cleared.
    virtual void BeginRound();
    virtual void PrepareScreen();

    // Draws the items of the set from the topic's section of `bank` without
    // repeating one of this game. A missing section or too few items left is
    // told to the pupil and ends the action (EAbort).
    std::vector<int> DrawSet(const LineList& bank, RowBank rowBank, LineList& section);

  protected:
    // Places the markers and loads the frame; the games call it when created.
    void CreateFrame(Box (*marker)(int row));
    // Places the covering panel (hidden); from then on a set of five rows
    // shows it over rows 6..10.
    void PlaceCover();

    // Draws and shows the items of the current set.
    virtual void DrawItems() = 0;
    // Whether the pupil's answer in a row of the set is right.
    virtual bool RowIsRight(int row) const = 0;
    // The item of a row and the pupil's answer in it, for the game log
    // (Right is filled by the frame).
    virtual PlayedItem Played(int row) const = 0;
    // Shows the right answer of a wrong row when its marker is pressed.
    virtual void ShowRightAnswer(int row) = 0;
    // The row controls a pupil plays with answer (cursor 2) or are locked
    // (cursor 1) after an evaluation.
    virtual void LockRows(bool locked) = 0;
    // The rows of a finished set made ready for the next one.
    virtual void ClearRows() {}

    // The section and the items a game needs before it starts; the draw
    // refuses a game the section cannot fill.
    virtual const LineList& Bank() const = 0;
    virtual RowBank BankKind() const = 0;
    // Whether DrawSet reseeds the random generator from the clock; a game
    // that reseeds once per game, in its PrepareScreen, answers no.
    virtual bool ReseedsAtEveryDraw() const { return true; }

  private:
    void Evaluate();
    void ClearMarker(int row);
};
