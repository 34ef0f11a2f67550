#pragma once
// The help window: one picture over the whole screen (the title while the
// program starts, the credits, or a help page). A key or a click hides it;
// the title also hides itself at the eleventh second.
#include "Vcl.h"

#include <cstdint>

// Pages of the help window besides the help of each kind of exercise, which
// is page 1..4 by the kind's number.
inline constexpr int kHelpTitle = 0;
inline constexpr int kHelpCredits = -1;
inline constexpr int kHelpSetup = -2;
inline constexpr int kHelpTestSummary = -3;

class TwndHelp : public TForm {
  public:
    TwndHelp();

    TImage* Pozadi;
    TTimer* Cas;
    std::uint8_t TitleTicks = 0;

    // Shows a page (above, or a kind's number); another number keeps the
    // picture shown last.
    void ShowHelp(int page);
    void CloseHelp();

    void CasTimer(TObject* Sender);
    void FormKeyPress(TObject* Sender, char& Key);
    void PozadiMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
};

extern TwndHelp* wndHelp;
