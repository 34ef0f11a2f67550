#pragma once
// Drawing helpers over cairo and pango: a canvas that owns its surface, the
// house colours, rounded shapes and laid-out text. All drawing is in the
// program's 640 x 480 units; a canvas at scale s holds round(w*s) x round(h*s)
// pixels and cairo maps the units onto them.
#include <cairo.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct Rgb {
    double r = 0, g = 0, b = 0;
    constexpr Rgb() = default;
    constexpr Rgb(int R, int G, int B) : r(R / 255.0), g(G / 255.0), b(B / 255.0) {}
};

Rgb Mix(Rgb a, Rgb b, double t);

// The house palette. Base is the colour of every screen of the program.
namespace Pal {
inline constexpr Rgb Base{33, 89, 140};
inline constexpr Rgb Header{21, 57, 94};
inline constexpr Rgb Deep{13, 36, 61};
inline constexpr Rgb Panel{44, 106, 161};
inline constexpr Rgb PanelEdge{70, 132, 186};
inline constexpr Rgb Cream{248, 242, 226};
inline constexpr Rgb CreamAlt{239, 230, 206};
inline constexpr Rgb CreamEdge{205, 186, 146};
inline constexpr Rgb Gold{246, 199, 84};
inline constexpr Rgb GoldLight{253, 228, 150};
inline constexpr Rgb GoldDark{185, 131, 34};
inline constexpr Rgb Ink{27, 38, 52};
inline constexpr Rgb White{255, 255, 255};
inline constexpr Rgb Pale{196, 219, 240};
inline constexpr Rgb Green{42, 150, 74};
inline constexpr Rgb GreenLight{104, 201, 125};
inline constexpr Rgb Red{205, 62, 58};
inline constexpr Rgb RedLight{240, 120, 110};
inline constexpr Rgb Grey{120, 140, 160};
} // namespace Pal

class Canvas {
  public:
    // An opaque canvas, or a transparent one for cursors, of width x height
    // units at `scale` pixels to the unit.
    Canvas(int width, int height, double scale, bool transparent = false);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* Cr() const { return cr_; }
    cairo_surface_t* Surface() const { return surface_; }
    int Width() const { return width_; } // in units
    int Height() const { return height_; }
    double Scale() const { return scale_; }
    int PixelWidth() const { return pixelWidth_; }
    int PixelHeight() const { return pixelHeight_; }

    void Fill(Rgb colour);
    // Paints another canvas of the same scale with its top-left corner at (x, y).
    void Paint(const Canvas& src, double x, double y);
    // Fills this canvas with the part of `from` whose top-left corner is at
    // (x, y), taken from the pixel nearest to it, so a cut-out matches the
    // picture it was cut from pixel for pixel at every scale.
    void CopyFrom(const Canvas& from, double x, double y);
    // The pixel at pixel (x, y) as 0xAARRGGBB (premultiplied).
    uint32_t Pixel(int x, int y) const;

  private:
    int width_, height_;
    double scale_;
    int pixelWidth_, pixelHeight_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

void SetColour(cairo_t* cr, Rgb c, double alpha = 1.0);
void RoundRect(cairo_t* cr, double x, double y, double w, double h, double r);
// A rounded rectangle filled with a vertical gradient from top to bottom.
void FillRoundGradient(cairo_t* cr, double x, double y, double w, double h, double r, Rgb top,
                       Rgb bottom);
void FillRound(cairo_t* cr, double x, double y, double w, double h, double r, Rgb c);
void StrokeRound(cairo_t* cr, double x, double y, double w, double h, double r, Rgb c,
                 double width);
void FillRect(cairo_t* cr, double x, double y, double w, double h, Rgb c);

enum class Align { Left, Center, Right };

inline constexpr const char* kSans = "Liberation Sans";
inline constexpr const char* kSerif = "Liberation Serif";

struct Font {
    double Px = 14;
    bool Bold = false;
    const char* Family = kSans;
    bool Italic = false;
};

struct TextStyle {
    Font F;
    Rgb Colour = Pal::Ink;
    Align A = Align::Center;
    double VAlign = 0.5;    // 0 top, 0.5 centred, 1 bottom
    double MinPx = 0;       // shrink one pixel at a time down to this to fit
    bool Shadow = false;    // a soft dark drop shadow, for light text on blue
    bool Markup = false;    // the text is pango markup (<b>, <span>)
    double LineSpacing = 0; // extra pixels between lines
};

// Lays the text out in the box, wrapping at word ends, and draws it. When it
// does not fit the font shrinks down to MinPx. Returns the height used.
double DrawText(cairo_t* cr, std::string_view text, double x, double y, double w, double h,
                const TextStyle& style);
// Width and height of the text set on one line.
double TextWidth(cairo_t* cr, std::string_view text, const Font& font, bool markup = false);

// The canvas's pixels as 0xAARRGGBB premultiplied, row by row.
std::vector<uint32_t> CanvasPixels(const Canvas& canvas);

// Writes the canvas as a 24-bit uncompressed bottom-up BMP.
std::string EncodeBmp(const Canvas& canvas);
