#pragma once
// The help window: one picture over the whole screen (the title while the
// program starts, the credits, or a help page). A key or a click hides it;
// the title also hides itself at the eleventh second.
#include "Vcl.h"

#include <cstdint>

class TwndHelp : public TForm {
  public:
    TwndHelp();

    TImage* Pozadi;
    TTimer* Cas;
    std::uint8_t TitleTicks = 0;

    // Pages: 0 title; 1 to 4 the help of each kind of exercise; -1 credits;
    // -2 the setup screen; -3 the test summary. Another number keeps the
    // picture shown last.
    void ShowHelp(int page);
    void CloseHelp();

    void CasTimer(TObject* Sender);
    void FormKeyPress(TObject* Sender, char& Key);
    void PozadiMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y);
};

extern TwndHelp* wndHelp;
