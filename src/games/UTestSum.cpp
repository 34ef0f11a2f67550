#include "UTestSum.h"

#include "AssetFiles.h"
#include "ScreenRegistry.h"
#include "Selection.h"
#include "UHelp.h"
#include "UTest.h"

TwndTestSum* wndTestSum = nullptr;
TwndTestSum2* wndTestSum2 = nullptr;

namespace {

const SummaryLayout kOneColumn = {
    Layout::Summary::OneColumnPositions,
    Layout::Summary::OneColumnLabel,
    Layout::Summary::OneColumnMarker,
};

const SummaryLayout kTwoColumns = {
    Layout::Summary::TwoColumnPositions,
    Layout::Summary::TwoColumnLabel,
    Layout::Summary::TwoColumnMarker,
};

} // namespace

TTestSummary* TestSummaryForm() {
    return ExampleCount > 10 ? static_cast<TTestSummary*>(wndTestSum2)
                             : static_cast<TTestSummary*>(wndTestSum);
}

TwndTestSum::TwndTestSum() : TTestSummary(kOneColumn) {}
TwndTestSum2::TwndTestSum2() : TTestSummary(kTwoColumns) {}

TTestSummary::TTestSummary(const SummaryLayout& layout)
    : TGameScreen(FrameParts{.Kont = true, .Nove = false, .Pokr = true}) {
    Caption = "Orvalda - Test Summary";
    for (int p = 1; p <= layout.Positions; ++p) {
        TLabel* label = Place<TLabel>(this, layout.Label(p));
        StyleLabel(label, 16);
        label->Layout = TTextLayout::tlCenter;
        label->Tag = p;
        label->OnClick = Bind(this, &TTestSummary::LabelClick);
        TExtImage* marker = Place<TExtImage>(this, layout.Marker(p));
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
    LoadBitmap(OkCheck.get(), Asset::CheckOk);
    LoadBitmap(KoCheck.get(), Asset::CheckKo);
}

int TTestSummary::TableCode() const {
    return rsTestSummary;
}

void TTestSummary::FillSummary() {
    LoadPicture(Pozadi, SummaryBackground(ExampleCount));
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
        PlayedItems.push_back(
            {q.Record, q.Question, right,
             q.Chosen >= 1 && q.Chosen <= 3 ? q.Answers[q.Chosen - 1u] : std::string()});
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

void TTestSummary::PokrClick(TObject*) {
    OpenTable(rsSetup, true);
}

void TTestSummary::TitulClick(TObject*) {
    wndHelp->ShowHelp(kHelpTestSummary);
}

void TTestSummary::ibZpetClick(TObject*) {
    Delay(100);
    ScreenRegistry.Setup->Show();
    wndTest->Hide();
    Hide();
}
