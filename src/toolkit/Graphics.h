#pragma once
// Pictures, fonts and the canvas that draws on them. Pixels are 32-bit; text
// is Windows-1250 and converted to UTF-8 only here, where it is drawn.
#include "Types.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

struct SDL_Surface;

enum TFontStyle : unsigned { fsBold = 1, fsItalic = 2, fsUnderline = 4 };

// Height < 0 is the character height in pixels (the usual way the screens set
// it), Height > 0 the cell height including internal leading.
struct TFont {
    std::string Name = "MS Sans Serif";
    int Height = -11;
    TColor Color = clBlack;
    unsigned Style = 0;
    // Points at the 96 dpi the screens were drawn for: Size 12 is Height -16.
    void SetSize(int points) { Height = -(points * 96 + 36) / 72; }
    int Size() const { return (-Height * 72 + 48) / 96; }
    bool operator==(const TFont&) const = default;
};

enum class TBrushStyle { bsSolid, bsClear };
struct TBrush {
    TColor Color = clWhite;
    TBrushStyle Style = TBrushStyle::bsSolid;
};

enum class TTransparentMode { tmAuto, tmFixed };

class TBitmap;
class TJPEGImage;

// Draws on a 32-bit surface: a bitmap's own, or the composed desktop with an
// origin and a clip rectangle while a control paints.
class TCanvas {
  public:
    TFont Font;
    TBrush Brush;

    TColor Pixel(int x, int y) const;
    void SetPixel(int x, int y, TColor c);
    void Draw(int x, int y, const TBitmap* bmp);
    void StretchDraw(const TRect& dest, const TBitmap* bmp);
    void CopyRect(const TRect& dest, const TCanvas* src, const TRect& source);
    void FillRect(const TRect& r);
    void FrameRect(const TRect& r, TColor c);
    void TextOut(int x, int y, const std::string& text);
    int TextWidth(const std::string& text) const;
    int TextHeight(const std::string& text) const;

    // Toolkit side: where this canvas draws.
    void Target(SDL_Surface* surface, int originX = 0, int originY = 0);
    void Target(SDL_Surface* surface, int originX, int originY, const TRect& clip);
    SDL_Surface* Surface() const { return surface_; }
    TPoint Origin() const { return {ox_, oy_}; }
    TRect Clip() const { return clip_; }
    void SetOnChange(std::function<void()> f) { changed_ = std::move(f); }

  private:
    void Changed() const {
        if (changed_) changed_();
    }
    SDL_Surface* surface_ = nullptr;
    int ox_ = 0, oy_ = 0;
    TRect clip_{};
    std::function<void()> changed_;
};

class TBitmap : public TObject {
  public:
    TBitmap();
    ~TBitmap() override;
    TBitmap(const TBitmap&) = delete;
    TBitmap& operator=(const TBitmap&) = delete;

    int Width() const;
    int Height() const;
    bool Empty() const;
    void SetSize(int w, int h);
    // A file that is missing, unreadable or not a bitmap throws the file-open
    // error ("Cannot open file ..."), so a broken installation is reported
    // the same way whatever is wrong with the file.
    void LoadFromFile(const std::string& path);
    void SaveToFile(const std::string& path) const;
    void Assign(const TBitmap* src);
    void Assign(const TJPEGImage* src);
    void Clear();
    TCanvas* Canvas();

    bool Transparent = false;
    TTransparentMode TransparentMode = TTransparentMode::tmAuto;
    // In automatic mode the colour of the lower-left pixel.
    TColor TransparentColor() const;
    void SetTransparentColor(TColor c);

    // Toolkit side.
    SDL_Surface* Surface() const { return surface_; }
    void Adopt(SDL_Surface* s);
    std::uint64_t Version() const { return version_; }
    void Touch() { ++version_; }

  private:
    SDL_Surface* surface_ = nullptr;
    TColor fixedTransparent_ = clWhite;
    std::uint64_t version_ = 0;
    std::unique_ptr<TCanvas> canvas_;
};

