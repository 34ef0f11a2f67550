#pragma once
// Matching pairs: terms on the left, their partners on ten white ovals on the
// right in a shuffled order. The pupil drags an oval onto another (or taps one
// and then the other) to exchange their partners until each stands in the row
// of its term.
#include "RowGame.h"

#include <array>
#include <string>

// One pair of the set on the screen.
struct TOtazkaSpoj {
    std::string LeftText;  // the term, in the left column
    std::string RightText; // its partner, on an oval
    std::string Record;    // its line in the bank, with CR LF
};

// An oval: a white pill with its caption. It always stays in its row; only
// its content moves.
class TMujPanel : public TPanel {
  public:
    TLabel* Text = nullptr;
    int HomeLeft = 0;
    int HomeTop = 0;
    // LeftText of the pair whose partner the oval shows.
    std::string PairKey;
    // Chosen by a tap, waiting for the oval to exchange with.
    bool Selected = false;

    void Paint(TCanvas& canvas) override;
};

class TwndSpoj : public TRowGameScreen {
  public:
    TwndSpoj();

    struct Row {
        TLabel* lbOt;
        TMujPanel* Oval;
    };
    std::array<Row, kMaxRows> Rows{};
    std::array<TOtazkaSpoj, kMaxRows> Items{};

    // The drag of an oval.
    bool Dragging = false;
    int GrabX = 0, GrabY = 0;
    TMujPanel* DropTarget = nullptr;
    // The oval chosen by a tap, or null.
    TMujPanel* SelectedOval = nullptr;

    void FormCreate(TObject* Sender);
    void CreateItems();
    void DealItems();
    bool FindDropTarget();
    // Exchanges the contents of two ovals: caption, its font and the key.
    static void Exchange(TMujPanel* a, TMujPanel* b);

    void OvalMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void OvalMouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
    void OvalMouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void TextMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void TextMouseMove(TObject* Sender, TShiftState Shift, int X, int Y);
    void TextMouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);

    void BeginRound() override;
    void PrepareScreen() override;
    void TitulClick(TObject* Sender) override;
    void ibTabMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X,
                        int Y) override;
    void ibZpetClick(TObject* Sender) override;

  protected:
    void DrawItems() override;
    bool RowIsRight(int row) const override;
    PlayedItem Played(int row) const override;
    void ShowRightAnswer(int row) override;
    void LockRows(bool locked) override;
    const LineList& Bank() const override;
    RowBank BankKind() const override { return RowBank::Pairs; }

  private:
    void Select(TMujPanel* oval);
    TPoint pressedAt_{};
    bool moved_ = false;
};

extern TwndSpoj* wndSpoj;
