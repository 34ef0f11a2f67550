/*
 * Draws the pieces that several screens share, straight into the cairo context it is given and
 * with no state kept between calls. Emblems and icons are placed by their centre and size and
 * drawn in small coordinate systems of their own, while buttons, markers, bands and tiles are
 * placed by their top left corner in layout units. Solid pieces are painted in layers, from shadow
 * to face to outline to symbol, so the order of the calls decides what is seen. Where a function
 * changes clip, scale or line style it saves the context first and restores it at the end.
 */
#include "Widgets.h"

#include "Content.h"

#include <algorithm>
#include <cmath>

namespace {

// Emblems are drawn in a unit square (-1..1) scaled to their size.
void Begin(cairo_t* cr, double cx, double cy, double size) {
    // This save is left open on purpose: DrawEmblem and DrawIcon close it with their cairo_restore
    // at the end. A new caller must do the same, or its scaling stays on the context.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // Half the size per unit makes -1..1 span the full size. Line widths scale too: 0.1 in an
    // emblem of size 40 is 2 units on the screen.
    cairo_scale(cr, size / 2, size / 2);
}

void HandAxe(cairo_t* cr, Rgb fg, Rgb cut) {
    // Four curves, mirrored left and right, that end where they began, so the outline closes at
    // the tip.
    cairo_move_to(cr, 0, -0.95);
    cairo_curve_to(cr, 0.35, -0.55, 0.72, 0.1, 0.58, 0.58);
    cairo_curve_to(cr, 0.46, 0.95, -0.46, 0.95, -0.58, 0.58);
    cairo_curve_to(cr, -0.72, 0.1, -0.35, -0.55, 0, -0.95);
    SetColour(cr, fg);
    cairo_fill(cr);
    // Knapped facets.
    SetColour(cr, cut, 0.55);
    cairo_set_line_width(cr, 0.09);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // Start and end point of each line. Several share a point, such as -0.18, -0.15, so that the
    // ridges branch from one another.
    const double facets[][4] = {{0, -0.6, -0.18, -0.15},
                                {-0.18, -0.15, -0.3, 0.45},
                                {-0.18, -0.15, 0.25, 0.1},
                                {0.25, 0.1, 0.12, 0.6},
                                {0.25, 0.1, 0.45, -0.05}};
    for (const auto& f : facets) {
        cairo_move_to(cr, f[0], f[1]);
        cairo_line_to(cr, f[2], f[3]);
    }
    // One stroke for the whole set. The colour is translucent, and separate strokes would be
    // darker where the lines meet.
    cairo_stroke(cr);
}

void Column(cairo_t* cr, Rgb fg, Rgb cut) {
    SetColour(cr, fg);
    cairo_rectangle(cr, -0.62, -0.86, 1.24, 0.18); // abacus
    cairo_fill(cr);
    // Each round part is filled before the next is begun. In a shared path cairo would draw a
    // connecting line from one arc to the other.
    cairo_arc(cr, -0.55, -0.6, 0.14, 0, 2 * M_PI); // volutes
    cairo_fill(cr);
    cairo_arc(cr, 0.55, -0.6, 0.14, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_rectangle(cr, -0.5, -0.7, 1.0, 0.12);
    cairo_fill(cr);
    cairo_rectangle(cr, -0.36, -0.58, 0.72, 1.28); // shaft
    cairo_fill(cr);
    cairo_rectangle(cr, -0.5, 0.7, 1.0, 0.12);
    cairo_fill(cr);
    cairo_rectangle(cr, -0.66, 0.82, 1.32, 0.14);
    cairo_fill(cr);
    SetColour(cr, cut, 0.6);
    cairo_set_line_width(cr, 0.07);
    // The grooves run from -0.5 to 0.64 and so end just inside the shaft, which spans -0.58 to
    // 0.7.
    for (double x : {-0.18, 0.0, 0.18}) {
        cairo_move_to(cr, x, -0.5);
        cairo_line_to(cr, x, 0.64);
    }
    cairo_stroke(cr);
    cairo_arc(cr, -0.55, -0.6, 0.05, 0, 2 * M_PI);
    cairo_fill(cr);
    cairo_arc(cr, 0.55, -0.6, 0.05, 0, 2 * M_PI);
    cairo_fill(cr);
}

void Tower(cairo_t* cr, Rgb fg, Rgb cut) {
    SetColour(cr, fg);
    cairo_rectangle(cr, -0.6, -0.5, 1.2, 1.45);
    cairo_fill(cr);
    // Three battlements 0.26 wide with gaps of 0.21, the outer ones flush with the wall. They
    // reach down to -0.48, a little below the wall's top at -0.5, so no seam shows between them.
    for (double x : {-0.6, -0.13, 0.34}) {
        cairo_rectangle(cr, x, -0.88, 0.26, 0.4);
        cairo_fill(cr);
    }
    SetColour(cr, cut);
    cairo_move_to(cr, -0.24, 0.95); // gate
    cairo_line_to(cr, -0.24, 0.5);
    // With y pointing down, the arc from pi to 2 pi is the upper half. It starts at the left jamb
    // and ends at the right one, both 0.24 from the middle, and so forms the arch.
    cairo_arc(cr, 0, 0.5, 0.24, M_PI, 2 * M_PI);
    cairo_line_to(cr, 0.24, 0.95);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_rectangle(cr, -0.07, -0.3, 0.14, 0.36); // arrow slit
    cairo_fill(cr);
}

void Ship(cairo_t* cr, Rgb fg, Rgb cut) {
    SetColour(cr, fg);
    cairo_move_to(cr, -0.95, 0.3); // hull
    cairo_line_to(cr, 0.95, 0.3);
    cairo_line_to(cr, 0.62, 0.72);
    cairo_line_to(cr, -0.62, 0.72);
    cairo_close_path(cr);
    cairo_fill(cr);
    // The mast ends at 0.32, slightly inside the hull that begins at 0.3.
    cairo_rectangle(cr, -0.05, -0.95, 0.1, 1.27); // mast
    cairo_fill(cr);
    // The sides bow inwards by way of control points at half height, and the bottom is 0.04
    // narrower at each side. The fill uses the colour set at that moment, so the sails must come
    // before the change to the cut colour.
    auto sail = [cr](double x0, double x1, double y0, double y1) {
        cairo_move_to(cr, x0, y0);
        cairo_curve_to(cr, x0 + 0.1, (y0 + y1) / 2, x0 + 0.1, (y0 + y1) / 2, x0 + 0.04, y1);
        cairo_line_to(cr, x1 - 0.04, y1);
        cairo_curve_to(cr, x1 - 0.1, (y0 + y1) / 2, x1 - 0.1, (y0 + y1) / 2, x1, y0);
        cairo_close_path(cr);
        cairo_fill(cr);
    };
    sail(-0.42, 0.42, -0.78, -0.36);
    sail(-0.62, 0.62, -0.28, 0.22);
    cairo_move_to(cr, 0.05, -0.95); // pennant
    cairo_line_to(cr, 0.45, -0.86);
    cairo_line_to(cr, 0.05, -0.77);
    cairo_close_path(cr);
    cairo_fill(cr);
    SetColour(cr, cut, 0.55);
    cairo_set_line_width(cr, 0.07);
    cairo_move_to(cr, -0.7, 0.45);
    cairo_line_to(cr, 0.7, 0.45);
    cairo_stroke(cr);
    // Waves.
    SetColour(cr, fg);
    cairo_set_line_width(cr, 0.09);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The first curve starts from the current point, so the path has to be placed at the left end
    // before the loop.
    cairo_move_to(cr, -0.9, 0.88);
    for (int i = 0; i < 4; ++i) {
        const double x = -0.9 + i * 0.45;
        // A wave is 0.45 wide: a crest up to the middle, then a trough. It ends where the next
        // begins, so four of them form one unbroken line from -0.9 to 0.9.
        cairo_curve_to(cr, x + 0.11, 0.78, x + 0.22, 0.78, x + 0.225, 0.88);
        cairo_curve_to(cr, x + 0.3, 0.98, x + 0.4, 0.98, x + 0.45, 0.88);
    }
    cairo_stroke(cr);
}

void Gear(cairo_t* cr, Rgb fg, Rgb cut) {
    SetColour(cr, fg);
    const int teeth = 10;
    for (int i = 0; i < teeth * 2; ++i) {
        // Twenty steps of pi/10 go round the wheel, even ones at the outer radius for the teeth
        // and odd ones at the inner radius for the gaps. cairo_arc links consecutive arcs with
        // straight lines, and these make the flanks.
        const double a0 = (i - 0.5) * M_PI / teeth, a1 = (i + 0.5) * M_PI / teeth;
        const double r = (i % 2 == 0) ? 0.95 : 0.72;
        // The inset shortens a tooth's top at both ends, from 0.314 to 0.074 radians, which slants
        // the flanks. It must stay below pi/20, about 0.157: beyond that the end angle would lie
        // before the start, and cairo_arc would go almost a full turn.
        const double inset = (i % 2 == 0) ? 0.12 : 0;
        cairo_arc(cr, 0, 0, r, a0 + inset, a1 - inset);
    }
    cairo_close_path(cr);
    cairo_fill(cr);
    SetColour(cr, cut);
    cairo_arc(cr, 0, 0, 0.3, 0, 2 * M_PI);
    cairo_fill(cr);
    SetColour(cr, cut, 0.45);
    cairo_set_line_width(cr, 0.08);
    cairo_arc(cr, 0, 0, 0.55, 0, 2 * M_PI);
    cairo_stroke(cr);
}

void Globe(cairo_t* cr, Rgb fg, Rgb cut) {
    SetColour(cr, fg);
    cairo_arc(cr, 0, 0, 0.92, 0, 2 * M_PI);
    cairo_fill(cr);
    SetColour(cr, cut, 0.7);
    cairo_set_line_width(cr, 0.08);
    for (double rx : {0.3, 0.62}) {
        cairo_save(cr);
        // The ellipse is a unit circle under an uneven scale. The restore comes before the stroke,
        // so the line keeps an even thickness instead of being stretched with the shape.
        cairo_scale(cr, rx, 0.92);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
        cairo_stroke(cr);
    }
    cairo_move_to(cr, 0, -0.92);
    cairo_line_to(cr, 0, 0.92);
    cairo_stroke(cr);
    for (double y : {-0.45, 0.0, 0.45}) {
        // Half the chord of the circle at this height, so the line ends on the rim: 0.92 at the
        // middle and about 0.80 at y = 0.45.
        const double half = std::sqrt(0.92 * 0.92 - y * y);
        cairo_move_to(cr, -half, y);
        cairo_line_to(cr, half, y);
    }
    cairo_stroke(cr);
}

} // namespace

// Eras 1 to 5 have their own emblem and other values get the globe. The cut colour is for details
// within the shape and should match what lies behind it if they are to look like openings.
void DrawEmblem(cairo_t* cr, int era, double cx, double cy, double size, Rgb fg, Rgb cut) {
    Begin(cr, cx, cy, size);
    switch (era) {
    case 1:
        HandAxe(cr, fg, cut);
        break;
    case 2:
        Column(cr, fg, cut);
        break;
    case 3:
        Tower(cr, fg, cut);
        break;
    case 4:
        Ship(cr, fg, cut);
        break;
    case 5:
        Gear(cr, fg, cut);
        break;
    default:
        Globe(cr, fg, cut);
        break;
    }
    cairo_restore(cr);
}

void DrawIcon(cairo_t* cr, Icon icon, double cx, double cy, double size, Rgb fg) {
    Begin(cr, cx, cy, size);
    SetColour(cr, fg);
    // Caps and joins are set once for the icons below; the line width differs and is set in the
    // cases that stroke.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    switch (icon) {
    case Icon::Check:
        cairo_set_line_width(cr, 0.3);
        cairo_move_to(cr, -0.72, 0.02);
        cairo_line_to(cr, -0.22, 0.55);
        cairo_line_to(cr, 0.75, -0.6);
        cairo_stroke(cr);
        break;
    case Icon::New: {
        // Two arrows chasing each other round a circle: a fresh set.
        cairo_set_line_width(cr, 0.2);
        for (int half = 0; half < 2; ++half) {
            // The second arc is the first turned by half a circle. An arc stops 0.25 short of the
            // half turn and the next starts 0.35 after it, which leaves 0.6 radians for the arrow
            // head.
            const double a0 = half * M_PI + 0.35, a1 = half * M_PI + M_PI - 0.25;
            cairo_arc(cr, 0, 0, 0.7, a0, a1);
            cairo_stroke(cr);
            const double ax = 0.7 * std::cos(a1), ay = 0.7 * std::sin(a1);
            const double tx = -std::sin(a1), ty = std::cos(a1); // direction of travel
            const double nx = std::cos(a1), ny = std::sin(a1);
            // The head is built on the arc's end from its tangent and its radius: the tip 0.42
            // ahead, the base 0.6 wide. The base lies 0.05 behind the end, so head and line
            // overlap.
            cairo_move_to(cr, ax + tx * 0.42, ay + ty * 0.42);
            cairo_line_to(cr, ax + nx * 0.3 - tx * 0.05, ay + ny * 0.3 - ty * 0.05);
            cairo_line_to(cr, ax - nx * 0.3 - tx * 0.05, ay - ny * 0.3 - ty * 0.05);
            cairo_close_path(cr);
            cairo_fill(cr);
        }
        break;
    }
    case Icon::Table:
        cairo_set_line_width(cr, 0.13);
        RoundRect(cr, -0.82, -0.72, 1.64, 1.44, 0.16);
        cairo_stroke(cr);
        cairo_rectangle(cr, -0.82, -0.72, 1.64, 0.42);
        cairo_fill(cr);
        for (double y : {0.1, 0.42}) {
            cairo_move_to(cr, -0.82, y);
            cairo_line_to(cr, 0.82, y);
        }
        // The column line starts at the lower edge of the filled heading (-0.3) and ends on the
        // frame's bottom (0.72).
        cairo_move_to(cr, -0.25, -0.3);
        cairo_line_to(cr, -0.25, 0.72);
        cairo_stroke(cr);
        break;
    case Icon::Back:
        cairo_set_line_width(cr, 0.22);
        cairo_move_to(cr, 0.75, 0.7);
        cairo_line_to(cr, 0.75, 0.1);
        // The negative arc takes the short quarter turn from 0.75, 0.1 to 0.35, -0.3. cairo_arc
        // with the same angles would go the other way, three quarters round.
        cairo_arc_negative(cr, 0.35, 0.1, 0.4, 0, -M_PI / 2);
        cairo_line_to(cr, -0.3, -0.3);
        cairo_stroke(cr);
        cairo_move_to(cr, -0.85, -0.3);
        cairo_line_to(cr, -0.3, -0.78);
        cairo_line_to(cr, -0.3, 0.18);
        cairo_close_path(cr);
        cairo_fill(cr);
        break;
    case Icon::Exit:
        cairo_set_line_width(cr, 0.22);
        // The circle is left open by 0.62 radians on either side of the top, which makes room for
        // the upright stroke.
        cairo_arc(cr, 0, 0.08, 0.72, -M_PI / 2 + 0.62, 3 * M_PI / 2 - 0.62);
        cairo_stroke(cr);
        cairo_move_to(cr, 0, -0.88);
        cairo_line_to(cr, 0, -0.02);
        cairo_stroke(cr);
        break;
    case Icon::Continue:
        cairo_move_to(cr, -0.6, -0.75);
        cairo_line_to(cr, 0.75, 0);
        cairo_line_to(cr, -0.6, 0.75);
        cairo_close_path(cr);
        cairo_fill(cr);
        break;
    case Icon::Print:
        cairo_set_line_width(cr, 0.12);
        cairo_rectangle(cr, -0.5, -0.9, 1.0, 0.6); // paper in
        cairo_stroke(cr);
        // The body starts at -0.35 and covers the lower edge of the sheet above, so the paper
        // seems to go into it.
        RoundRect(cr, -0.95, -0.35, 1.9, 0.85, 0.15); // body
        cairo_fill(cr);
        cairo_rectangle(cr, -0.55, 0.25, 1.1, 0.7); // paper out
        cairo_fill(cr);
        break;
    }
    cairo_restore(cr);
}

