#pragma once
// The multiple-choice test: one question at a time with three answers, a
// second's pause after each answer, then the summary takes over.
#include "GameFrame.h"
#include "ItemDraw.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

using TZaznam = TestQuestion;

class TwndTest : public TGameScreen {
  public:
    TwndTest();

    TLabel* lbOtazka;
    std::array<TLabel*, 3> AnswerLabels{}; // lbOdp1..lbOdp3
    std::array<TImage*, 3> Vyhodn{};       // markers of positions 1..3

    std::vector<TZaznam> Questions;
    uint16_t Current = 0;
    // [0] is the next free position (1 at the start); [1..20] the questions
    // in the order they were asked.
    std::array<uint16_t, 21> AskedOrder{};
    bool Accepting = true;
    bool Finished = false;

    std::unique_ptr<TBitmap> OkMark, KoMark, SelMark;

    void DrawItems();
    void PrepareScreen();
    void ShowQuestion();
    void FinishTest();
    void ReviewQuestion(int position);
    void RevealAnswer(int position);

    void FormCreate(TObject* Sender);
    void lbOdpClick(TObject* Sender);
    void ibNoveMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
    void ibZpetClick(TObject* Sender) override;
    int TableCode() const override;
    void StartGame() override;

  private:
    void ShowTexts(const TZaznam& q);
    void ClearMarkers();
};

extern TwndTest* wndTest;
