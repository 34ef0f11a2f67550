// The game screens: header buttons, markers, the hint bubble and the
// backgrounds of the test, its summaries, the row games, the photo dialog and
// the results table. Guides are drawn exactly under the places where the
// screens put their labels and markers.
#include "Families.h"

#include "AssetFiles.h"
#include "Widgets.h"

#include <string>

namespace {

void GameScreenBase(Canvas& c) {
    c.Fill(Pal::Base);
    DrawHeaderBand(c.Cr());
}

void Caption(cairo_t* cr, const char* text, double x, double y, double w, Align a = Align::Left) {
    TextStyle t{{13, true}, Pal::Gold};
    t.A = a;
    DrawText(cr, text, x, y, w, 16, t);
}

void TestBackground(AssetWriter& out) {
    Canvas c(640, 480);
    GameScreenBase(c);
    cairo_t* cr = c.Cr();
    Caption(cr, "Otázka", 24, 91, 200);
    DrawRowBand(cr, 20, 109, 600, 86);
    Caption(cr, "Klikni na správnu odpoveď:", 24, 199, 400);
    const char* letters[] = {"A", "B", "C"};
    for (int i = 0; i < 3; ++i) {
        const double top = 224 + 72 * i; // label top
        DrawRowBand(cr, 30, top - 7, 566, 34);
        cairo_arc(cr, 47, top + 10, 11, 0, 2 * M_PI);
        SetColour(cr, Pal::Base);
        cairo_fill(cr);
        TextStyle t{{14, true}, Pal::White};
        DrawText(cr, letters[i], 36, top + 1, 22, 18, t);
    }
    DrawFootnote(cr, "Po každej odpovedi príde ďalšia otázka. Nadpis vľavo hore otvorí pomoc.",
                 630);
    out.Bitmap(Asset::BgTest, c);
}

void SummaryBackground(AssetWriter& out, int count) {
    Canvas c(640, 480);
    GameScreenBase(c);
    cairo_t* cr = c.Cr();
    if (count <= 10) {
        for (int p = 1; p <= count; ++p) {
            const double top = 106 + 36 * (p - 1);
            DrawRowBand(cr, 44, top - 6, 518, 32);
            TextStyle t{{14, true}, Pal::Base};
            t.A = Align::Right;
            DrawText(cr, (std::to_string(p) + ".").c_str(), 46, top, 34, 20, t);
            DrawMarkerSlot(cr, 569, 101 + 36 * (p - 1));
        }
    } else {
        for (int p = 1; p <= count; ++p) {
            const int row = (p + 1) / 2;
            const double top = 106 + 36 * (row - 1);
            const bool left = p % 2 == 1;
            DrawRowBand(cr, left ? 13 : 340, top - 6, left ? 259 : 261, 32);
            DrawMarkerSlot(cr, left ? 278 : 605, 101 + 36 * (row - 1), std::to_string(p).c_str());
        }
    }
    DrawFootnote(cr, "Klikni na otázku a môžeš zmeniť odpoveď. Potom stlač Vyhodnoť.");
    out.Bitmap(::SummaryBackground(count), c);
}

void SpojBackground(AssetWriter& out, int rows) {
    Canvas c(640, 480);
    GameScreenBase(c);
    cairo_t* cr = c.Cr();
    Caption(cr, "Pojem", 50, 99, 180, Align::Center);
    Caption(cr, "Jeho dvojica", 232, 99, 359, Align::Center);
    for (int i = 1; i <= rows; ++i) {
        const double top = 126 + 32 * (i - 1);
        FillRound(cr, 44, top - 3, 188, 26, 7, Pal::Header);
        StrokeRound(cr, 44, top - 3, 188, 26, 7, Pal::PanelEdge, 1);
        // The socket the oval sits in; it shows while an oval is dragged away.
        FillRound(cr, 230, top - 2, 363, 24, 12, Pal::Deep);
        DrawMarkerSlot(cr, 601, 120 + 32 * (i - 1));
    }
    DrawFootnote(cr, "Chyť ovál myšou a pusti ho na iný ovál – vymenia si miesta.");
    out.Bitmap(rows == 10 ? Asset::BgSpoj : Asset::BgSpoj5, c);
}

void RozhBackground(AssetWriter& out) {
    Canvas c(640, 480);
    GameScreenBase(c);
    cairo_t* cr = c.Cr();
    for (int i = 1; i <= 10; ++i) {
        const double top = 106 + 36 * (i - 1);
        DrawRowBand(cr, 12, top - 4, 529, 28);
        // The empty answer field; the answer picture covers it once pressed.
        cairo_save(cr);
        RoundRect(cr, 550.5, top - 1.5, 51, 25, 7);
        SetColour(cr, Pal::Deep, 0.4);
        cairo_fill_preserve(cr);
        const double dash[] = {3, 3};
        cairo_set_dash(cr, dash, 2, 0);
        SetColour(cr, Pal::Pale, 0.8);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
        cairo_restore(cr);
        TextStyle q{{13, true}, Pal::Pale};
        DrawText(cr, "?", 551, top, 50, 20, q);
        DrawMarkerSlot(cr, 605, 101 + 36 * (i - 1));
    }
    DrawFootnote(cr, "Klikni na políčko pri tvrdení: raz je ÁNO, ešte raz NIE.");
    out.Bitmap(Asset::BgRozh, c);
}

void ObraBackground(AssetWriter& out) {
    Canvas c(640, 480);
    GameScreenBase(c);
    cairo_t* cr = c.Cr();
    for (int i = 1; i <= 10; ++i) {
        const double top = 106 + 36 * (i - 1);
        DrawRowBand(cr, 12, top - 4, 593, 30);
        // An open ring where the answered mark will stand.
        cairo_arc(cr, 589.5, top + 11.5, 8, 0, 2 * M_PI);
        SetColour(cr, Pal::CreamEdge);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
        DrawMarkerSlot(cr, 605, 101 + 36 * (i - 1));
    }
    DrawFootnote(cr, "Klikni na otázku – otvorí sa fotografia s otázkou a tromi možnosťami.");
    out.Bitmap(Asset::BgObra, c);
}

// The photo dialog: the question on top, the photograph (494 × 336 at 73, 71)
// in a frame, the three options along the bottom.
void PhotoBackground(AssetWriter& out) {
    Canvas c(640, 480);
    cairo_t* cr = c.Cr();
    DrawRowBand(cr, 6, 3, 628, 56);
    FillRound(cr, 62, 63, 516, 354, 8, Pal::Deep);
    FillRound(cr, 65, 64, 510, 350, 6, Pal::CreamEdge);
    FillRect(cr, 72, 70, 496, 338, Pal::Deep);
    FillRect(cr, 73, 71, 494, 336, Mix(Pal::Base, Pal::Deep, 0.5));
    DrawKindIcon(cr, 4, 320, 225, 64, Mix(Pal::Base, Pal::Pale, 0.35),
                 Mix(Pal::Base, Pal::Deep, 0.5));
    TextStyle t{{15, true}, Mix(Pal::Base, Pal::Pale, 0.45)};
    DrawText(cr, "Fotografia", 73, 262, 494, 24, t);
    const double lefts[] = {16, 226, 437};
    for (double x : lefts)
        DrawRowBand(cr, x, 424, 196, 31);
    DrawFootnote(cr, "Vyber jednu možnosť a klikni na Pokračuj.");
    out.Bitmap(Asset::BgObrb, c);
}

void TableBackground(AssetWriter& out) {
    Canvas c(640, 480);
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
    DrawText(cr, "Meno", 110, 134, 250, 20, col);
    col.A = Align::Center;
    DrawText(cr, "Správne", 370, 134, 80, 20, col);
    DrawText(cr, "Chybne", 458, 134, 80, 20, col);
    DrawText(cr, "Známka", 538, 134, 80, 20, col);
    for (int i = 0; i < 10; ++i) {
        const double top = 165 + 30 * i;
        DrawRowBand(cr, 24, top - 3, 592, 26, i % 2 == 1);
        SetColour(cr, Pal::CreamEdge);
        cairo_set_line_width(cr, 1);
        for (double x : {95.5, 372.5, 456.5, 536.5}) {
            cairo_move_to(cr, x, top);
            cairo_line_to(cr, x, top + 20);
        }
        cairo_stroke(cr);
    }
    out.Bitmap(Asset::TableBackground, c);
}

void HeaderButtons(AssetWriter& out) {
    struct Button {
        const char* normal;
        const char* hover;
        Icon icon;
        const char* label;
    };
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
            Canvas c(91, 75);
            DrawHeaderButton(c.Cr(), 0, 0, b.icon, b.label, hover);
            out.Bitmap(hover ? b.hover : b.normal, c);
        }
    }
}

