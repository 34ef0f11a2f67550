#pragma once
// Picture tasks: a question in each row. A click on the row opens the photo
// dialog with the photograph, the question and three options; the chosen
// option is kept in the row's item and the row's marker shows that it has an
// answer. After the evaluation the icon of a wrong row opens the dialog again
// with the right answer.
#include "RowGame.h"

#include <array>
#include <memory>

// One picture task of the set on the screen.
using TOtazkaObrazky = PictureItem;

class TwndObrazky : public TRowGameScreen {
  public:
    TwndObrazky();

    struct Row {
        TLabel* lbOt;   // the question, shortened with "..." when too long
        TExtImage* Odp; // SelMark once the row has an answer
    };
    std::array<Row, kMaxRows> Rows{};
    std::array<TOtazkaObrazky, kMaxRows> Items{};
    // The row last opened in the photo dialog.
    int CurrentRow = 0;
    std::unique_ptr<TBitmap> SelMark;

    // The item of row 1..10.
    TOtazkaObrazky& Item(int row) { return Items[static_cast<size_t>(row - 1)]; }

    void FormCreate(TObject* Sender);
    // A click on a row's question or marker: the dialog for that row.
    void MapaClick(TObject* Sender);

    void PrepareScreen() override;

  protected:
    void DrawItems() override;
    bool RowIsRight(int row) const override;
    PlayedItem Played(int row) const override;
    void ShowRightAnswer(int row) override;
    void LockRows(bool locked) override;
    void ClearRows() override;
    const LineList& Bank() const override;
    RowBank BankKind() const override { return RowBank::Pictures; }
    // A new game reseeds the generator; the sets of one game do not.
    bool ReseedsAtEveryDraw() const override { return false; }

  private:
    void ClearAnswerMark(int row);
};

extern TwndObrazky* wndObrazky;
