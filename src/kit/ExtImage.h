#pragma once
// A picture that plays a sound when the mouse enters it and when it is
// clicked, and tells when the mouse enters and leaves. A disabled one does
// none of this.
#include "Vcl.h"

class TExtImage : public TImage {
  public:
    std::string ClickZvuk; // empty = no sound
    std::string OnZvuk;    // empty = no sound
    TNotifyEvent OnMouseEnter;
    TNotifyEvent OnMouseLeave;

    void MouseEnter() override;
    void MouseLeave() override;
    void Click() override;
};