// JPEG photographs, decoded by libjpeg when loaded.
class TJPEGImage : public TObject {
  public:
    TJPEGImage();
    ~TJPEGImage() override;
    void LoadFromFile(const std::string& path);
    int Width() const;
    int Height() const;
    SDL_Surface* Surface() const { return surface_; }

  private:
    SDL_Surface* surface_ = nullptr;
};

// A picture property: owns its bitmap; tells its control when it changes.
class TPicture {
  public:
    TPicture();
    ~TPicture();
    TBitmap* Bitmap();
    const TBitmap* Graphic() const; // nullptr when empty
    // ".bmp" and ".jpg"/".jpeg" files; another extension throws an error that
    // is not the file-open error.
    void LoadFromFile(const std::string& path);
    void Assign(const TBitmap* src);
    void SetOnChange(std::function<void()> f) { changed_ = std::move(f); }
    void Changed() {
        if (changed_) changed_();
    }

  private:
    std::unique_ptr<TBitmap> bitmap_;
    std::function<void()> changed_;
};

namespace tk {

// Maximum size accepted for a picture, so a damaged header cannot make the
// program allocate gigabytes.
constexpr int kMaxPictureSide = 8192;

// A program path ("BMP\title.bmp" under the asset directory) made into a real
// one: "\" becomes "/" and each missing part is looked up ignoring case.
std::string ResolvePath(const std::string& path);
bool PathExists(const std::string& path);
// Whether the picture at `path` (a program path under any base) loads: a
// file that is there but damaged counts as missing.
bool PictureLoads(const std::string& path);

// Throws the file-open error the program reacts to.
[[noreturn]] void ThrowFileOpenError(const std::string& path);

// The font file used for every face name; tests pin it so widths match on
// every machine. Empty restores the lookup through fontconfig.
void PinFontFile(const std::string& file);
std::string FontFileFor(const std::string& faceName);

// Text drawn into a new surface (UTF-8 from Windows-1250), nullptr for empty
// text or a missing font.
SDL_Surface* RenderText(const TFont& font, const std::string& text);
int TextWidth(const TFont& font, const std::string& text);
int TextHeight(const TFont& font);

SDL_Surface* NewSurface(int w, int h);
std::uint32_t MapColor(TColor c);
TColor ColorOf(std::uint32_t pixel);
// Blits honouring a colour key (transparent pictures) onto dst at x, y.
void BlitSurface(SDL_Surface* src, const TRect* srcRect, SDL_Surface* dst, int x, int y);
void BlitScaled(SDL_Surface* src, SDL_Surface* dst, const TRect& dest);
// Copies src into dst at x, y, keeping only the pixels whose mask byte is set.
void BlitMasked(SDL_Surface* src, int w, int h, SDL_Surface* dst, int x, int y,
                const std::uint8_t* mask);

void ShutdownFonts();

// ---- Pictures at the display's scale ---------------------------------------
// The toolkit draws the program's 640 x 480 desktop at the output's own pixels
// (scale s = min(W/640, H/480)). A picture loaded from a file is asked for at s
// from the provider that the program sets; what the provider does not draw is
// the 1x file stretched smoothly. At s = 1 the provider is never asked.
struct ScaledPicture {
    int Width = 0, Height = 0;       // pixels at the scale
    std::vector<std::uint32_t> Pixels; // Width * Height, 0xAARRGGBB premultiplied, by rows
    // Instead of pixels: a larger file of the same picture (a JPEG photograph)
    // that the toolkit decodes and scales down smoothly to the size at s.
    std::string LargerFile;
    int HotX = 0, HotY = 0; // a cursor's hotspot, in pixels at the scale
};
// Asked with the program's own path, as given to LoadFromFile or
// LoadCursorFile, and the scale. Returns false when it does not draw it.
using PictureProvider =
    std::function<bool(const std::string& path, double scale, ScaledPicture& out)>;
void SetPictureProvider(PictureProvider provider);
const PictureProvider& GetPictureProvider();

} // namespace tk
