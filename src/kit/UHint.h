#pragma once
// The hint bubble: a small speech bubble beside an evaluation marker, made of
// a left end, a stretched middle and a right end with the pointer, around a
// label. Its width follows the text.
#include "Vcl.h"

class TwndHint : public TForm {
  public:
    TwndHint();

    TImage* LPozadi;
    TImage* RPozadi;
    TImage* Pozadi;
    TLabel* Text;

    // Shows `text` beside `control` of `screen`: the pointer ends 7 pixels
    // right of the control's left edge, 23 pixels below its top.
    void ShowBubble(const std::string& text, TControl* control, TForm* screen);

    void FormCreate(TObject* Sender);
};

extern TwndHint* wndHint;
