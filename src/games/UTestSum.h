#pragma once
// The summary of a finished test: the questions in the order they were
// asked. Before the evaluation a question can be reopened and its answer
// changed; afterwards the marker of a wrong answer shows the right one, and
// continue enters the result into the table.
#include "GameFrame.h"

#include <memory>
#include <vector>

// Where the rows of a summary stand: the question label and the marker of
// each position 1..Positions.
struct SummaryLayout {
    int Positions;
    Box (*Label)(int position);
    Box (*Marker)(int position);
};

class TTestSummary : public TGameScreen {
  public:
    explicit TTestSummary(const SummaryLayout& layout);

    struct SummaryRow {
        TLabel* Label;
        TExtImage* Marker;
    };
    std::vector<SummaryRow> SummaryRows; // index = position - 1
    std::unique_ptr<TBitmap> OkCheck, KoCheck;

    void FillSummary();

    void FormCreate(TObject* Sender);
    void LabelClick(TObject* Sender);
    void OdpClick(TObject* Sender);
    void ibKontMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void PokrClick(TObject* Sender);
    void TitulClick(TObject* Sender) override;
    void ibZpetClick(TObject* Sender) override;
    int TableCode() const override;
};

// Up to ten questions, one column.
class TwndTestSum : public TTestSummary {
  public:
    TwndTestSum();
};

// Fifteen or twenty questions, two columns read across.
class TwndTestSum2 : public TTestSummary {
  public:
    TwndTestSum2();
};

extern TwndTestSum* wndTestSum;
extern TwndTestSum2* wndTestSum2;

// The summary that serves the test being played: the one of twenty rows for
// 15 and 20 questions, the one of ten rows otherwise.
TTestSummary* TestSummaryForm();