void DrawHeaderBand(cairo_t* cr) {
    // The band and its two lines take kHeaderHeight + 3 units in all, so what stands under the
    // header has to start below that.
    FillRect(cr, 0, 0, 640, kHeaderHeight, Pal::Header);
    FillRect(cr, 0, kHeaderHeight, 640, 2, Pal::Gold);
    FillRect(cr, 0, kHeaderHeight + 2, 640, 1, Pal::Deep);
}

void DrawHeaderButton(cairo_t* cr, double x, double y, Icon icon, const char* label, bool hover) {
    cairo_save(cr);
    // The clip keeps the drawing within 91 x 75, the size of the separate pictures. Filling it
    // with the header's colour first lets the rounded corners blend into the band.
    cairo_rectangle(cr, x, y, 91, 75);
    cairo_clip(cr);
    FillRect(cr, x, y, 91, 75, Pal::Header);
    const double bx = x + 3, by = y + 3, bw = 85, bh = 69;
    // A dark rim under the face gives the button its edge on the band.
    FillRound(cr, bx, by + 1, bw, bh, 11, Pal::Deep);
    if (hover) {
        // The face is one unit shorter than the rim, which is itself one unit lower. The face ends
        // at y + 71 and the rim at y + 73, so 2 dark units show at the bottom.
        FillRoundGradient(cr, bx, by, bw, bh - 1, 11, Pal::GoldLight, Pal::Gold);
        StrokeRound(cr, bx, by, bw, bh - 1, 11, Pal::White, 1.5);
    } else {
        FillRoundGradient(cr, bx, by, bw, bh - 1, 11, Mix(Pal::Panel, Pal::White, 0.12), Pal::Base);
        StrokeRound(cr, bx, by, bw, bh - 1, 11, Pal::PanelEdge, 1);
    }
    const Rgb fg = hover ? Pal::Deep : Pal::White;
    const double iconSize = icon == Icon::Check ? 30 : 28;
    DrawIcon(cr, icon, x + 45.5, y + 26, iconSize, fg);
    TextStyle text{{14, true}, fg};
    // The shadow goes with white text on the dark face; the dark text of the hover look has none.
    text.Shadow = !hover;
    text.MinPx = 11;
    DrawText(cr, label, x + 4, y + 46, 83, 20, text);
    cairo_restore(cr);
}

