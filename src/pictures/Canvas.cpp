#include "Canvas.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

Rgb Mix(Rgb a, Rgb b, double t) {
    Rgb m;
    m.r = a.r + (b.r - a.r) * t;
    m.g = a.g + (b.g - a.g) * t;
    m.b = a.b + (b.b - a.b) * t;
    return m;
}

Canvas::Canvas(int width, int height, double scale, bool transparent)
    : width_(width), height_(height), scale_(scale),
      pixelWidth_(static_cast<int>(std::lround(width * scale))),
      pixelHeight_(static_cast<int>(std::lround(height * scale))),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixelWidth_, pixelHeight_)),
      cr_(cairo_create(surface_)) {
    if (cairo_status(cr_) != CAIRO_STATUS_SUCCESS) throw std::runtime_error("cairo failed");
    // The device scale maps every unit the drawing code uses onto the pixels;
    // at scale 1 cairo takes exactly the path it always took.
    if (scale != 1) cairo_surface_set_device_scale(surface_, scale, scale);
    if (!transparent) Fill(Pal::Base);
}

Canvas::~Canvas() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

void Canvas::Fill(Rgb colour) {
    cairo_save(cr_);
    cairo_reset_clip(cr_);
    cairo_identity_matrix(cr_);
    SetColour(cr_, colour);
    cairo_set_operator(cr_, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr_);
    cairo_restore(cr_);
}

void Canvas::Paint(const Canvas& src, double x, double y) {
    cairo_surface_flush(src.surface_);
    cairo_save(cr_);
    cairo_set_source_surface(cr_, src.surface_, x, y);
    cairo_rectangle(cr_, x, y, src.width_, src.height_);
    cairo_fill(cr_);
    cairo_restore(cr_);
}

void Canvas::CopyFrom(const Canvas& from, double x, double y) {
    cairo_surface_flush(from.surface_);
    cairo_save(cr_);
    if (scale_ == 1) {
        cairo_set_source_surface(cr_, from.surface_, -x, -y);
    } else {
        // Whole pixels of the source, never a blend of two.
        const double px = std::round(x * scale_) / scale_, py = std::round(y * scale_) / scale_;
        cairo_set_source_surface(cr_, from.surface_, -px, -py);
        cairo_pattern_set_filter(cairo_get_source(cr_), CAIRO_FILTER_NEAREST);
    }
    cairo_set_operator(cr_, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr_);
    cairo_restore(cr_);
}

std::vector<uint32_t> CanvasPixels(const Canvas& canvas) {
    cairo_surface_flush(canvas.Surface());
    const unsigned char* data = cairo_image_surface_get_data(canvas.Surface());
    const int stride = cairo_image_surface_get_stride(canvas.Surface());
    const int w = canvas.PixelWidth(), h = canvas.PixelHeight();
    const auto* first = reinterpret_cast<const uint32_t*>(data);
    // Rows of 32-bit pixels follow each other without padding.
    if (stride == w * 4) return std::vector<uint32_t>(first, first + static_cast<size_t>(w) * h);
    std::vector<uint32_t> out;
    out.reserve(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
        out.insert(out.end(), row, row + w);
    }
    return out;
}

uint32_t Canvas::Pixel(int x, int y) const {
    cairo_surface_flush(surface_);
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    return *reinterpret_cast<const uint32_t*>(data + y * stride + x * 4);
}

void SetColour(cairo_t* cr, Rgb c, double alpha) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}

void RoundRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    r = std::min({r, w / 2, h / 2});
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

void FillRoundGradient(cairo_t* cr, double x, double y, double w, double h, double r, Rgb top,
                       Rgb bottom) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + h);
    cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(p, 1, bottom.r, bottom.g, bottom.b);
    RoundRect(cr, x, y, w, h, r);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

void FillRound(cairo_t* cr, double x, double y, double w, double h, double r, Rgb c) {
    RoundRect(cr, x, y, w, h, r);
    SetColour(cr, c);
    cairo_fill(cr);
}

