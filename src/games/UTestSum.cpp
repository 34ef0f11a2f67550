#include "UTestSum.h"

#include "Selection.h"
#include "UHelp.h"
#include "USetup.h"
#include "UTabulka.h"
#include "UTest.h"

TwndTestSum* wndTestSum = nullptr;
TwndTestSum2* wndTestSum2 = nullptr;

namespace {

constexpr int RowTop(int row) { return 106 + 36 * (row - 1); }

const SummaryLayout kOneColumn = {
    10,
    [](int p) { return Bounds(85, RowTop(p), 470, 20); },
    [](int p) { return TPoint{569, RowTop(p) - 5}; },
};

// Odd positions in the left column, even ones in the right, row by row.
const SummaryLayout kTwoColumns = {
    20,
    [](int p) {
        int row = (p + 1) / 2;
        return p % 2 ? Bounds(19, RowTop(row), 248, 20) : Bounds(346, RowTop(row), 250, 20);
    },
    [](int p) {
        int row = (p + 1) / 2;
        return TPoint{p % 2 ? 278 : 605, RowTop(row) - 5};
    },
};

} // namespace

TwndTestSum::TwndTestSum() : TTestSummary(kOneColumn) {}
TwndTestSum2::TwndTestSum2() : TTestSummary(kTwoColumns) {}

TTestSummary::TTestSummary(const SummaryLayout& layout)
    : TGameScreen(FrameParts{.Kont = true, .Nove = false, .Pokr = true, .Folder = "BMP\\"}) {
    Caption = "Orvalda - Test Summary";
    for (int p = 1; p <= layout.Positions; ++p) {
        TRect r = layout.Label(p);
        TLabel* label = Place<TLabel>(this, r.Left, r.Top, r.Width(), r.Height());
        StyleLabel(label, 16);
        label->Layout = TTextLayout::tlCenter;
        label->Tag = p;
        label->OnClick = Bind(this, &TTestSummary::LabelClick);
        TPoint m = layout.Marker(p);
        TExtImage* marker = Place<TExtImage>(this, m.X, m.Y, 32, 32);
        marker->Tag = p;
        marker->OnClick = Bind(this, &TTestSummary::OdpClick);
        SummaryRows.push_back({label, marker});
    }
    ibKont->OnMouseDown = Bind(this, &TTestSummary::ibKontMouseDown);
    Pokr->OnClick = Bind(this, &TTestSummary::PokrClick);
    OkCheck = std::make_unique<TBitmap>();
    KoCheck = std::make_unique<TBitmap>();
    OnCreate = Bind(this, &TTestSummary::FormCreate);
}

void TTestSummary::FormCreate(TObject*) {
    LoadFrame();
    LoadBitmap(OkCheck.get(), "bmp\\check_ok.bmp");
    LoadBitmap(KoCheck.get(), "bmp\\check_ko.bmp");
}

int TTestSummary::TableCode() const { return rsTestSummary; }

void TTestSummary::FillSummary() {
    LoadPicture(Pozadi, "BMP\\sum_" + std::to_string(ExampleCount) + ".bmp");
    for (int p = 1; p <= static_cast<int>(SummaryRows.size()); ++p) {
        auto [label, marker] = SummaryRows[static_cast<size_t>(p - 1)];
        if (p > ExampleCount) {
            label->SetVisible(false);
            marker->SetVisible(false);
            continue;
        }
        const std::string& question = wndTest->Questions[wndTest->AskedOrder[p]].Question;
        std::string shown = ShortenToFit(label, question);
        label->ShowHint = shown != question;
        label->Hint = label->ShowHint ? question : std::string();
        label->SetCaption(shown);
        label->SetVisible(true);
        label->Cursor = crHand2;
        marker->SetVisible(true);
        marker->Picture->Bitmap()->Clear();
        marker->Picture->Changed();
        marker->Cursor = crArrow1;
        marker->ShowHint = false;
    }
    Evaluated = false;
    SwitchOff(wndTest->ibNove);
    WithdrawPokr();
}

void TTestSummary::LabelClick(TObject* Sender) {
    if (Evaluated) return;
    const int p = static_cast<TControl*>(Sender)->Tag;
    PlaySoundFile(ClickSoundFile);
    wndTest->ReviewQuestion(p);
    wndTest->Current = wndTest->AskedOrder[p];
    wndTest->Show();
}

void TTestSummary::ibKontMouseDown(TObject*, TMouseButton, TShiftState, int, int) {
    if (Evaluated) return;
    PlaySoundFile(ClickSoundFile);
    Evaluated = true;
    wndTest->Evaluated = true;
    for (int p = 1; p <= ExampleCount && p <= static_cast<int>(SummaryRows.size()); ++p) {
        auto [label, marker] = SummaryRows[static_cast<size_t>(p - 1)];
        label->Cursor = crArrow1;
        const TZaznam& q = wndTest->Questions[wndTest->AskedOrder[p]];
        const bool right = q.RightAnswer == q.Chosen;
        marker->Picture->Assign(right ? OkCheck.get() : KoCheck.get());
        marker->Cursor = right ? crArrow1 : crHand2;
        marker->Hint = right ? std::string() : EvalHint;
        marker->ShowHint = !right;
        ++(right ? RightCount : WrongCount);
    }
    Pokr->SetEnabled(true);
    SwitchOff(ibKont);
    AnimateContinue();
}

void TTestSummary::OdpClick(TObject* Sender) {
    auto* marker = static_cast<TControl*>(Sender);
    if (!Evaluated || marker->Cursor == crArrow1) return;
    PlaySoundFile(ClickSoundFile);
    wndTest->ReviewQuestion(marker->Tag);
    wndTest->RevealAnswer(marker->Tag);
    wndTest->Show();
}

void TTestSummary::PokrClick(TObject*) { OpenTable(rsSetup, true); }

void TTestSummary::TitulClick(TObject*) { wndHelp->ShowHelp(-3); }

void TTestSummary::ibZpetClick(TObject*) {
    Delay(100);
    wndSetup->Show();
    wndTest->Hide();
    Hide();
}