void DrawCheckMarker(cairo_t* cr, double x, double y, bool right) {
    cairo_save(cr);
    const Rgb fill = right ? Pal::Green : Pal::Red;
    const Rgb light = right ? Pal::GreenLight : Pal::RedLight;
    // The shadow disc is one unit lower and half a unit larger than the face. Its bottom is at y +
    // 31, still within the 32-unit picture.
    cairo_arc(cr, x + 16, y + 16.5, 14.5, 0, 2 * M_PI);
    SetColour(cr, Pal::Deep, 0.5);
    cairo_fill(cr);
    // The gradient is set in the context's coordinates, not relative to the shape, so y has to be
    // part of its end points.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y + 2, 0, y + 30);
    cairo_pattern_add_color_stop_rgb(p, 0, light.r, light.g, light.b);
    cairo_pattern_add_color_stop_rgb(p, 1, fill.r, fill.g, fill.b);
    cairo_arc(cr, x + 16, y + 15.5, 14, 0, 2 * M_PI);
    cairo_set_source(cr, p);
    // The path is kept for the white rim stroked below. After that stroke it is empty, and the
    // symbol starts afresh.
    cairo_fill_preserve(cr);
    // Our own reference can go here, since the context holds one for as long as the pattern is its
    // source.
    cairo_pattern_destroy(p);
    SetColour(cr, Pal::White);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, 3.6);
    if (right) {
        cairo_move_to(cr, x + 9, y + 16);
        cairo_line_to(cr, x + 14, y + 21);
        cairo_line_to(cr, x + 23, y + 10);
    } else {
        // The two strokes cross at x + 16, y + 15.5, the centre of the face.
        cairo_move_to(cr, x + 10.5, y + 10);
        cairo_line_to(cr, x + 21.5, y + 21);
        cairo_move_to(cr, x + 21.5, y + 10);
        cairo_line_to(cr, x + 10.5, y + 21);
    }
    cairo_stroke(cr);
    cairo_restore(cr);
}