void Markers(AssetWriter& out) {
    for (bool right : {true, false}) {
        Canvas c(32, 32);
        DrawCheckMarker(c.Cr(), 0, 0, right);
        out.Bitmap(right ? Asset::CheckOk : Asset::CheckKo, c);
    }
    const std::pair<const char*, AnswerMark> marks[] = {
        {Asset::TestOk, AnswerMark::Right},
        {Asset::TestKo, AnswerMark::Wrong},
        {Asset::TestSel, AnswerMark::Chosen},
    };
    for (const auto& [path, mark] : marks) {
        Canvas c(25, 25);
        c.Fill(Pal::Cream); // the markers stand on the light answer rows
        DrawAnswerMarker(c.Cr(), 0, 0, mark);
        out.Bitmap(path, c);
    }
    for (bool yes : {true, false}) {
        Canvas c(58, 32);
        DrawYesNo(c.Cr(), 0, 0, yes);
        out.Bitmap(yes ? Asset::RozhYes : Asset::RozhNo, c);
    }
}

// The hint bubble in three pieces over a key colour that the window leaves
// transparent. Edges are drawn without antialiasing so that no blend of the
// key colour is left around the bubble. The body fills rows 6..33; the right
// end carries the pointer that rises to row 0 towards the evaluation icon.
void BubblePath(cairo_t* cr, double w, bool roundLeft, bool roundRight, bool pointer, double in) {
    const double top = 6 + in, bottom = 34 - in, r = 7 - in;
    cairo_new_path(cr);
    if (roundLeft)
        cairo_arc(cr, in + r, top + r, r, M_PI, 1.5 * M_PI);
    else
        cairo_move_to(cr, -1, top);
    if (pointer) {
        cairo_line_to(cr, 4 + in, top);
        cairo_line_to(cr, 11, 2 * in);
        cairo_line_to(cr, 11 + 0.1, 2 * in);
        cairo_line_to(cr, 14 - in, top);
    }
    if (roundRight) {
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

void HintPiece(AssetWriter& out, const char* path, int w, bool roundLeft, bool roundRight,
               bool pointer) {
    const Rgb key{255, 0, 255};
    Canvas c(w, 34);
    c.Fill(key);
    cairo_t* cr = c.Cr();
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
    BubblePath(cr, w, roundLeft, roundRight, pointer, 0);
    SetColour(cr, Rgb{122, 98, 34});
    cairo_fill(cr);
    BubblePath(cr, w, roundLeft, roundRight, pointer, 1);
    SetColour(cr, Rgb{255, 248, 204});
    cairo_fill(cr);
    out.Bitmap(path, c);
}

void HintBubble(AssetWriter& out) {
    HintPiece(out, Asset::Hint1, 10, true, false, false);
    HintPiece(out, Asset::Hint2, 8, false, false, false);
    HintPiece(out, Asset::Hint3, 17, false, true, true);
}

} // namespace

void DrawGameScreens(AssetWriter& out) {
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
    Canvas blue(630, 177);
    out.Bitmap(Asset::BgBlue, blue);
}
