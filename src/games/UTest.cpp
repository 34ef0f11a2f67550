#include "UTest.h"

#include "AssetFiles.h"
#include "DataFiles.h"
#include "Errors.h"
#include "Random.h"
#include "Selection.h"
#include "UTestSum.h"

TwndTest* wndTest = nullptr;

TwndTest::TwndTest() : TGameScreen(FrameParts{.Kont = false, .Nove = true, .Pokr = false}) {
    Caption = "Orvalda - Test";
    lbOtazka = Place<TLabel>(this, Layout::Test::lbOtazka);
    StyleLabel(lbOtazka, 16);
    lbOtazka->Alignment = TAlignment::taCenter;
    lbOtazka->Layout = TTextLayout::tlCenter;
    lbOtazka->WordWrap = true;
    for (int k = 0; k < 3; ++k) {
        TLabel* answer = Place<TLabel>(this, Layout::Test::Answer(k + 1), crHand2);
        StyleLabel(answer, 16);
        answer->Layout = TTextLayout::tlCenter;
        answer->Tag = k + 1;
        answer->OnClick = Bind(this, &TwndTest::lbOdpClick);
        AnswerLabels[k] = answer;
        TImage* marker = Place<TImage>(this, Layout::Test::Marker(k + 1), crHand2);
        marker->Tag = k + 1;
        marker->OnClick = Bind(this, &TwndTest::lbOdpClick);
        Vyhodn[k] = marker;
    }
    ibNove->OnMouseDown = Bind(this, &TwndTest::ibNoveMouseDown);
    OkMark = std::make_unique<TBitmap>();
    KoMark = std::make_unique<TBitmap>();
    SelMark = std::make_unique<TBitmap>();
    OnCreate = Bind(this, &TwndTest::FormCreate);
}

void TwndTest::FormCreate(TObject*) {
    LoadPicture(Pozadi, Asset::BgTest);
    LoadFrame();
    LoadBitmap(OkMark.get(), Asset::TestOk);
    LoadBitmap(KoMark.get(), Asset::TestKo);
    LoadBitmap(SelMark.get(), Asset::TestSel);
}

int TwndTest::TableCode() const {
    return rsTest;
}

void TwndTest::StartGame() {
    DrawItems();
    PrepareScreen();
    ShowQuestion();
    Show();
}

void TwndTest::DrawItems() {
    auto section = FindSection(TestData, EraNo, TopicInEra);
    if (!section) {
        ShowMessage(kMissingDataMessage, MB_OK | MB_ICONERROR);
        throw EAbort();
    }
    auto questions = BuildTestQuestions(*section, Rng);
    // A test never asks a question twice, so the topic must hold enough.
    if (questions.size() < ExampleCount) {
        ShowMessage(kTooFewItemsMessage, MB_OK | MB_ICONERROR);
        throw EAbort();
    }
    Questions = std::move(questions);
}

void TwndTest::PrepareScreen() {
    PaintTitle(gkTest);
    RightCount = 0;
    WrongCount = 0;
    PlayedItems.clear();
    Evaluated = false;
    Accepting = true;
    Finished = false;
    for (TLabel* answer : AnswerLabels)
        answer->Cursor = crHand2;
    for (TImage* marker : Vyhodn)
        marker->Cursor = crHand2;
    AskedOrder[0] = 1;
    SwitchOn(ibNove);
    ClearMarkers();
}

void TwndTest::ClearMarkers() {
    for (TImage* marker : Vyhodn) {
        marker->Picture->Bitmap()->Clear();
        marker->Picture->Changed();
    }
}

void TwndTest::ShowTexts(const TZaznam& q) {
    lbOtazka->SetCaption(q.Question);
    for (int k = 0; k < 3; ++k) {
        AnswerLabels[k]->Font.Height = -FitText(q.Answers[k], AnswerLabels[k]->Width());
        AnswerLabels[k]->SetCaption(q.Answers[k]);
    }
}

void TwndTest::ShowQuestion() {
    auto pick = PickUnaskedQuestion(Questions, Rng, DrawFirst);
    if (!pick) return; // every question asked; DrawItems made sure there are enough
    Current = static_cast<uint16_t>(*pick);
    ShowTexts(Questions[Current]);
    ClearMarkers();
    Questions[Current].Asked = 1;
    AskedOrder[AskedOrder[0]] = Current;
    ++AskedOrder[0];
}

void TwndTest::lbOdpClick(TObject* Sender) {
    if (Evaluated || !Accepting) return;
    const int k = static_cast<TControl*>(Sender)->Tag;
    PlaySoundFile(ClickSoundFile);
    ClearMarkers();
    Vyhodn[k - 1]->Picture->Assign(SelMark.get());
    Vyhodn[k - 1]->Repaint();
    Questions[Current].Chosen = static_cast<uint8_t>(k);
    Accepting = false;
    Delay(1000);
    Accepting = true;
    if (Finished)
        TestSummaryForm()->Show();
    else if (AskedOrder[0] > ExampleCount)
        FinishTest();
    else
        ShowQuestion();
}

void TwndTest::FinishTest() {
    Accepting = true;
    Finished = true;
    TTestSummary* summary = TestSummaryForm();
    SwitchOn(summary->ibKont);
    summary->FillSummary();
    CopyTitle(summary->Pozadi);
    summary->Show();
}

void TwndTest::ReviewQuestion(int position) {
    const TZaznam& q = Questions[AskedOrder[position]];
    ShowTexts(q);
    ClearMarkers();
    if (q.Chosen >= 1 && q.Chosen <= 3) Vyhodn[q.Chosen - 1]->Picture->Assign(SelMark.get());
}

void TwndTest::RevealAnswer(int position) {
    ClearMarkers();
    for (int k = 0; k < 3; ++k) {
        AnswerLabels[k]->Cursor = crArrow1;
        AnswerLabels[k]->Font.Color = clBlack;
        Vyhodn[k]->Cursor = crArrow1;
    }
    const TZaznam& q = Questions[AskedOrder[position]];
    if (q.Chosen != q.RightAnswer && q.Chosen >= 1 && q.Chosen <= 3)
        Vyhodn[q.Chosen - 1]->Picture->Assign(KoMark.get());
    if (q.RightAnswer >= 1 && q.RightAnswer <= 3)
        Vyhodn[q.RightAnswer - 1]->Picture->Assign(OkMark.get());
}

void TwndTest::ibNoveMouseDown(TObject*, TMouseButton, TShiftState, int, int) {
    if (Finished) return;
    DrawItems();
    PrepareScreen();
    ShowQuestion();
}

void TwndTest::ibZpetClick(TObject*) {
    if (Evaluated) TestSummaryForm()->Show();
    Delay(100);
    Hide();
}