void DrawAnswerMarker(cairo_t* cr, double x, double y, AnswerMark mark) {
    cairo_save(cr);
    // A chosen answer takes the neutral base colour, so it gives no hint whether it is right.
    const Rgb fill = mark == AnswerMark::Right   ? Pal::Green
                     : mark == AnswerMark::Wrong ? Pal::Red
                                                 : Pal::Base;
    cairo_arc(cr, x + 12.5, y + 12.5, 11, 0, 2 * M_PI);
    SetColour(cr, fill);
    cairo_fill(cr);
    SetColour(cr, Pal::White);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, 2.8);
    switch (mark) {
    case AnswerMark::Right:
        cairo_move_to(cr, x + 7, y + 13);
        cairo_line_to(cr, x + 11, y + 17);
        cairo_line_to(cr, x + 18.5, y + 8.5);
        cairo_stroke(cr);
        break;
    case AnswerMark::Wrong:
        cairo_move_to(cr, x + 8.5, y + 8.5);
        cairo_line_to(cr, x + 16.5, y + 16.5);
        cairo_move_to(cr, x + 16.5, y + 8.5);
        cairo_line_to(cr, x + 8.5, y + 16.5);
        cairo_stroke(cr);
        break;
    case AnswerMark::Chosen:
        // A white dot of radius 4.5 within the disc of radius 11 looks like a selected radio
        // button. It is filled, so the line settings above have no effect on it.
        cairo_arc(cr, x + 12.5, y + 12.5, 4.5, 0, 2 * M_PI);
        cairo_fill(cr);
        break;
    }
    cairo_restore(cr);
}

