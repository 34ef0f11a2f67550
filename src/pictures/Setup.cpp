// The setup screen. Its small pictures (arrows, count buttons, samples) are
// cut out of the full screen drawn with them in place, so that they join the
// background without a seam wherever they are shown.
#include "Pictures.h"

#include "AssetFiles.h"
#include "Content.h"
#include "GameKinds.h"
#include "Layouts.h"
#include "Selection.h"
#include "Widgets.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

namespace {

// The choices on the dial. The spokes, the button faces and the cut-out arrows and buttons all
// loop over this list, and each entry needs a box in Layout::Setup::Count.
constexpr int kCounts[] = {5, 10, 15, 20};

struct Place {
    double x, y, w, h;
};

Place PlaceOf(const Box& b) {
    return {double(b.Left), double(b.Top), double(b.Width), double(b.Height)};
}

Place CountPlace(int count) {
    return PlaceOf(Layout::Setup::Count(count));
}

// The area that the arrow pictures are cut from. ArrowLength also reads it to keep the pointer
// within the cut.
const Place kArrowBox = PlaceOf(Layout::Setup::imgPriklady);
// The turning point of the pointer, in screen units. Angles and spoke lengths are measured from
// here to the centres of the count buttons.
constexpr double kHubX = 119, kHubY = 349;
constexpr Place kKindsPanel{303, 220, 322, 233};
// Besides being painted as a panel, this box decides the size of the samples in SamplePlace: its
// left edge tells the two groups apart and its top limits their height.
constexpr Place kCountPanel{14, 236, 281, 217};
const Place kNameField = PlaceOf(Layout::Setup::edJmeno);
// Samples stand where the table of kinds puts them: the test and picture
// samples right of the header's instructions, the matching and true-or-false
// samples above the counts, ending where the count panel begins.
Place SamplePlace(int kind) {
    // The kind must be one that FindKind knows, as its result is used without a test.
    const auto& at = FindKind(kind)->Sample;
    // A sample that begins right of x = 14 belongs beside the instructions and has a fixed size.
    // The others are 80 units high or less, so that they stop at the panel's top at 236: one
    // starting at 160 gets 76, one starting at 150 gets the full 80.
    if (at.Left > kCountPanel.x) return {double(at.Left), double(at.Top), 390, 136};
    return {double(at.Left), double(at.Top), 280, std::min(80.0, kCountPanel.y - at.Top)};
}

// Tiles in the first image list are 72 pixels high, in the second 70.
struct Tile {
    double x, y, h;
};
Tile TileOf(int kind) {
    const auto& t = FindKind(kind)->Tile;
    // The height is used both for drawing the tile on the screen and for sizing its separate
    // picture, so the two agree.
    return {double(t.Left), double(t.Top), t.List == 1 ? 72.0 : 70.0};
}

// A small picture cut from the scene with `draw` drawn over it in the
// screen's own units: only the picture's own pixels are drawn, the same pixels
// as a drawing over the whole scene would give there.
template <class Draw>
void SaveCut(PictureSink& out, const std::string& path, const Canvas& scene, Place p, Draw draw) {
    // Width and height are cut to whole units here, so places with whole sizes come out exactly.
    Canvas c(static_cast<int>(p.w), static_cast<int>(p.h), out.Scale());
    c.CopyFrom(scene, p.x, p.y);
    const double s = out.Scale();
    // The origin is moved by a whole number of pixels, so that edges fall on the pixel grid just
    // as they do in the full scene. At scale 1.5 an x of 15 is 22.5 pixels, rounded to 23, and the
    // shift is 23 / 1.5 units. Without the rounding, the antialiasing would differ from the
    // surroundings.
    cairo_translate(c.Cr(), -std::round(p.x * s) / s, -std::round(p.y * s) / s);
    draw(c.Cr());
    out.Bitmap(path, c);
}

void Panel(cairo_t* cr, Place p) {
    // The dark shape goes first and 1.5 units lower, so that its bottom edge shows as a shadow
    // once the panel covers the rest.
    FillRound(cr, p.x, p.y + 1.5, p.w, p.h, 12, Pal::Deep);
    FillRound(cr, p.x, p.y, p.w, p.h, 12, Pal::Panel);
    StrokeRound(cr, p.x, p.y, p.w, p.h, 12, Pal::PanelEdge, 1);
}

void StepCaption(cairo_t* cr, const char* text, double x, double y, double w) {
    TextStyle t{{15, true}, Pal::Gold};
    t.A = Align::Left;
    t.Shadow = true;
    DrawText(cr, text, x, y, w, 18, t);
}

void CountButtonFace(cairo_t* cr, int count, bool chosen) {
    // The face is placed by its position on the screen, not at 0, 0. The same function can
    // therefore draw the full screen and, through the shift in SaveCut, the single picture.
    const Place p = CountPlace(count);
    const double r = p.h / 2 - 1;
    // Shadow, face and outline stay inside the count's box: the shadow, the lowest of them, ends
    // one unit above its bottom. The cut picture thus holds the whole button.
    FillRound(cr, p.x + 1, p.y + 2, p.w - 2, p.h - 3, r, Pal::Deep);
    if (chosen)
        FillRoundGradient(cr, p.x + 1, p.y + 1, p.w - 2, p.h - 3, r, Pal::GoldLight, Pal::Gold);
    else
        FillRoundGradient(cr, p.x + 1, p.y + 1, p.w - 2, p.h - 3, r, Pal::Cream, Pal::CreamAlt);
    StrokeRound(cr, p.x + 1, p.y + 1, p.w - 2, p.h - 3, r, chosen ? Pal::White : Pal::CreamEdge,
                chosen ? 1.5 : 1);
    TextStyle t{{17, true}, chosen ? Pal::Deep : Pal::Base};
    DrawText(cr, std::to_string(count).c_str(), p.x, p.y + 1, p.w, p.h - 3, t);
}

double CountAngle(int count) {
    const Place p = CountPlace(count);
    // The screen's y grows downwards, so a positive angle turns clockwise, as cairo_rotate does. A
    // button straight to the right of the hub gives 0, one straight above it gives -pi/2.
    return std::atan2(p.y + p.h / 2 - kHubY, p.x + p.w / 2 - kHubX);
}

// The longest pointer along a direction that stays inside the arrow's picture.
double ArrowLength(double angle) {
    const double dx = std::cos(angle), dy = std::sin(angle);
    double len = 64; // the same length towards every count where the picture allows
    // Dividing the distance to an edge by the direction's share along that axis gives the length
    // at which the pointer meets it. With 40 units left and dx = 0.8 that is 50, which replaces
    // the 64. The margin of 4 leaves room for the outline, and the sign tests also keep out a
    // division by zero.
    if (dx > 0) len = std::min(len, (kArrowBox.x + kArrowBox.w - 4 - kHubX) / dx);
    // Upwards both the distance and dy are negative, so the quotient is a positive length.
    if (dy < 0) len = std::min(len, (kArrowBox.y + 4 - kHubY) / dy);
    if (dy > 0) len = std::min(len, (kArrowBox.y + kArrowBox.h - 4 - kHubY) / dy);
    return len;
}

void DrawDial(cairo_t* cr) {
    // Dotted spokes from the hub to the four counts.
    cairo_save(cr);
    // Round caps add half the line width at both ends of a dash. The 2-unit dashes show as 4 units
    // and the 4-unit gaps as 2.
    const double dash[] = {2, 4};
    cairo_set_dash(cr, dash, 2, 0);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_width(cr, 2);
    SetColour(cr, Pal::PanelEdge);
    for (int count : kCounts) {
        const double a = CountAngle(count);
        // Spokes start 14 units from the hub's centre, clear of the hub disc of radius 10.
        cairo_move_to(cr, kHubX + 14 * std::cos(a), kHubY + 14 * std::sin(a));
        const Place p = CountPlace(count);
        // The distance from the hub to the button's centre, less 16, so the spoke stops short of
        // the number. Together with the angle it gives the end point in polar form.
        const double reach = std::hypot(p.x + p.w / 2 - kHubX, p.y + p.h / 2 - kHubY) - 16;
        cairo_line_to(cr, kHubX + reach * std::cos(a), kHubY + reach * std::sin(a));
    }
    cairo_stroke(cr);
    cairo_restore(cr);
}

void DrawPointer(cairo_t* cr, int count) {
    const double a = CountAngle(count);
    const double len = ArrowLength(a);
    cairo_save(cr);
    // The pointer is drawn lying along the x axis from the origin. Moving to the hub and then
    // turning puts it in place, and the order matters: turned first, the shift would go along the
    // turned axes.
    cairo_translate(cr, kHubX, kHubY);
    cairo_rotate(cr, a);
    // The shaft is 7 units thick and the head takes the last 15 units, 18 wide at its base, with
    // the tip at len. It is a lambda because filling the shadow uses up the path and the shape is
    // needed again.
    auto shape = [cr, len]() {
        cairo_move_to(cr, 0, -3.5);
        cairo_line_to(cr, len - 15, -3.5);
        cairo_line_to(cr, len - 15, -9);
        cairo_line_to(cr, len, 0);
        cairo_line_to(cr, len - 15, 9);
        cairo_line_to(cr, len - 15, 3.5);
        cairo_line_to(cr, 0, 3.5);
        cairo_close_path(cr);
    };
    // This shift comes after the rotation, so the shadow falls to one side of the pointer rather
    // than straight down the screen. The opposite shift below brings the pointer itself back to
    // the axis.
    cairo_translate(cr, 0, 1.5);
    shape();
    SetColour(cr, Pal::Deep, 0.6);
    cairo_fill(cr);
    cairo_translate(cr, 0, -1.5);
    shape();
    SetColour(cr, Pal::Gold);
    cairo_fill_preserve(cr);
    SetColour(cr, Pal::GoldDark);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    // The hub below is given in screen units, so the shift and turn must be undone before it is
    // drawn.
    cairo_restore(cr);
    // The hub over the pointer's root.
    cairo_arc(cr, kHubX, kHubY, 10, 0, 2 * M_PI);
    SetColour(cr, Pal::Deep);
    cairo_fill(cr);
    cairo_arc(cr, kHubX, kHubY, 7, 0, 2 * M_PI);
    SetColour(cr, Pal::Gold);
    cairo_fill(cr);
    cairo_arc(cr, kHubX, kHubY, 2.5, 0, 2 * M_PI);
    SetColour(cr, Pal::Deep);
    cairo_fill(cr);
}

// Everything of the setup screen below the header, the same for every topic.
void DrawSetupBody(cairo_t* cr) {
    TextStyle intro{{14, false}, Pal::White};
    intro.A = Align::Left;
    intro.LineSpacing = 1;
    DrawText(cr,
             "Vyber druh cvičenia a počet príkladov a napíš svoje meno. Potom klikni na "
             "Pokračuj.",
             16, 92, 218, 58, intro);

    // The panel has to be painted before the caption and tiles that lie on it.
    Panel(cr, kKindsPanel);
    StepCaption(cr, "1. Druh cvičenia", 313, 226, 290);
    // The tiles are drawn here unchosen. The chosen look exists only as separate pictures made in
    // DrawSetup.
    for (int kind = 1; kind <= 4; ++kind)
        DrawKindTile(cr, TileOf(kind).x, TileOf(kind).y, TileOf(kind).h, kind, false);
    TextStyle nameCap{{14, true}, Pal::Gold};
    nameCap.A = Align::Left;
    nameCap.Shadow = true;
    DrawText(cr, "3. Napíš svoje meno", kNameField.x - 2, 396, 200, 17, nameCap);
    // The dark box reaches 3 units beyond the name field and the white one 2, which leaves a dark
    // line of one unit around a white border.
    FillRect(cr, kNameField.x - 3, kNameField.y - 3, kNameField.w + 6, kNameField.h + 6, Pal::Deep);
    FillRect(cr, kNameField.x - 2, kNameField.y - 2, kNameField.w + 4, kNameField.h + 4,
             Pal::White);

    Panel(cr, kCountPanel);
    StepCaption(cr, "2. Počet príkladov", 24, 240, 260);
    // The dial goes under the count buttons, so a face covers any spoke that reaches it. The
    // pointer is left out here because it comes with the arrow pictures.
    DrawDial(cr);
    for (int count : kCounts)
        CountButtonFace(cr, count, false);

    TextStyle foot{{13, false}, Pal::Pale};
    DrawText(cr, "Keď vyberieš druh, počet a napíšeš meno, objaví sa Pokračuj.", 124, 459, 398, 19,
             foot);
}

void DrawSetupHeader(cairo_t* cr, int era, int topic) {
    DrawHeaderBand(cr);
    cairo_arc(cr, 42, 42, 31, 0, 2 * M_PI);
    SetColour(cr, Pal::Base);
    cairo_fill(cr);
    // The last colour is that of the disc just filled, so the details cut into the emblem look
    // like holes in it.
    DrawEmblem(cr, era, 42, 42, 40, Pal::Gold, Pal::Base);
    TextStyle eraLine{{14, false}, Pal::Pale};
    eraLine.A = Align::Left;
    // The era indexes kEras directly, counted from 1 as in the loop of DrawSetup.
    const std::string line = std::string(kEras[era].Name) + "  ·  téma " + std::to_string(topic);
    DrawText(cr, line, 84, 8, 450, 18, eraLine);
    TextStyle name{{26, true}, Pal::White};
    name.A = Align::Left;
    name.Shadow = true;
    name.MinPx = 17;
    // Topics are counted from 1 within their era. TopicNumber turns the pair into the single
    // number that TopicName takes.
    DrawText(cr, TopicName(TopicNumber(era, topic)), 84, 26, 456, 34, name);
    TextStyle help{{12, false}, Pal::Gold};
    help.A = Align::Left;
    DrawText(cr, "Pomoc: klikni na nadpis", 85, 60, 300, 16, help);
}

// A miniature of the kind's screen with a caption, drawn into the sample's place.
void DrawSample(cairo_t* cr, int kind) {
    const Place p = SamplePlace(kind);
    // The card leaves a margin inside the sample's place. Kinds 1 and 4 lose 14 of 136 units and
    // get a card 122 high; the others lose 6, so a place of 80 gives 74. The rows in the cases
    // below are spaced for these heights.
    const double x = p.x + 6, y = p.y + (kind == 1 || kind == 4 ? 10 : 3), w = p.w - 12,
                 h = p.h - (kind == 1 || kind == 4 ? 14 : 6);
    FillRound(cr, x, y + 2, w, h, 9, Pal::Deep);
    FillRound(cr, x, y, w, h, 9, Pal::Header);
    StrokeRound(cr, x, y, w, h, 9, Pal::PanelEdge, 1);
    TextStyle cap{{11, true}, Pal::Gold};
    cap.A = Align::Left;
    DrawText(cr, (std::string("Ukážka: ") + kKinds[kind].Name).c_str(), x + 8, y + 3, 200, 14, cap);
    TextStyle small{{11, false}, Pal::Ink};
    small.A = Align::Left;
    switch (kind) {
    case 1: {
        DrawRowBand(cr, x + 8, y + 19, w - 16, 22);
        TextStyle q = small;
        q.A = Align::Center;
        q.F.Bold = true;
        DrawText(cr, "Kedy sa začala prvá svetová vojna?", x + 8, y + 20, w - 16, 20, q);
        const char* answers[] = {"v roku 1914", "v roku 1918", "v roku 1939"};
        for (int i = 0; i < 3; ++i) {
            // The rows start at 47, 71 and 95 units and are 20 high, so the last ends at 115 of
            // the card's 122.
            const double ry = y + 47 + i * 24;
            DrawRowBand(cr, x + 30, ry, w - 60, 20);
            DrawText(cr, answers[i], x + 40, ry + 1, 200, 18, small);
            if (i == 0) {
                cairo_save(cr);
                // Scaled by 0.9, the 25-unit marker is 22.5 high. Starting it 1.5 above the
                // 20-unit row centres it there to within a quarter of a unit. The restore keeps
                // the scaling away from the rows that follow.
                cairo_translate(cr, x + w - 52, ry - 1.5);
                cairo_scale(cr, 0.9, 0.9);
                DrawAnswerMarker(cr, 0, 0, AnswerMark::Chosen);
                cairo_restore(cr);
            }
        }
        break;
    }
    case 4: {
        FillRect(cr, x + 10, y + 20, 120, 86, Pal::CreamEdge);
        // The inner area leaves 3 units of light frame on each side. Its colour is handed to the
        // icon again, so that the icon's hollow parts blend in.
        FillRect(cr, x + 13, y + 23, 114, 80, Mix(Pal::Base, Pal::Deep, 0.4));
        DrawKindIcon(cr, 4, x + 70, y + 63, 44, Pal::Pale, Mix(Pal::Base, Pal::Deep, 0.4));
        DrawRowBand(cr, x + 140, y + 20, w - 150, 22);
        TextStyle q = small;
        q.F.Bold = true;
        q.A = Align::Center;
        DrawText(cr, "Čo je na fotografii?", x + 140, y + 21, w - 150, 20, q);
        const char* options[] = {"hrad", "kostol", "most"};
        for (int i = 0; i < 3; ++i) {
            const double ry = y + 48 + i * 21;
            DrawRowBand(cr, x + 150, ry, w - 170, 18);
            DrawText(cr, options[i], x + 160, ry, 150, 18, small);
        }
        TextStyle note{{11, false}, Pal::Pale};
        note.A = Align::Left;
        DrawText(cr, "Klikni na riadok a odpovedz pri fotografii.", x + 10, y + 107, w - 20, 14,
                 note);
        break;
    }
    case 2: {
        const char* terms[] = {"Sokrates", "Koloseum", "pyramídy"};
        const char* partners[] = {"filozof", "Rím", "Egypt"};
        for (int i = 0; i < 3; ++i) {
            // Rows at 19, 37 and 55 units, 15 high, end at 70 and fit a card of 74. Both arrays
            // are in the same order, so the pairs shown are matching ones.
            const double ry = y + 19 + i * 18;
            FillRound(cr, x + 8, ry, 86, 15, 4, Pal::Deep);
            TextStyle t{{11, false}, Pal::White};
            DrawText(cr, terms[i], x + 8, ry, 86, 15, t);
            FillRound(cr, x + 100, ry, w - 108, 15, 7.5, Pal::White);
            TextStyle o{{11, false}, Pal::Ink};
            DrawText(cr, partners[i], x + 100, ry, w - 108, 15, o);
        }
        break;
    }
    // This covers kind 3 and whatever the other cases leave over.
    default: {
        const char* statements[] = {"Rím leží v Taliansku.", "Sparta bola mesto v Egypte."};
        for (int i = 0; i < 2; ++i) {
            const double ry = y + 20 + i * 26;
            DrawRowBand(cr, x + 8, ry, w - 74, 21);
            DrawText(cr, statements[i], x + 14, ry + 1, w - 86, 19, small);
            // The colour and the word go with the statement: the first is true and gets the green
            // answer, the second is false and gets the red one.
            const Rgb pill = i == 0 ? Pal::Green : Pal::Red;
            FillRoundGradient(cr, x + w - 60, ry + 1, 48, 19, 5, Mix(pill, Pal::White, 0.25), pill);
            TextStyle yn{{12, true}, Pal::White};
            DrawText(cr, i == 0 ? "ÁNO" : "NIE", x + w - 60, ry + 1, 48, 19, yn);
        }
        break;
    }
    }
}

// Owns the body with an empty header band, from which the small pictures are cut.
struct KeptScene {
    std::unique_ptr<Canvas> scene;
};
KeptScene& Kept() {
    // Created on the first use and then shared by later calls of DrawSetup. It is emptied by
    // ReleaseSetupScene or, failing that, when the process ends.
    static KeptScene kept;
    return kept;
}

} // namespace

