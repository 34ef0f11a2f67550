#pragma once
// A list of pictures of one size. Adding a bitmap adds one picture for every
// picture width its own width holds, left to right.
#include "Graphics.h"

#include <memory>
#include <vector>

class TImageList : public TObject {
  public:
    TImageList(int width = 16, int height = 16) : Width(width), Height(height) {}
    int Width;
    int Height;
    bool Masked = false;

    int Add(const TBitmap* bmp, const TBitmap* mask = nullptr);
    int Count() const { return int(frames_.size()); }
    void Clear() { frames_.clear(); }
    // False, leaving `into` untouched, for a position that holds no picture.
    bool GetBitmap(int index, TBitmap* into) const;
    void Draw(TCanvas* canvas, int x, int y, int index) const;

  private:
    std::vector<std::unique_ptr<TBitmap>> frames_;
};