void DrawYesNo(cairo_t* cr, double x, double y, bool yes) {
    cairo_save(cr);
    // The shadow is one unit lower than the 54 x 27 face and ends at y + 30, inside the 32-unit
    // picture.
    FillRound(cr, x + 2, y + 3, 54, 27, 7, Pal::Deep);
    const Rgb fill = yes ? Pal::Green : Pal::Red;
    FillRoundGradient(cr, x + 2, y + 2, 54, 27, 7, Mix(fill, Pal::White, 0.25), fill);
    StrokeRound(cr, x + 2, y + 2, 54, 27, 7, Pal::White, 1.2);
    TextStyle t{{15, true}, Pal::White};
    t.Shadow = true;
    DrawText(cr, yes ? "ÁNO" : "NIE", x + 2, y + 3, 54, 26, t);
    cairo_restore(cr);
}

void DrawRowBand(cairo_t* cr, double x, double y, double w, double h, bool alt) {
    // The shadow makes the band one unit taller than h: a row of 34 covers 35, which counts when
    // rows are set close together.
    FillRound(cr, x, y + 1, w, h, 6, Pal::Deep);
    FillRound(cr, x, y, w, h, 6, alt ? Pal::CreamAlt : Pal::Cream);
}

void DrawMarkerSlot(cairo_t* cr, double x, double y, const char* number) {
    cairo_save(cr);
    // x and y are the corner of a 32 x 32 marker, not of the circle. The ring is smaller than the
    // check marker's disc of radius 14, so a marker at the same corner covers it, number included.
    cairo_arc(cr, x + 16, y + 16, 11.5, 0, 2 * M_PI);
    SetColour(cr, Pal::Deep, 0.35);
    cairo_fill_preserve(cr);
    SetColour(cr, Pal::PanelEdge, 0.8);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // A null number leaves the slot empty.
    if (number) {
        TextStyle t{{12, true}, Pal::Pale};
        DrawText(cr, number, x + 4, y + 8, 24, 16, t);
    }
    cairo_restore(cr);
}

