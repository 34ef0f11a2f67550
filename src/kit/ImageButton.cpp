#include "ImageButton.h"

TImageButton::TImageButton()
    : pict_(std::make_unique<TBitmap>()), onPict_(std::make_unique<TBitmap>()) {}
TImageButton::~TImageButton() = default;

void TImageButton::ShowPicture(const TBitmap* b) {
    Picture->Assign(b);
    Repaint();
}

void TImageButton::Deactivate() {
    active_ = false;
    ShowPicture(pict_.get());
}

// The picture stays as it is until the mouse next enters or leaves.
void TImageButton::Activate() {
    active_ = true;
}

void TImageButton::MouseEnter() {
    if (!active_) return;
    ShowPicture(onPict_.get());
    PlaySoundFile(OnZvuk);
}

void TImageButton::MouseLeave() {
    if (active_) ShowPicture(pict_.get());
}

void TImageButton::Click() {
    if (active_) PlaySoundFile(ClickZvuk);
    TImage::Click();
}
