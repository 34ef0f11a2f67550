// The game screens: header buttons, markers, the hint bubble and the
// backgrounds of the test, its summaries, the row games, the photo dialog and
// the results table. Guides are drawn exactly under the places where the
// screens put their labels and markers.
#include "Pictures.h"

#include "AssetFiles.h"
#include "Layouts.h"
#include "Widgets.h"

#include <string>

namespace {

// The fill covers the whole canvas, so the header band has to come after it. Later drawing goes on
// top of both.
void GameScreenBase(Canvas& c) {
    c.Fill(Pal::Base);
    DrawHeaderBand(c.Cr());
}

// The text box is 16 units high from y. With centred alignment it is centred within w, which is
// how the row game puts its captions over the columns.
void Caption(cairo_t* cr, const char* text, double x, double y, double w, Align a = Align::Left) {
    TextStyle t{{13, true}, Pal::Gold};
    t.A = a;
    DrawText(cr, text, x, y, w, 16, t);
}

void TestBackground(PictureSink& out) {
    if (!out.Wants(Asset::BgTest)) return;
    // The canvas size is given in layout units, with the scale beside it. The coordinates below
    // therefore stay in the 640 x 480 layout whatever the sink's scale is.
    Canvas c(640, 480, out.Scale());
    GameScreenBase(c);
    cairo_t* cr = c.Cr();
    Caption(cr, "Otázka", 24, 91, 200);
    DrawRowBand(cr, 20, 109, 600, 86);
    Caption(cr, "Klikni na správnu odpoveď:", 24, 199, 400);
    const char* letters[] = {"A", "B", "C"};
    for (int i = 0; i < 3; ++i) {
        // Answers are numbered from 1 in the layout, the letters from 0 in the array, hence i + 1.
        const double top = Layout::Test::Answer(i + 1).Top;
        // The band runs from top - 7 to top + 27, so its middle is top + 10. The disc is centred
        // there, and the letter's box (36 to 58 across, top + 1 to top + 19 down) has the same
        // centre at 47, top + 10. Move one and the other two must follow.
        DrawRowBand(cr, 30, top - 7, 566, 34);
        cairo_arc(cr, 47, top + 10, 11, 0, 2 * M_PI);
        SetColour(cr, Pal::Base);
        cairo_fill(cr);
        TextStyle t{{14, true}, Pal::White};
        DrawText(cr, letters[i], 36, top + 1, 22, 18, t);
    }
    // 630 is the right end of the text, not its width: the footnote starts at 14, so this one gets
    // 616 units.
    DrawFootnote(cr, "Po každej odpovedi príde ďalšia otázka. Nadpis vľavo hore otvorí pomoc.",
                 630);
    out.Bitmap(Asset::BgTest, c);
}

void SummaryBackground(PictureSink& out, int count) {
    // The leading :: is needed. Inside this namespace the plain name finds this drawing function,
    // which hides the global one that gives the asset path for a count.
    if (!out.Wants(::SummaryBackground(count))) return;
    Canvas c(640, 480, out.Scale());
    GameScreenBase(c);
    cairo_t* cr = c.Cr();
    using namespace Layout::Summary;
    // Small counts fit one column and leave room for a number before the label. Larger ones take
    // the two-column boxes, where the number moves into the marker slot.
    if (count <= OneColumnPositions) {
        for (int p = 1; p <= count; ++p) {
            const Box label = OneColumnLabel(p), marker = OneColumnMarker(p);
            // The band starts 41 units before the label to hold the number. The number's box
            // begins at label.Left - 39 and is 34 wide, so the right-aligned text ends 5 units
            // before the label and the dots of "9." and "10." line up.
            DrawRowBand(cr, label.Left - 41, label.Top - 6, label.Width + 48, 32);
            TextStyle t{{14, true}, Pal::Base};
            t.A = Align::Right;
            DrawText(cr, (std::to_string(p) + ".").c_str(), label.Left - 39, label.Top, 34, 20, t);
            DrawMarkerSlot(cr, marker.Left, marker.Top);
        }
    } else {
        for (int p = 1; p <= count; ++p) {
            const Box label = TwoColumnLabel(p), marker = TwoColumnMarker(p);
            // Here the band begins just 6 units before the label, which leaves no space for a
            // number, so the slot carries it instead.
            DrawRowBand(cr, label.Left - 6, label.Top - 6, label.Width + 11, 32);
            DrawMarkerSlot(cr, marker.Left, marker.Top, std::to_string(p).c_str());
        }
    }
    DrawFootnote(cr, "Klikni na otázku a môžeš zmeniť odpoveď. Potom stlač Vyhodnoť.");
    out.Bitmap(::SummaryBackground(count), c);
}

// rows is 10 or 5. It sets both the number of rows drawn and the path, and a value other than 10
// is stored under the five-row path.
void SpojBackground(PictureSink& out, int rows) {
    const char* path = rows == 10 ? Asset::BgSpoj : Asset::BgSpoj5;
    if (!out.Wants(path)) return;
    Canvas c(640, 480, out.Scale());
    GameScreenBase(c);
    cairo_t* cr = c.Cr();
    using namespace Layout::Spoj;
    // The captions take their left edge and width from the first row and sit 27 units above it, so
    // they follow the columns when the layout moves.
    Caption(cr, "Pojem", Label(1).Left, Label(1).Top - 27, Label(1).Width, Align::Center);
    Caption(cr, "Jeho dvojica", Oval(1).Left, Oval(1).Top - 27, Oval(1).Width, Align::Center);
    for (int i = 1; i <= rows; ++i) {
        const Box label = Label(i), oval = Oval(i), marker = Marker(i);
        FillRound(cr, label.Left - 6, label.Top - 3, label.Width + 8, 26, 7, Pal::Header);
        StrokeRound(cr, label.Left - 6, label.Top - 3, label.Width + 8, 26, 7, Pal::PanelEdge, 1);
        // The socket the oval sits in; it shows while an oval is dragged away.
        FillRound(cr, oval.Left - 2, oval.Top - 2, oval.Width + 4, 24, 12, Pal::Deep);
        // The slot is drawn at the marker's own corner, so a 32 x 32 check marker placed there
        // covers it.
        DrawMarkerSlot(cr, marker.Left, marker.Top);
    }
    DrawFootnote(cr,
                 "Presuň ovál na iný ovál alebo klikni na dva ovály za sebou – vymenia si miesta.");
    out.Bitmap(path, c);
}

void RozhBackground(PictureSink& out) {
    if (!out.Wants(Asset::BgRozh)) return;
    Canvas c(640, 480, out.Scale());
    GameScreenBase(c);
    cairo_t* cr = c.Cr();
    using namespace Layout::Spravne;
    for (int i = 1; i <= kMaxRows; ++i) {
        const Box label = Label(i), answer = Answer(i);
        const double top = label.Top;
        // The band reaches 7 units left of the label and 5 units past its right end. It is 28
        // units high and starts 4 above the label.
        DrawRowBand(cr, label.Left - 7, top - 4, label.Width + 12, 28);
        // The empty answer field; the answer picture covers it once pressed.
        cairo_save(cr);
        // The inset of 3.5 puts the one-unit outline on whole pixels at scale 1. Taking 7 off the
        // width keeps the same inset on the right.
        RoundRect(cr, answer.Left + 3.5, answer.Top + 3.5, answer.Width - 7, 25, 7);
        SetColour(cr, Pal::Deep, 0.4);
        // The path is kept here because the dashed outline below strokes the same shape.
        cairo_fill_preserve(cr);
        const double dash[] = {3, 3};
        // The dash belongs to the cairo state. Without the save and restore around this block, the
        // circle of the marker slot drawn further down would come out dashed too.
        cairo_set_dash(cr, dash, 2, 0);
        SetColour(cr, Pal::Pale, 0.8);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        cairo_restore(cr);
        TextStyle q{{13, true}, Pal::Pale};
        DrawText(cr, "?", answer.Left + 4, top, answer.Width - 8, 20, q);
        DrawMarkerSlot(cr, Marker(i).Left, Marker(i).Top);
    }
    DrawFootnote(cr, "Klikni na políčko pri tvrdení: raz je ÁNO, ešte raz NIE.");
    out.Bitmap(Asset::BgRozh, c);
}

void ObraBackground(PictureSink& out) {
    if (!out.Wants(Asset::BgObra)) return;
    Canvas c(640, 480, out.Scale());
    GameScreenBase(c);
    cairo_t* cr = c.Cr();
    using namespace Layout::Obrazky;
    for (int i = 1; i <= kMaxRows; ++i) {
        const Box label = Label(i), answer = Answer(i);
        // The width is measured from the label to the right end of the answer, so one band lies
        // under both. It ends 3 units past the answer: -6 at the left plus 9 in the width.
        DrawRowBand(cr, label.Left - 6, label.Top - 4, answer.Right() - label.Left + 9, 30);
        // An open ring where the answered mark will stand.
        cairo_arc(cr, answer.Left + 12.5, answer.Top + 12.5, 8, 0, 2 * M_PI);
        // The centre, 12.5 units in from the answer's corner, is also the centre of the 25 x 25
        // answer marks. Their disc has radius 11, so a mark placed at that corner hides this ring
        // of radius 8.
        SetColour(cr, Pal::CreamEdge);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        DrawMarkerSlot(cr, Marker(i).Left, Marker(i).Top);
    }
    DrawFootnote(cr, "Klikni na otázku – otvorí sa fotografia s otázkou a tromi možnosťami.");
    out.Bitmap(Asset::BgObra, c);
}

// The photo dialog: the question on top, the photograph in a frame, the three
// options along the bottom.
void PhotoBackground(PictureSink& out) {
    if (!out.Wants(Asset::BgObrb)) return;
    using namespace Layout::Foto;
    // Unlike the other screens, this one gets neither the base fill nor the header band. What
    // shows between its panels is the canvas as it was created.
    Canvas c(640, 480, out.Scale());
    cairo_t* cr = c.Cr();
    DrawRowBand(cr, Otazka.Left - 5, Otazka.Top - 3, Otazka.Width + 9, 56);
    const Box p = Photo;
    // The frame is built from the outside in, each shape covering the middle of the one before.
    // The dark rim shows 3 units at the sides and bottom but 1 at the top, then comes the light
    // frame, then a dark line of one unit round the photograph's area.
    FillRound(cr, p.Left - 11, p.Top - 8, p.Width + 22, p.Height + 18, 8, Pal::Deep);
    FillRound(cr, p.Left - 8, p.Top - 7, p.Width + 16, p.Height + 14, 6, Pal::CreamEdge);
    FillRect(cr, p.Left - 1, p.Top - 1, p.Width + 2, p.Height + 2, Pal::Deep);
    FillRect(cr, p.Left, p.Top, p.Width, p.Height, Mix(Pal::Base, Pal::Deep, 0.5));
    // The last colour must equal the fill of the area above, because the icon paints its hollow
    // parts with it. The icon spans p.Top + 122 to p.Top + 186, just clear of the word that starts
    // at 191.
    DrawKindIcon(cr, 4, p.CenterX(), p.Top + 154, 64, Mix(Pal::Base, Pal::Pale, 0.35),
                 Mix(Pal::Base, Pal::Deep, 0.5));
    TextStyle t{{15, true}, Mix(Pal::Base, Pal::Pale, 0.45)};
    DrawText(cr, "Fotografia", p.Left, p.Top + 191, p.Width, 24, t);
    // The options are counted from 0 in the layout, unlike the rows of the other screens, which
    // start at 1.
    for (int k = 0; k < 3; ++k)
        DrawRowBand(cr, Moznost(k).Left - 6, Moznost(k).Top - 6, 196, 31);
    DrawFootnote(cr, "Vyber jednu možnosť a klikni na Pokračuj.");
    out.Bitmap(Asset::BgObrb, c);
}

void TableBackground(PictureSink& out) {
    if (!out.Wants(Asset::TableBackground)) return;
    Canvas c(640, 480, out.Scale());
    GameScreenBase(c);
    cairo_t* cr = c.Cr();
    TextStyle h{{24, true}, Pal::White};
    h.Shadow = true;
    h.MinPx = 18;
    DrawText(cr, "Najlepšie výsledky", 236, 12, 306, 32, h);
    TextStyle sub{{13, false}, Pal::Pale};
    DrawText(cr, "desať najlepších v tejto téme", 236, 46, 306, 18, sub);
    FillRound(cr, 14, 122, 612, 344, 12, Pal::Header);
    StrokeRound(cr, 14, 122, 612, 344, 12, Pal::PanelEdge, 1);
    TextStyle col{{15, true}, Pal::Gold};
    col.A = Align::Left;
    // The name column comes from the layout, while the other three headings and the separators
    // below use fixed positions. Moving a column means changing its heading and its lines
    // together.
    DrawText(cr, "Meno", Layout::Tabulka::Jmeno.Left, 134, Layout::Tabulka::Jmeno.Width, 20, col);
    col.A = Align::Center;
    DrawText(cr, "Správne", 370, 134, 80, 20, col);
    DrawText(cr, "Chybne", 458, 134, 80, 20, col);
    DrawText(cr, "Známka", 538, 134, 80, 20, col);
    for (int i = 0; i < kMaxRows; ++i) {
        const double top = Layout::Tabulka::RowTop(i + 1);
        // i starts at 0, so the second, fourth and further even rows get the alternate tone.
        DrawRowBand(cr, 24, top - 3, 592, 26, i % 2 == 1);
        SetColour(cr, Pal::CreamEdge);
        cairo_set_line_width(cr, 1);
        // The half units centre a one-unit line on a pixel column at scale 1, which keeps it
        // sharp. The four lines of a row are gathered in one path and stroked together.
        for (double x : {95.5, 372.5, 456.5, 536.5}) {
            cairo_move_to(cr, x, top);
            cairo_line_to(cr, x, top + 20);
        }
        cairo_stroke(cr);
    }
    out.Bitmap(Asset::TableBackground, c);
}

void HeaderButtons(PictureSink& out) {
    struct Button {
        const char* normal;
        const char* hover;
        Icon icon;
        const char* label;
    };
    // The back button is listed twice with the same look, because the game screens and the setup
    // screen load it from different paths.
    const Button buttons[] = {
        {Asset::Check0, Asset::Check1, Icon::Check, "Vyhodnoť"},
        {Asset::New0, Asset::New1, Icon::New, "Nové"},
        {Asset::Tab0, Asset::Tab1, Icon::Table, "Tabuľka"},
        {Asset::Back0, Asset::Back1, Icon::Back, "Späť"},
        {Asset::SetupZpet, Asset::SetupZpetHover, Icon::Back, "Späť"},
        {Asset::MenuKonec, Asset::MenuKonecHover, Icon::Exit, "Koniec"},
    };
    for (const Button& b : buttons) {
        for (bool hover : {false, true}) {
            if (!out.Wants(hover ? b.hover : b.normal)) continue;
            // 91 x 75 is the area that DrawHeaderButton clips to and fills, so the picture has no
            // unpainted border.
            Canvas c(91, 75, out.Scale());
            DrawHeaderButton(c.Cr(), 0, 0, b.icon, b.label, hover);
            out.Bitmap(hover ? b.hover : b.normal, c);
        }
    }
}

void Markers(PictureSink& out) {
    for (bool right : {true, false}) {
        if (!out.Wants(right ? Asset::CheckOk : Asset::CheckKo)) continue;
        Canvas c(32, 32, out.Scale());
        DrawCheckMarker(c.Cr(), 0, 0, right);
        out.Bitmap(right ? Asset::CheckOk : Asset::CheckKo, c);
    }
    const std::pair<const char*, AnswerMark> marks[] = {
        {Asset::TestOk, AnswerMark::Right},
        {Asset::TestKo, AnswerMark::Wrong},
        {Asset::TestSel, AnswerMark::Chosen},
    };
    for (const auto& [path, mark] : marks) {
        if (!out.Wants(path)) continue;
        // The disc of radius 11 is centred at 12.5, which leaves 1.5 units to the picture's edge.
        Canvas c(25, 25, out.Scale());
        c.Fill(Pal::Cream); // the markers stand on the light answer rows
        DrawAnswerMarker(c.Cr(), 0, 0, mark);
        out.Bitmap(path, c);
    }
    for (bool yes : {true, false}) {
        if (!out.Wants(yes ? Asset::RozhYes : Asset::RozhNo)) continue;
        Canvas c(58, 32, out.Scale());
        DrawYesNo(c.Cr(), 0, 0, yes);
        out.Bitmap(yes ? Asset::RozhYes : Asset::RozhNo, c);
    }
}

// The hint bubble in three pieces over a key colour that the window leaves
// transparent. Edges are drawn without antialiasing so that no blend of the
// key colour is left around the bubble. The body fills rows 6..33; the right
// end carries the pointer that rises to row 0 towards the evaluation icon.
void BubblePath(cairo_t* cr, double w, bool roundLeft, bool roundRight, bool pointer, double in) {
    // The inset moves the edges inwards and shrinks the radius by the same amount, so the corners
    // stay concentric. With in = 0 the body spans 6 to 34 with radius 7; with in = 1 it spans 7 to
    // 33 with radius 6, and the corner centre stays 7 units from the left.
    const double top = 6 + in, bottom = 34 - in, r = 7 - in;
    cairo_new_path(cr);
    // A straight side is started one unit outside the canvas. The inset outline then runs off the
    // picture as well, and no border line appears where two pieces meet.
    if (roundLeft)
        cairo_arc(cr, in + r, top + r, r, M_PI, 1.5 * M_PI);
    else
        cairo_move_to(cr, -1, top);
    // The tip drops by twice the inset. The outer shape reaches y = 0 and the inner one y = 2, so
    // the edge colour stays visible at the point as well as along the sides.
    if (pointer) {
        cairo_line_to(cr, 4 + in, top);
        cairo_line_to(cr, 11, 2 * in);
        cairo_line_to(cr, 11 + 0.1, 2 * in);
        cairo_line_to(cr, 14 - in, top);
    }
    if (roundRight) {
        // cairo_arc joins its start to the current point with a straight line, so the top edge and
        // the right side need no lines of their own.
        cairo_arc(cr, w - in - r, top + r, r, 1.5 * M_PI, 2 * M_PI);
        cairo_arc(cr, w - in - r, bottom - r, r, 0, 0.5 * M_PI);
    } else {
        cairo_line_to(cr, w + 1, top);
        cairo_line_to(cr, w + 1, bottom);
    }
    if (roundLeft)
        cairo_arc(cr, in + r, bottom - r, r, 0.5 * M_PI, M_PI);
    else
        cairo_line_to(cr, -1, bottom);
    cairo_close_path(cr);
}

void HintPiece(PictureSink& out, const char* path, int w, bool roundLeft, bool roundRight,
               bool pointer) {
    if (!out.Wants(path)) return;
    const Rgb key{255, 0, 255};
    Canvas c(w, 34, out.Scale());
    c.Fill(key);
    cairo_t* cr = c.Cr();
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    // The shape is filled twice: the full outline in the edge colour, then the outline inset by
    // one unit in the light colour. What remains of the first fill is the border.
    BubblePath(cr, w, roundLeft, roundRight, pointer, 0);
    SetColour(cr, Rgb{122, 98, 34});
    cairo_fill(cr);
    BubblePath(cr, w, roundLeft, roundRight, pointer, 1);
    SetColour(cr, Rgb{255, 248, 204});
    cairo_fill(cr);
    out.Bitmap(path, c);
}

void HintBubble(PictureSink& out) {
    HintPiece(out, Asset::Hint1, 10, true, false, false);
    // The middle piece has no corners or pointer, so its columns are alike and it can be repeated
    // to widen the bubble.
    HintPiece(out, Asset::Hint2, 8, false, false, false);
    HintPiece(out, Asset::Hint3, 17, false, true, true);
}

} // namespace

// Each step asks the sink about its own pictures. A request for a single picture still passes
// through the whole list, but a canvas is made just for what is wanted.
void DrawGameScreens(PictureSink& out) {
    HeaderButtons(out);
    Markers(out);
    HintBubble(out);
    TestBackground(out);
    for (int count : {5, 10, 15, 20})
        SummaryBackground(out, count);
    SpojBackground(out, 10);
    SpojBackground(out, 5);
    RozhBackground(out);
    ObraBackground(out);
    PhotoBackground(out);
    TableBackground(out);
    if (out.Wants(Asset::BgBlue)) {
        // Nothing is drawn here: the picture is the canvas exactly as its constructor leaves it.
        Canvas blue(630, 177, out.Scale());
        out.Bitmap(Asset::BgBlue, blue);
    }
}