void DrawFootnote(cairo_t* cr, const char* text, double right) {
    TextStyle t{{13, false}, Pal::Pale};
    t.A = Align::Left;
    t.MinPx = 11;
    // right is the x where the text box ends, and the width follows from the fixed start at 14.
    DrawText(cr, text, 14, 459, right - 14, 19, t);
}

namespace {

double EaseOut(double t) {
    // Fast at first and slow towards the end: 0 gives 0, 0.5 gives 0.875 and 1 gives 1. t is
    // expected between 0 and 1, and the caller limits it.
    return 1 - (1 - t) * (1 - t) * (1 - t);
}

// The appearing sequence of a bottom button: the pill grows out from its
// left end (frames 0..11), the label fades in (12..18), a glint runs over it
// (19..21) and frame 22 is the finished button.
void DrawStripFrame(cairo_t* cr, double x, double y, double w, int frame, const char* label,
                    Icon icon) {
    cairo_save(cr);
    // Frames stand side by side in one strip, so the clip keeps a frame from spilling into its
    // neighbour.
    cairo_rectangle(cr, x, y, w, 23);
    cairo_clip(cr);
    FillRect(cr, x, y, w, 23, Pal::Base);
    const bool withdrawn = frame < 0;
    // Frame 5 is halfway through the twelve steps and gives 0.875, a pill of 80.5 units for a
    // width of 94. From frame 11 on the value is 1 and the pill has its full 92.
    const double grow = withdrawn ? 1 : EaseOut(std::min(1.0, (frame + 1) / 12.0));
    // The floor of 18 matters for narrow buttons only. With a width of 94, frame 0 already gives
    // about 21.
    const double pw = std::max(18.0, (w - 2) * grow);
    const Rgb top = withdrawn ? Mix(Pal::Base, Pal::Pale, 0.35) : Pal::GoldLight;
    const Rgb bottom = withdrawn ? Mix(Pal::Base, Pal::Pale, 0.2) : Pal::Gold;
    FillRound(cr, x + 1, y + 2, pw, 21, 10.5, Pal::Deep);
    FillRoundGradient(cr, x + 1, y + 1, pw, 21, 10.5, top, bottom);
    StrokeRound(cr, x + 1, y + 1, pw, 21, 10.5, withdrawn ? Pal::PanelEdge : Pal::GoldDark, 1);
    // Frame 11 gives 0, frame 12 a seventh and frame 18 the full 1; the clamp holds the value for
    // frames outside that range. The withdrawn button shows its label at once.
    const double alpha = withdrawn ? 1 : std::clamp((frame - 11) / 7.0, 0.0, 1.0);
    if (alpha > 0) {
        const Rgb fg = withdrawn ? Mix(Pal::Base, Pal::White, 0.45) : Pal::Deep;
        // Label and icon are drawn opaque into a group, and the group is then painted with the
        // alpha. They fade as one picture, and neither needs to know about the fading.
        cairo_push_group(cr);
        const Font font{14, true};
        const double tw = TextWidth(cr, label, font);
        const double gap = 6, iconW = 11;
        // Text, gap and icon are centred together within the pill. A text 60 wide makes 77 in all,
        // so in a button of 94 there are 7.5 units free on either side.
        const double left = x + 1 + (w - 2 - (tw + gap + iconW)) / 2;
        TextStyle t{font, fg};
        t.A = Align::Left;
        DrawText(cr, label, left, y + 1, tw + 4, 21, t);
        DrawIcon(cr, icon, left + tw + gap + iconW / 2, y + 11.5, iconW, fg);
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, alpha);
    }
    if (frame >= 19 && frame <= 21) {
        // A soft glint sweeping from left to right.
        const double gx = x + (frame - 18) * w / 4.0;
        // The middle of the glint stands at a quarter, a half and three quarters of the width in
        // frames 19, 20 and 21. Both ends of the gradient are transparent and cairo extends them
        // outwards, so filling the whole pill brightens just the 28 units around the middle.
        cairo_pattern_t* p = cairo_pattern_create_linear(gx - 14, 0, gx + 14, 0);
        cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0);
        cairo_pattern_add_color_stop_rgba(p, 0.5, 1, 1, 1, 0.55);
        cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0);
        RoundRect(cr, x + 1, y + 1, pw, 21, 10.5);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
    }
    cairo_restore(cr);
}

} // namespace

