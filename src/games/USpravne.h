#pragma once
// True or false: a statement in each row and an answer picture beside it that
// the pupil presses: once for true, again for false, and so on.
#include "RowGame.h"

#include <array>
#include <memory>
#include <string>

// One statement of the set on the screen.
struct TOtazkaSpravne {
    std::string Statement;
    bool IsTrue = false;
    std::string Record; // its line in the bank, with CR LF
};

class TwndSpravne : public TRowGameScreen {
  public:
    TwndSpravne();

    // The pupil's answer in a row.
    enum : uint8_t { AnsweredFalse = 0, AnsweredTrue = 1, NotAnswered = 2 };

    struct Row {
        TLabel* lbOt;
        TExtImage* Odp;
        uint8_t Answer = NotAnswered;
    };
    std::array<Row, kMaxRows> Rows{};
    std::array<TOtazkaSpravne, kMaxRows> Items{};
    std::unique_ptr<TBitmap> YesPicture, NoPicture;

    void FormCreate(TObject* Sender);
    void OdpMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);

    void PrepareScreen() override;

  protected:
    void DrawItems() override;
    bool RowIsRight(int row) const override;
    PlayedItem Played(int row) const override;
    void ShowRightAnswer(int row) override;
    void LockRows(bool locked) override;
    void ClearRows() override;
    const LineList& Bank() const override;
    RowBank BankKind() const override { return RowBank::Statements; }

  private:
    void ClearAnswer(int row);
};

extern TwndSpravne* wndSpravne;