void StrokeRound(cairo_t* cr, double x, double y, double w, double h, double r, Rgb c,
                 double width) {
    RoundRect(cr, x + width / 2, y + width / 2, w - width, h - width, r);
    SetColour(cr, c);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void FillRect(cairo_t* cr, double x, double y, double w, double h, Rgb c) {
    cairo_rectangle(cr, x, y, w, h);
    SetColour(cr, c);
    cairo_fill(cr);
}

namespace {

// The canvas's scale; false at scale 1, where text origins stay exactly as
// they always were.
bool DeviceScale(cairo_t* cr, double& sx, double& sy) {
    cairo_surface_get_device_scale(cairo_get_target(cr), &sx, &sy);
    return sx != 1 || sy != 1;
}

PangoLayout* MakeLayout(cairo_t* cr, std::string_view text, const Font& font, bool markup) {
    PangoLayout* layout = pango_cairo_create_layout(cr);
    // Greyscale antialiasing with light hinting: crisp small letters without
    // colour fringes on the saved pictures.
    cairo_font_options_t* opts = cairo_font_options_create();
    cairo_font_options_set_antialias(opts, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(opts, CAIRO_HINT_STYLE_SLIGHT);
    cairo_font_options_set_hint_metrics(opts, CAIRO_HINT_METRICS_ON);
    pango_cairo_context_set_font_options(pango_layout_get_context(layout), opts);
    cairo_font_options_destroy(opts);
    // Pango rounds glyph positions to whole units, unaware of the device
    // scale; at another scale the hinted advances are whole pixels already,
    // and rounding them to units would space the letters unevenly.
    if (double sx = 1, sy = 1; DeviceScale(cr, sx, sy))
        pango_context_set_round_glyph_positions(pango_layout_get_context(layout), FALSE);
    pango_layout_context_changed(layout);

    PangoFontDescription* desc = pango_font_description_new();
    pango_font_description_set_family(desc, font.Family);
    pango_font_description_set_weight(desc, font.Bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(desc, font.Italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    pango_font_description_set_absolute_size(desc, font.Px * PANGO_SCALE);
    pango_layout_set_font_description(layout, desc);
    pango_font_description_free(desc);
    if (markup)
        pango_layout_set_markup(layout, text.data(), static_cast<int>(text.size()));
    else
        pango_layout_set_text(layout, text.data(), static_cast<int>(text.size()));
    return layout;
}

} // namespace

double TextWidth(cairo_t* cr, std::string_view text, const Font& font, bool markup) {
    PangoLayout* layout = MakeLayout(cr, text, font, markup);
    PangoRectangle logical;
    pango_layout_get_pixel_extents(layout, nullptr, &logical);
    g_object_unref(layout);
    return logical.width;
}

double DrawText(cairo_t* cr, std::string_view text, double x, double y, double w, double h,
                const TextStyle& style) {
    Font font = style.F;
    PangoLayout* layout = nullptr;
    PangoRectangle logical{};
    for (;;) {
        layout = MakeLayout(cr, text, font, style.Markup);
        pango_layout_set_width(layout, static_cast<int>(w * PANGO_SCALE));
        pango_layout_set_wrap(layout, PANGO_WRAP_WORD);
        pango_layout_set_spacing(layout, static_cast<int>(style.LineSpacing * PANGO_SCALE));
        pango_layout_set_alignment(layout, style.A == Align::Left    ? PANGO_ALIGN_LEFT
                                           : style.A == Align::Right ? PANGO_ALIGN_RIGHT
                                                                     : PANGO_ALIGN_CENTER);
        pango_layout_get_pixel_extents(layout, nullptr, &logical);
        const bool fits = logical.height <= h && logical.width <= w;
        if (fits || style.MinPx == 0 || font.Px - 1 < style.MinPx) break;
        g_object_unref(layout);
        font.Px -= 1;
    }
    double top = std::round(y + (h - logical.height) * style.VAlign);
    if (double sx = 1, sy = 1; DeviceScale(cr, sx, sy)) {
        // The letters' origin on a whole pixel, as at scale 1, keeps their
        // stems as sharp as the hinting made them. The device scale is not
        // part of cairo's matrix, so it is applied here.
        double dx = x, dy = top;
        cairo_user_to_device(cr, &dx, &dy);
        dx = std::round(dx * sx) / sx;
        dy = std::round(dy * sy) / sy;
        cairo_device_to_user(cr, &dx, &dy);
        x = dx;
        top = dy;
    }
    if (style.Shadow) {
        cairo_move_to(cr, x + 1, top + 1.5);
        SetColour(cr, Pal::Deep, 0.75);
        pango_cairo_show_layout(cr, layout);
    }
    cairo_move_to(cr, x, top);
    SetColour(cr, style.Colour);
    pango_cairo_show_layout(cr, layout);
    // The move above leaves a current point; without this the next arc
    // would start with a line from it.
    cairo_new_path(cr);
    g_object_unref(layout);
    return logical.height;
}

std::string EncodeBmp(const Canvas& canvas) {
    cairo_surface_flush(canvas.Surface());
    const int w = canvas.PixelWidth(), h = canvas.PixelHeight();
    const int rowBytes = (w * 3 + 3) & ~3;
    const uint32_t imageSize = static_cast<uint32_t>(rowBytes * h);
    const uint32_t fileSize = 54 + imageSize;
    std::string out(fileSize, '\0');
    auto put16 = [&out](size_t at, uint32_t v) {
        out[at] = char(v & 0xFF);
        out[at + 1] = char((v >> 8) & 0xFF);
    };
    auto put32 = [&](size_t at, uint32_t v) {
        put16(at, v & 0xFFFF);
        put16(at + 2, v >> 16);
    };
    out[0] = 'B';
    out[1] = 'M';
    put32(2, fileSize);
    put32(10, 54);
    put32(14, 40);
    put32(18, static_cast<uint32_t>(w));
    put32(22, static_cast<uint32_t>(h));
    put16(26, 1);
    put16(28, 24);
    put32(34, imageSize);
    put32(38, 2835); // 72 dpi
    put32(42, 2835);
    const unsigned char* data = cairo_image_surface_get_data(canvas.Surface());
    const int stride = cairo_image_surface_get_stride(canvas.Surface());
    for (int row = 0; row < h; ++row) {
        const int y = h - 1 - row; // bottom-up
        const auto* src = reinterpret_cast<const uint32_t*>(data + y * stride);
        size_t at = 54 + static_cast<size_t>(row) * rowBytes;
        for (int x = 0; x < w; ++x) {
            const uint32_t p = src[x];
            out[at++] = char(p & 0xFF);
            out[at++] = char((p >> 8) & 0xFF);
            out[at++] = char((p >> 16) & 0xFF);
        }
    }
    return out;
}
