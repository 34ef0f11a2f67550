// The three mouse cursors as Windows cursor files: a one-image directory of
// type 2 carrying the hotspot, then a 32 × 32 DIB (32-bit colour with alpha,
// followed by the 1-bit AND mask that older readers use for transparency).
#include "Families.h"

#include "AssetFiles.h"
#include "Output.h"

#include <cmath>
#include <cstdint>
#include <string>

namespace {

constexpr int kSize = 32;


std::string EncodeCursor(const Canvas& c, int hotX, int hotY) {
    cairo_surface_flush(c.Surface());
    const unsigned char* data = cairo_image_surface_get_data(c.Surface());
    const int stride = cairo_image_surface_get_stride(c.Surface());
    const uint32_t xorBytes = kSize * kSize * 4, andBytes = kSize * 4;
    std::string s;
    Put16(s, 0);
    Put16(s, 2); // cursor
    Put16(s, 1);
    s += char(kSize);
    s += char(kSize);
    s += char(0);
    s += char(0);
    Put16(s, static_cast<uint32_t>(hotX));
    Put16(s, static_cast<uint32_t>(hotY));
    Put32(s, 40 + xorBytes + andBytes);
    Put32(s, 22);
    Put32(s, 40);
    Put32(s, kSize);
    Put32(s, kSize * 2); // colour and mask stacked
    Put16(s, 1);
    Put16(s, 32);
    Put32(s, 0);
    Put32(s, xorBytes + andBytes);
    Put32(s, 0);
    Put32(s, 0);
    Put32(s, 0);
    Put32(s, 0);
    std::string mask;
    for (int row = kSize - 1; row >= 0; --row) {
        const auto* px = reinterpret_cast<const uint32_t*>(data + row * stride);
        uint32_t bits = 0;
        for (int x = 0; x < kSize; ++x) {
            uint32_t p = px[x];
            uint32_t a = p >> 24;
            // Faint antialiasing fringes become fully transparent, so the mask
            // and the alpha agree on what belongs to the cursor.
            if (a < 48) a = 0;
            uint32_t r = 0, g = 0, b = 0;
            if (a) {
                r = std::min<uint32_t>(255, ((p >> 16) & 0xFF) * 255 / a);
                g = std::min<uint32_t>(255, ((p >> 8) & 0xFF) * 255 / a);
                b = std::min<uint32_t>(255, (p & 0xFF) * 255 / a);
            } else {
                bits |= 0x80000000u >> x;
            }
            Put32(s, (a << 24) | (r << 16) | (g << 8) | b);
        }
        mask += char(bits >> 24);
        mask += char((bits >> 16) & 0xFF);
        mask += char((bits >> 8) & 0xFF);
        mask += char(bits & 0xFF);
    }
    return s + mask;
}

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

void Outlined(cairo_t* cr) {
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER);
    SetColour(cr, Pal::White);
    cairo_fill_preserve(cr);
    SetColour(cr, Rgb{0, 0, 0});
    cairo_set_line_width(cr, 1.3);
    cairo_stroke(cr);
}

void Arrow(AssetWriter& out) {
    Canvas c(kSize, kSize, true);
    ArrowPath(c.Cr());
    Outlined(c.Cr());
    out.Raw(Asset::CursorArrow, EncodeCursor(c, 1, 1));
}

void Help(AssetWriter& out) {
    Canvas c(kSize, kSize, true);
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
    DrawText(cr, "?", 15, 2, 16, 15, q);
    out.Raw(Asset::CursorHelp, EncodeCursor(c, 1, 1));
}

void Hand(AssetWriter& out) {
    Canvas c(kSize, kSize, true);
    cairo_t* cr = c.Cr();
    // One outline: the raised index finger, three folded fingers, the thumb.
    cairo_move_to(cr, 8, 12);
    cairo_line_to(cr, 8, 3.5);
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
        cairo_move_to(cr, x, 13.5 + (x - 12) / 4);
        cairo_line_to(cr, x, 17.5);
    }
    cairo_stroke(cr);
    out.Raw(Asset::CursorHand, EncodeCursor(c, 10, 2));
}

} // namespace

void DrawCursors(AssetWriter& out) {
    Arrow(out);
    Hand(out);
    Help(out);
}