void DrawContinueFrame(cairo_t* cr, double x, double y, int frame) {
    // The width must equal the step between frames in DrawSetup; otherwise the frames would
    // overlap or leave gaps.
    DrawStripFrame(cr, x, y, 94, frame, "Pokračuj", Icon::Continue);
}

void DrawPrintFrame(cairo_t* cr, double x, double y, int frame) {
    DrawStripFrame(cr, x, y, 96, frame, "Tlač", Icon::Print);
}

void DrawKindIcon(cairo_t* cr, int kind, double cx, double cy, double s, Rgb fg, Rgb bg) {
    cairo_save(cr);
    cairo_translate(cr, cx - s / 2, cy - s / 2);
    // The icons are designed on a grid of 32 x 32 with the origin at the corner, unlike the
    // emblems. A size of 64 doubles everything, line widths included.
    cairo_scale(cr, s / 32, s / 32);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    switch (kind) {
    case 1: // a question with three answers, one ticked
        FillRound(cr, 1, 2, 30, 8, 2, fg);
        for (int i = 0; i < 3; ++i) {
            const double y = 14 + i * 6.5;
            cairo_arc(cr, 4.5, y + 2, 2.6, 0, 2 * M_PI);
            SetColour(cr, fg);
            // The middle circle is filled as the ticked answer, the other two are outlined.
            if (i == 1)
                cairo_fill(cr);
            else {
                cairo_set_line_width(cr, 1.4);
                cairo_stroke(cr);
            }
            FillRound(cr, 10, y, 21, 4, 2, fg);
        }
        break;
    case 2: // terms joined to their partners
        for (int i = 0; i < 3; ++i) {
            const double y = 3 + i * 10;
            FillRound(cr, 0, y, 11, 7, 2, fg);
            FillRound(cr, 19, y, 13, 7, 3.5, fg);
        }
        SetColour(cr, fg);
        cairo_set_line_width(cr, 1.6);
        // The lines run from the middle of one box to the middle of another (6.5, 16.5 and 26.5):
        // first to third, second to first, third to second. They cross, as pairs do before they
        // are sorted out.
        cairo_move_to(cr, 11, 6.5);
        cairo_line_to(cr, 19, 26.5);
        cairo_move_to(cr, 11, 16.5);
        cairo_line_to(cr, 19, 6.5);
        cairo_move_to(cr, 11, 26.5);
        cairo_line_to(cr, 19, 16.5);
        cairo_stroke(cr);
        break;
    case 3: // a tick and a cross
        FillRound(cr, 0, 3, 15, 26, 4, fg);
        FillRound(cr, 17, 3, 15, 26, 4, fg);
        // The symbols are drawn in the background colour and look cut out, so the caller has to
        // pass the colour that really lies behind the icon.
        SetColour(cr, bg);
        cairo_set_line_width(cr, 2.6);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_move_to(cr, 3.5, 16);
        cairo_line_to(cr, 6.5, 19.5);
        cairo_line_to(cr, 11.5, 12);
        cairo_move_to(cr, 21, 12);
        cairo_line_to(cr, 28, 20);
        cairo_move_to(cr, 28, 12);
        cairo_line_to(cr, 21, 20);
        cairo_stroke(cr);
        break;
    // Used for kind 4 and for any number without a case of its own.
    default: // a framed photograph: sun over hills
        FillRound(cr, 0, 4, 32, 24, 3, fg);
        SetColour(cr, bg);
        // The opening leaves 3 units of frame on each side. The hills below stand on its lower
        // edge at 25.
        cairo_rectangle(cr, 3, 7, 26, 18);
        cairo_fill(cr);
        SetColour(cr, fg);
        cairo_arc(cr, 22, 12, 3, 0, 2 * M_PI);
        cairo_fill(cr);
        cairo_move_to(cr, 3, 25);
        cairo_line_to(cr, 11, 14);
        cairo_line_to(cr, 17, 21);
        cairo_line_to(cr, 20, 18);
        cairo_line_to(cr, 29, 25);
        cairo_close_path(cr);
        cairo_fill(cr);
        break;
    }
    cairo_restore(cr);
}

