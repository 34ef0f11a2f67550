// The three mouse cursors as Windows cursor files: a one-image directory of
// type 2 carrying the hotspot, then a 32 × 32 DIB at scale 1 (32-bit colour
// with alpha, followed by the 1-bit AND mask that older readers use for
// transparency).
#include "Pictures.h"

#include "AssetFiles.h"

#include <algorithm>

#include <cmath>
#include <cstdint>
#include <string>

namespace {

constexpr int kSize = 32;

// Leaves the outline as the current path and paints nothing, so Outlined has to follow. The tip at
// 1.5, 1.5 lies in the pixel that Arrow and Help give as hotspot 1, 1.
void ArrowPath(cairo_t* cr) {
    cairo_move_to(cr, 1.5, 1.5);
    cairo_line_to(cr, 1.5, 21);
    cairo_line_to(cr, 6.3, 16.6);
    cairo_line_to(cr, 9.6, 24.2);
    cairo_line_to(cr, 12.9, 22.8);
    cairo_line_to(cr, 9.7, 15.4);
    cairo_line_to(cr, 15.8, 15.4);
    cairo_close_path(cr);
}

// The fill keeps the path because the stroke still needs it. The stroke then uses it up, so the
// next shape starts from an empty path and no line joins the two.
void Outlined(cairo_t* cr) {
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
    SetColour(cr, Pal::White);
    cairo_fill_preserve(cr);
    SetColour(cr, Rgb{0, 0, 0});
    cairo_set_line_width(cr, 1.3);
    cairo_stroke(cr);
}

void Arrow(PictureSink& out) {
    if (!out.Wants(Asset::CursorArrow)) return;
    Canvas c(kSize, kSize, out.Scale(), true);
    ArrowPath(c.Cr());
    Outlined(c.Cr());
    out.Cursor(Asset::CursorArrow, c, 1, 1);
}

void Help(PictureSink& out) {
    if (!out.Wants(Asset::CursorHelp)) return;
    Canvas c(kSize, kSize, out.Scale(), true);
    cairo_t* cr = c.Cr();
    ArrowPath(cr);
    Outlined(cr);
    // A question mark in a small blue disc beside the arrow.
    cairo_arc(cr, 23, 9.5, 8, 0, 2 * M_PI);
    SetColour(cr, Pal::White);
    cairo_fill_preserve(cr);
    SetColour(cr, Rgb{0, 0, 0});
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    cairo_arc(cr, 23, 9.5, 6.6, 0, 2 * M_PI);
    SetColour(cr, Pal::Base);
    cairo_fill(cr);
    TextStyle q{{12, true}, Pal::White};
    // The text box spans 15 to 31 across and 2 to 17 down, which centres it on the disc at 23,
    // 9.5.
    DrawText(cr, "?", 15, 2, 16, 15, q);
    out.Cursor(Asset::CursorHelp, c, 1, 1);
}

void Hand(PictureSink& out) {
    if (!out.Wants(Asset::CursorHand)) return;
    Canvas c(kSize, kSize, out.Scale(), true);
    cairo_t* cr = c.Cr();
    // One outline: the raised index finger, three folded fingers, the thumb.
    cairo_move_to(cr, 8, 12);
    cairo_line_to(cr, 8, 3.5);
    // An arc first draws a line from the current point to its own start, which joins the fingers
    // into one outline. This one runs over the top from 8, 3.5 to 12, 3.5.
    cairo_arc(cr, 10, 3.5, 2, M_PI, 2 * M_PI);
    cairo_line_to(cr, 12, 12);
    cairo_arc(cr, 14, 12.5, 2, M_PI, 2 * M_PI);
    cairo_arc(cr, 18, 13.5, 2, M_PI, 2 * M_PI);
    cairo_arc(cr, 22, 14.5, 2, M_PI, 2 * M_PI);
    cairo_line_to(cr, 24, 22);
    cairo_curve_to(cr, 24, 26, 22, 29, 18, 29);
    cairo_line_to(cr, 13, 29);
    cairo_curve_to(cr, 10.5, 29, 9, 27.5, 7.5, 25.5);
    cairo_line_to(cr, 3.5, 19);
    cairo_arc(cr, 5, 17.8, 1.9, M_PI * 0.8, M_PI * 1.8);
    cairo_line_to(cr, 8, 20);
    cairo_close_path(cr);
    Outlined(cr);
    SetColour(cr, Rgb{0, 0, 0});
    cairo_set_line_width(cr, 1);
    for (double x : {12.0, 16.0, 20.0}) {
        // Each crease starts 1 unit lower than the one before, at 13.5, 14.5 and 15.5, in step
        // with the finger arcs.
        cairo_move_to(cr, x, 13.5 + (x - 12) / 4);
        cairo_line_to(cr, x, 17.5);
    }
    cairo_stroke(cr);
    out.Cursor(Asset::CursorHand, c, 10, 2);
}

} // namespace