// A second call does nothing, and a later DrawSetup builds the scene anew when it needs it.
void ReleaseSetupScene() {
    Kept().scene.reset();
}

void DrawSetup(PictureSink& out) {
    const double scale = out.Scale();
    // The body and the scene under the small pictures are drawn once, and
    // only when a picture that needs them is wanted.
    std::unique_ptr<Canvas> body;
    // The returned canvas belongs to this call of DrawSetup and is gone when it returns, whereas
    // the scene below outlives it.
    auto Body = [&]() -> const Canvas& {
        if (!body) {
            body = std::make_unique<Canvas>(640, 480, scale);
            DrawSetupBody(body->Cr());
        }
        return *body;
    };
    // The program asks for the small pictures one by one, so the scene under
    // them is kept from one call to the next.
    KeptScene& kept = Kept();
    auto Scene = [&]() -> const Canvas& {
        // The scene shows nothing that depends on a topic, so the scale is the one thing to
        // compare. If it was kept at 1 and 1.5 is asked for, it is replaced and the old canvas
        // freed.
        if (!kept.scene || kept.scene->Scale() != scale) {
            kept.scene = std::make_unique<Canvas>(640, 480, scale);
            kept.scene->Paint(Body(), 0, 0);
            // Just the band, without an era or topic. A sample that reaches into the header
            // therefore carries no text of a particular topic.
            DrawHeaderBand(kept.scene->Cr());
        }
        return *kept.scene;
    };
    for (int era = 1; era <= kEraCount; ++era) {
        // Eras and topics both count from 1, and EraTopicCount is indexed by the era.
        for (int topic = 1; topic <= EraTopicCount[era]; ++topic) {
            if (!out.Wants(SetupBackground(era, topic))) continue;
            Canvas c(640, 480, scale);
            // The shared body is copied and the header drawn on the copy, so the body stays free
            // of topic text for the next background.
            c.Paint(Body(), 0, 0);
            DrawSetupHeader(c.Cr(), era, topic);
            out.Bitmap(SetupBackground(era, topic), c);
        }
    }
    // The small pictures are cut from the body with a common header under them.
    for (int count : kCounts) {
        if (out.Wants(CountArrow(count)))
            SaveCut(out, CountArrow(count), Scene(), kArrowBox,
                    [count](cairo_t* cr) { DrawPointer(cr, count); });
        // Both looks are painted over a scene that already shows the unchosen button. This works
        // because the two faces share one outline box.
        for (bool chosen : {false, true}) {
            if (!out.Wants(CountButton(count, chosen))) continue;
            SaveCut(out, CountButton(count, chosen), Scene(), CountPlace(count),
                    [count, chosen](cairo_t* cr) { CountButtonFace(cr, count, chosen); });
        }
    }
    for (const GameKindInfo& info : GameKinds()) {
        const int kind = info.Number;
        for (bool chosen : {false, true}) {
            const char* path = chosen ? info.Tile.Chosen : info.Tile.Normal;
            if (!out.Wants(path)) continue;
            // Tiles are drawn on their own canvas instead of being cut from the scene.
            // DrawKindTile fills the corners with the panel's colour, which is what lies around
            // them on the screen.
            Canvas tile(152, static_cast<int>(TileOf(kind).h), scale);
            DrawKindTile(tile.Cr(), 0, 0, TileOf(kind).h, kind, chosen);
            out.Bitmap(path, tile);
        }
        if (out.Wants(KindSample(kind)))
            SaveCut(out, KindSample(kind), Scene(), SamplePlace(kind),
                    [kind](cairo_t* cr) { DrawSample(cr, kind); });
    }

    // The appearing sequences: 23 frames in the first file, the withdrawn
    // continue button (position 23) in the second.
    if (out.Wants(Asset::Pokracuj)) {
        // The frames lie side by side, 94 units apart, in a strip 2162 wide; the last one, frame
        // 22, starts at 2068. The step has to equal the width used in DrawContinueFrame.
        Canvas pokr(94 * 23, 23, scale);
        for (int f = 0; f < 23; ++f)
            DrawContinueFrame(pokr.Cr(), 94 * f, 0, f);
        out.Bitmap(Asset::Pokracuj, pokr);
    }
    if (out.Wants(Asset::Tiskni)) {
        // The same layout with frames 96 wide, to match DrawPrintFrame.
        Canvas tisk(96 * 23, 23, scale);
        for (int f = 0; f < 23; ++f)
            DrawPrintFrame(tisk.Cr(), 96 * f, 0, f);
        out.Bitmap(Asset::Tiskni, tisk);
    }
    if (out.Wants(Asset::Pokr1)) {
        Canvas pokrOff(94, 23, scale);
        // A negative frame selects the withdrawn look.
        DrawContinueFrame(pokrOff.Cr(), 0, 0, -1);
        out.Bitmap(Asset::Pokr1, pokrOff);
    }
    if (out.Wants(Asset::Tisk1)) {
        Canvas tiskOff(96, 23, scale);
        DrawPrintFrame(tiskOff.Cr(), 0, 0, -1);
        out.Bitmap(Asset::Tisk1, tiskOff);
    }
}