void DrawKindTile(cairo_t* cr, double x, double y, double h, int kind, bool chosen) {
    cairo_save(cr);
    cairo_rectangle(cr, x, y, 152, h);
    cairo_clip(cr);
    // The ground is the panel's colour, so the corners of a separate tile picture match the panel
    // it is placed on.
    FillRect(cr, x, y, 152, h, Pal::Panel);
    // The face is 7 units lower than the tile: 65 for a height of 72 and 63 for 70. The icon and
    // both text lines are placed from its middle, so the two heights need no cases of their own.
    const double bx = x + 3, by = y + 3, bw = 146, bh = h - 7;
    FillRound(cr, bx, by + 1.5, bw, bh, 10, Pal::Deep);
    if (chosen) {
        FillRoundGradient(cr, bx, by, bw, bh, 10, Pal::GoldLight, Pal::Gold);
        StrokeRound(cr, bx, by, bw, bh, 10, Pal::White, 2);
    } else {
        FillRoundGradient(cr, bx, by, bw, bh, 10, Pal::Cream, Pal::CreamAlt);
        StrokeRound(cr, bx, by, bw, bh, 10, Pal::CreamEdge, 1);
    }
    const Rgb disc = chosen ? Pal::Deep : Pal::Base;
    const Rgb discFg = chosen ? Pal::Gold : Pal::White;
    const double cy = by + bh / 2;
    cairo_arc(cr, bx + 26, cy, 20, 0, 2 * M_PI);
    SetColour(cr, disc);
    cairo_fill(cr);
    // The disc's colour is passed as the background, so the icon's openings show the disc in both
    // looks.
    DrawKindIcon(cr, kind, bx + 26, cy, 22, discFg, disc);
    TextStyle name{{17, true}, Pal::Ink};
    name.A = Align::Left;
    name.MinPx = 13;
    // The text starts 52 units in, 6 past the right edge of the disc, and its box ends 4 before
    // the edge of the face. The name's box lies above cy + 2 and the detail's below it.
    DrawText(cr, kKinds[kind].Name, bx + 52, cy - 20, bw - 56, 22, name);
    TextStyle detail{{12, false}, chosen ? Pal::Deep : Mix(Pal::Ink, Pal::Cream, 0.3)};
    detail.A = Align::Left;
    detail.MinPx = 10;
    DrawText(cr, kKinds[kind].Detail, bx + 52, cy + 2, bw - 56, 16, detail);
    // The badge comes last, so it stays on top if a long name reaches the corner.
    if (chosen) {
        // A tick in the corner confirms the choice.
        cairo_arc(cr, bx + bw - 12, by + 12, 8, 0, 2 * M_PI);
        SetColour(cr, Pal::Green);
        cairo_fill(cr);
        SetColour(cr, Pal::White);
        cairo_set_line_width(cr, 2.2);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_move_to(cr, bx + bw - 16, by + 12);
        cairo_line_to(cr, bx + bw - 13, by + 15);
        cairo_line_to(cr, bx + bw - 8, by + 9);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}
