/*
 * Draws a picture stretched, centred or at the top left, and a panel as one filled rectangle; a
 * changed picture resizes its control if asked and repaints it.
 */
#include "ExtCtrls.h"

TImage::TImage() : Picture(std::make_unique<TPicture>()) {
    Picture->SetOnChange([this] { PictureChanged(); });
}

void TImage::PictureChanged() {
    SyncSize();
    Invalidate();
}

void TImage::SyncSize() {
    const TBitmap* g = Picture->Graphic();
    // Bounds are set only when the size differs; without a graphic they stay as they are.
    if (AutoSize && g && (g->Width() != StoredWidth() || g->Height() != StoredHeight()))
        SetBounds(Left(), Top(), g->Width(), g->Height());
}

void TImage::Paint(TCanvas& canvas) {
    TBitmap* bmp = Picture->Bitmap();
    if (bmp->Empty()) return;
    bmp->Transparent = Transparent;
    if (Stretch) {
        canvas.StretchDraw({0, 0, Width(), Height()}, bmp);
    } else if (Center) {
        canvas.Draw((Width() - bmp->Width()) / 2, (Height() - bmp->Height()) / 2, bmp);
    } else {
        canvas.Draw(0, 0, bmp);
    }
}

void TPanel::Paint(TCanvas& canvas) {
    canvas.Brush = {Color, TBrushStyle::bsSolid};
    canvas.FillRect({0, 0, Width(), Height()});
}