// Cairo stores colours multiplied by alpha, while the cursor file takes them undivided by it, so
// each channel is scaled back: red 64 at alpha 128 becomes 64 * 255 / 128 = 127. A pixel with
// alpha 0 becomes 0 altogether, which also avoids dividing by zero.
std::vector<uint32_t> CursorPixels(const Canvas& c) {
    std::vector<uint32_t> px = CanvasPixels(c);
    for (uint32_t& p : px) {
        uint32_t a = p >> 24;
        // Faint antialiasing fringes become fully transparent, so the mask
        // and the alpha agree on what belongs to the cursor.
        if (a < 48) a = 0;
        uint32_t r = 0, g = 0, b = 0;
        if (a) {
            r = std::min<uint32_t>(255, ((p >> 16) & 0xFF) * 255 / a);
            g = std::min<uint32_t>(255, ((p >> 8) & 0xFF) * 255 / a);
            b = std::min<uint32_t>(255, (p & 0xFF) * 255 / a);
        }
        p = (a << 24) | (r << 16) | (g << 8) | b;
    }
    return px;
}

std::string EncodeCursor(const Canvas& c, int hotX, int hotY) {
    const uint32_t w = static_cast<uint32_t>(c.PixelWidth()),
                   h = static_cast<uint32_t>(c.PixelHeight());
    // Mask rows are padded to whole 4-byte units: 32 pixels take 4 bytes, 48 pixels take 8.
    const uint32_t maskStride = (w + 31) / 32 * 4;
    const uint32_t xorBytes = w * h * 4, andBytes = maskStride * h;
    const std::vector<uint32_t> px = CursorPixels(c);
    std::string s;
    Put16(s, 0);
    Put16(s, 2); // cursor
    Put16(s, 1);
    s += char(w & 0xFF); // 0 stands for 256
    s += char(h & 0xFF);
    s += char(0);
    s += char(0);
    // The hotspot comes in drawing units and is stored in pixels: 10 at scale 1.5 becomes 15.
    Put16(s, static_cast<uint32_t>(std::lround(hotX * c.Scale())));
    Put16(s, static_cast<uint32_t>(std::lround(hotY * c.Scale())));
    Put32(s, 40 + xorBytes + andBytes);
    // The image starts after the 6-byte header and one 16-byte directory entry.
    Put32(s, 22);
    Put32(s, 40);
    Put32(s, w);
    Put32(s, h * 2); // colour and mask stacked
    Put16(s, 1);
    Put16(s, 32);
    Put32(s, 0);
    Put32(s, xorBytes + andBytes);
    Put32(s, 0);
    Put32(s, 0);
    Put32(s, 0);
    Put32(s, 0);
    std::string mask;
    // The rows are stored from the bottom up. The mask is gathered apart because it has to follow
    // all the colour rows.
    for (uint32_t row = h; row-- > 0;) {
        std::string bits(maskStride, '\0');
        for (uint32_t x = 0; x < w; ++x) {
            const uint32_t p = px[row * w + x];
            Put32(s, p);
            // A set bit means transparent, and the leftmost pixel is the highest bit: x = 10 sets
            // 0x20 in byte 1.
            if (!(p >> 24)) bits[x / 8] = char(bits[x / 8] | (0x80 >> (x % 8)));
        }
        mask += bits;
    }
    return s + mask;
}

void DrawCursors(PictureSink& out) {
    Arrow(out);
    Hand(out);
    Help(out);
}
