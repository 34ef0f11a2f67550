#pragma once
// Picture and panel controls.
#include "Controls.h"

// A picture control. Transparent pictures leave their transparent colour
// (the lower-left pixel, or the bitmap's fixed colour) to what lies beneath.
class TImage : public TControl {
  public:
    TImage();
    std::unique_ptr<TPicture> Picture;
    bool Stretch = false;
    bool Center = false;
    bool Transparent = false;
    bool AutoSize = false;
    bool IncrementalDisplay = false; // pictures are decoded whole; kept for the designer's settings

    void Paint(TCanvas& canvas) override;
    void SyncSize() override;

  private:
    void PictureChanged();
};

// A plain rectangle of colour holding other controls.
class TPanel : public TControl {
  public:
    TColor Color = clBtnFace;
    bool ParentBackground = false;
    bool IsWindowed() const override { return true; }
    void Paint(TCanvas& canvas) override;
};
