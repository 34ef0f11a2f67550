#pragma once
// A picture that behaves like a button: it shows Pict, swaps in OnPict while
// the mouse is over it, and plays a sound on entering and on a click. While
// deactivated it shows Pict and stays silent, but still reports its events.
#include "Vcl.h"

class TImageButton : public TImage {
  public:
    TImageButton();
    ~TImageButton() override;

    std::string ClickZvuk; // played on a click
    std::string OnZvuk;    // played when the mouse enters

    TBitmap* Pict() { return pict_.get(); }
    TBitmap* OnPict() { return onPict_.get(); }
    // The caller keeps the bitmap it passes; a copy is taken.
    void SetPict(const TBitmap* b) { pict_->Assign(b); }
    void SetOnPict(const TBitmap* b) { onPict_->Assign(b); }

    bool Active() const { return active_; }
    void Activate();
    void Deactivate();

    void MouseEnter() override;
    void MouseLeave() override;
    void Click() override;

  private:
    void ShowPicture(const TBitmap* b);
    bool active_ = true;
    std::unique_ptr<TBitmap> pict_;
    std::unique_ptr<TBitmap> onPict_;
};
