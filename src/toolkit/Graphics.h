#pragma once
// Pictures, fonts and the canvas that draws on them. Pixels are 32-bit; text
// is Windows-1250 and converted to UTF-8 only here, where it is drawn.
#include "Types.h"

#include <cmath>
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
struct TCanvasOp;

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

    // Toolkit side: where this canvas draws. Origin and clip are in units of
    // the surface's own picture (the 640 x 480 desktop, or a bitmap); a unit
    // edge u lands on pixel lround(u * scale) + shift.
    void Target(SDL_Surface* surface, int originX = 0, int originY = 0);
    void Target(SDL_Surface* surface, int originX, int originY, const TRect& clip);
    void SetScale(double scale, int shiftX = 0, int shiftY = 0);
    // The same surface, origin, clip and scale as another canvas.
    void TargetLike(const TCanvas& other);
    SDL_Surface* Surface() const { return surface_; }
    TPoint Origin() const { return {ox_, oy_}; }
    TRect Clip() const;
    double Scale() const { return scale_; }
    // Pixel of the surface where a unit edge of this canvas lands.
    int PixelX(int x) const;
    int PixelY(int y) const;
    TRect PixelRect(const TRect& units) const; // in this canvas's own units
    TRect PixelClip() const;
    void SetOnChange(std::function<void()> f) { changed_ = std::move(f); }
    void SetOwner(TBitmap* owner) { owner_ = owner; }
    // Carries out one drawing operation without recording it.
    void Apply(const TCanvasOp& op);

  private:
    void Changed() const {
        if (changed_) changed_();
    }
    void Perform(const TCanvasOp& op);
    void DoFill(const TRect& r, TColor c);
    void DoBlit(const TCanvasOp& op);
    void DoText(int x, int y, const TFont& font, const TBrush& brush, const std::string& text);
    SDL_Surface* surface_ = nullptr;
    int ox_ = 0, oy_ = 0;
    TRect clip_{};
    bool wholeClip_ = false; // the whole surface, whatever its scale
    double scale_ = 1.0;
    int sx_ = 0, sy_ = 0;
    TBitmap* owner_ = nullptr;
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
    void Touch();

    // The picture at a scale other than 1 (the companion of the 1x surface),
    // made when first asked and kept; colour key or alpha set for drawing
    // transparently when `transparent`. nullptr for an empty bitmap.
    SDL_Surface* SurfaceAt(double scale, bool transparent) const;
    // Forgets the companion (it is made again when next drawn).
    void DropScaled() const;
    // Whether the companion is the file's picture as such (asked again from
    // the provider or stretched again), not a picture drawn on since.
    bool DrawnAgainCheaply() const;
    std::size_t ScaledBytes() const;
    std::uint64_t ScaledUse() const { return hiUsed_; }
    // How the picture is made, so it can be drawn again at any scale: the
    // file it came from and what was drawn on it since.
    struct Recipe;
    std::shared_ptr<const Recipe> Snapshot() const;
    // A drawing operation was carried out on the 1x surface.
    void Recorded(const TCanvasOp& op);
    // The picture's pixels were changed in a way that cannot be drawn again
    // at another scale: the companion becomes the 1x picture stretched.
    void Unrecorded();

  private:
    void SetRecipe(std::shared_ptr<Recipe> r);
    Recipe& OwnRecipe();
    SDL_Surface* surface_ = nullptr;
    TColor fixedTransparent_ = clWhite;
    std::uint64_t version_ = 0;
    std::unique_ptr<TCanvas> canvas_;
    std::shared_ptr<Recipe> recipe_;
    mutable SDL_Surface* hi_ = nullptr;
    mutable double hiScale_ = 0;
    mutable std::uint64_t hiVersion_ = 0;
    mutable TColor hiKey_ = clNone;
    mutable std::uint64_t hiUsed_ = 0;
    friend class TCanvas;
    friend class TPicture;
};

// One drawing operation of a canvas, kept so that a modified bitmap can be
// drawn again at another scale.
struct TCanvasOp {
    enum Kind { Fill, Frame, Blit, Text, Point } kind = Fill;
    TRect dest{};
    TRect source{}; // Blit: the part of the source, in its units
    TColor color = clBlack;
    TFont font;
    TBrush brush;
    std::string text;
    // Blit: the source bitmap (while the operation runs) and how it is made.
    const TBitmap* src = nullptr;
    const TCanvas* srcCanvas = nullptr; // a desktop canvas as the source
    std::shared_ptr<const TBitmap::Recipe> srcRecipe;
    bool srcTransparent = false;
    TColor srcKey = clNone;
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
    const std::string& Path() const { return path_; }

  private:
    SDL_Surface* surface_ = nullptr;
    std::string path_;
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
                const std::uint8_t* mask, int maskStride = -1);

void ShutdownFonts();

// The scale the desktop is drawn at: 1 until the output is larger or smaller
// than 640 x 480. Pictures made at another scale are made again when it
// changes.
double DesktopScale();
// Counts every change of any bitmap's pixels.
std::uint64_t PictureChanges();
void SetDesktopScale(double scale);
// A unit edge at the scale: lround(u * s), and u itself at s = 1.
inline int ToPixels(int u, double s) {
    return s == 1.0 ? u : int(std::lround(u * s));
}
// The unit that holds a pixel: floor(p / s).
int ToUnits(int p, double s);
// Text at the scale: the font at its size x s, stepped down where needed so
// that the text is no wider than `maxWidth` pixels (no limit when < 0).
SDL_Surface* RenderTextAt(const TFont& font, const std::string& text, double scale, int maxWidth);
int TextWidthAt(const TFont& font, const std::string& text, double scale);
// Smooth stretch of a whole surface into a new one of w x h.
SDL_Surface* StretchSmooth(SDL_Surface* src, int w, int h);
// Companions of pictures kept at the scale, in bytes. Past a budget of about
// three pictures the size of the desktop the least recently drawn are
// forgotten (and made again, from the provider or by stretching, when next
// drawn).
std::size_t ScaledPictureBytes();

// ---- Pictures at the display's scale ---------------------------------------
// The toolkit draws the program's 640 x 480 desktop at the output's own pixels
// (scale s = min(W/640, H/480)). A picture loaded from a file is asked for at s
// from the provider that the program sets; what the provider does not draw is
// the 1x file stretched smoothly. At s = 1 the provider is never asked.
struct ScaledPicture {
    int Width = 0, Height = 0;         // pixels at the scale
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
