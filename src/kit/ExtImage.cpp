#include "ExtImage.h"

void TExtImage::MouseEnter() {
    if (!Enabled()) return;
    if (!OnZvuk.empty()) PlaySoundFile(OnZvuk);
    if (OnMouseEnter) OnMouseEnter(this);
}

void TExtImage::MouseLeave() {
    if (Enabled() && OnMouseLeave) OnMouseLeave(this);
}

void TExtImage::Click() {
    if (Enabled() && !ClickZvuk.empty()) PlaySoundFile(ClickZvuk);
    TImage::Click();
}
