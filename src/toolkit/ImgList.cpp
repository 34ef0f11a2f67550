/*
 * Cuts a bitmap into separately owned frames of the list's size, which are then copied out or
 * drawn by zero-based index.
 */
#include "ImgList.h"

int TImageList::Add(const TBitmap* bmp, const TBitmap*) {
    if (!bmp || bmp->Empty() || Width <= 0 || Height <= 0) return -1;
    int first = Count();
    // Integer division drops a leftover strip: a bitmap 40 wide at Width 16 gives 2 frames, and
    // one 10 wide gives none, so the result is -1.
    int n = bmp->Width() / Width;
    auto* source = const_cast<TBitmap*>(bmp)->Canvas();
    for (int i = 0; i < n; ++i) {
        auto frame = std::make_unique<TBitmap>();
        frame->SetSize(Width, Height);
        frame->Canvas()->CopyRect({0, 0, Width, Height}, source,
                                  Bounds(i * Width, 0, Width, Height));
        frames_.push_back(std::move(frame));
    }
    return n > 0 ? first : -1;
}

bool TImageList::GetBitmap(int index, TBitmap* into) const {
    if (!into || index < 0 || index >= Count()) return false;
    into->Assign(frames_[size_t(index)].get());
    return true;
}

void TImageList::Draw(TCanvas* canvas, int x, int y, int index) const {
    if (canvas && index >= 0 && index < Count()) canvas->Draw(x, y, frames_[size_t(index)].get());
}
