#pragma once
// Where the controls of the screens stand, one table per screen, in the
// program's 640 × 480 coordinates. The screens place their controls from
// here, the asset generator draws the backgrounds around the same places, and
// the tests click and measure by them.
#include <array>

struct Box {
    int Left = 0, Top = 0, Width = 0, Height = 0;
    constexpr int Right() const { return Left + Width; }  // first column outside
    constexpr int Bottom() const { return Top + Height; } // first row outside
    constexpr int CenterX() const { return Left + Width / 2; }
    constexpr int CenterY() const { return Top + Height / 2; }
    constexpr bool Contains(const Box& b) const {
        return b.Left >= Left && b.Top >= Top && b.Right() <= Right() && b.Bottom() <= Bottom();
    }
    constexpr bool operator==(const Box&) const = default;
};

// Rows of the row games and the summaries are numbered from 1.
inline constexpr int kMaxRows = 10;

namespace Layout {

// The menu: the six eras on the left, the topics of the chosen era on the right.
namespace Menu {
inline constexpr Box imgZahlavi{5, 5, 539, 75};
constexpr Box Era(int era) {
    return {8, std::array{102, 163, 224, 285, 346, 407}[era - 1], 300, 53};
}
// Tops of the topic buttons of each era; the buttons take their picture's height.
inline constexpr int TopicLeft = 333, TopicWidth = 300;
inline constexpr std::array<std::array<int, 7>, 7> TopicTops = {{
    {},
    {133, 280},
    {133, 234, 326},
    {133, 212, 280, 348},
    {133, 212, 280, 348},
    {133, 212, 280, 348},
    {133, 182, 221, 260, 299, 338, 377},
}};
} // namespace Menu

// The setup screen: the counts, the arrow that points at the chosen one, the
// sample of the chosen kind, the name box and the print button. The tiles of
// the kinds stand in the table of kinds.
namespace Setup {
inline constexpr Box imgZahlavi{5, 5, 539, 75};
constexpr Box Count(int n) {
    switch (n) {
    case 5:
        return {139, 259, 35, 29};
    case 10:
        return {210, 299, 43, 29};
    case 15:
        return {209, 376, 43, 29};
    default:
        return {134, 415, 43, 29};
    }
}
inline constexpr int TileWidth = 152, TileHeight = 72;
inline constexpr Box imgPriklady{107, 299, 95, 100};
inline constexpr Box Nahled{336, 88, 297, 73};
inline constexpr Box edJmeno{399, 419, 193, 20};
inline constexpr Box Tisk{24, 457, 96, 23};
// The names offered from the class lists: at most six rows in a list just
// above the name box and as wide, over the caption and the lower edge of the
// kind tiles (closed when the pupil turns to them), clear of the box and of
// the continue button.
inline constexpr int MenaRows = 6;
inline constexpr int MenaRowHeight = 18;
constexpr Box pnlMena(int rows) {
    return {edJmeno.Left, edJmeno.Top - 1 - rows * MenaRowHeight - 2, edJmeno.Width,
            rows * MenaRowHeight + 2};
}
// "Najprv moje chyby (N)": in the heading row of the kinds panel, right of
// its caption, above the names list at its tallest.
inline constexpr Box pnlChyby{432, 224, 186, 22};
} // namespace Setup

// The frame shared by the game screens and the summaries.
namespace Frame {
inline constexpr Box Titul{6, 6, 225, 67};
inline constexpr Box ibKont{273, 5, 91, 75};
inline constexpr Box ibNove{364, 5, 91, 75};
inline constexpr Box ibTab{455, 5, 91, 75};
inline constexpr Box ibZpet{546, 5, 91, 75};
inline constexpr Box Pokr{526, 457, 94, 23};
} // namespace Frame

// The multiple-choice test: the question and three answers with their markers.
namespace Test {
inline constexpr Box lbOtazka{29, 122, 583, 60};
constexpr Box Answer(int k) {
    return {64, std::array{224, 296, 368}[k - 1], 500, 20};
} // k = 1..3
constexpr Box Marker(int k) {
    return {563, Answer(k).Top - 1, 25, 25};
}
} // namespace Test

// The test summaries: the question label and the marker of each position.
namespace Summary {
constexpr int RowTop(int row) {
    return 106 + 36 * (row - 1);
}
// Up to ten questions in one column.
inline constexpr int OneColumnPositions = 10;
constexpr Box OneColumnLabel(int p) {
    return {85, RowTop(p), 470, 20};
}
constexpr Box OneColumnMarker(int p) {
    return {569, RowTop(p) - 5, 32, 32};
}
// Fifteen or twenty: odd positions in the left column, even ones in the
// right, read across row by row.
inline constexpr int TwoColumnPositions = 20;
constexpr Box TwoColumnLabel(int p) {
    const int row = (p + 1) / 2;
    return p % 2 ? Box{19, RowTop(row), 248, 20} : Box{346, RowTop(row), 250, 20};
}
constexpr Box TwoColumnMarker(int p) {
    return {p % 2 ? 278 : 605, RowTop((p + 1) / 2) - 5, 32, 32};
}
} // namespace Summary

// Matching pairs: the term, the oval with its partner, the marker.
namespace Spoj {
constexpr Box Label(int i) {
    return {50, 126 + 32 * (i - 1), 180, 20};
}
constexpr Box Oval(int i) {
    return {232, 126 + 32 * (i - 1), 359, 20};
}
constexpr Box Marker(int i) {
    return {601, 120 + 32 * (i - 1), 32, 32};
}
// The text of an oval is fitted 5 pixels narrower than the oval.
inline constexpr int OvalTextWidth = 354;
} // namespace Spoj

// True or false: the statement, its answer picture, the marker.
namespace Spravne {
constexpr Box Label(int i) {
    return {19, 106 + 36 * (i - 1), 517, 20};
}
constexpr Box Answer(int i) {
    return {547, 101 + 36 * (i - 1), 58, 32};
}
constexpr Box Marker(int i) {
    return {605, 101 + 36 * (i - 1), 32, 32};
}
} // namespace Spravne

// Picture tasks: the question, the answer marker, the evaluation icon.
namespace Obrazky {
constexpr Box Label(int i) {
    return {18, 106 + 36 * (i - 1), 557, 20};
}
constexpr Box Answer(int i) {
    return {577, 105 + 36 * (i - 1), 25, 25};
}
constexpr Box Marker(int i) {
    return {605, 101 + 36 * (i - 1), 32, 32};
}
} // namespace Obrazky

// The panel that covers rows 6..10 in a set of five rows (true or false,
// pictures), and the point whose colour it takes.
inline constexpr Box Cover{7, 280, 630, 177};

// The photo dialog of the picture tasks.
namespace Foto {
inline constexpr Box Otazka{11, 6, 619, 49};
inline constexpr Box Photo{73, 71, 494, 336};
constexpr Box Moznost(int k) {
    return {std::array{22, 232, 443}[k], 430, 161, 20};
} // k = 0..2
constexpr Box Flag(int k) {
    return {std::array{182, 393, 604}[k], 429, 25, 25};
}
} // namespace Foto

// The table of results: the ten rows and their five columns.
namespace Tabulka {
constexpr int RowTop(int i) {
    return 165 + 30 * (i - 1);
}
inline constexpr Box Por{32, 0, 30, 20};
inline constexpr Box Jmeno{110, 0, 250, 20};
inline constexpr Box OK{390, 0, 40, 20};
inline constexpr Box KO{478, 0, 40, 20};
inline constexpr Box Znamka{558, 0, 40, 20};
constexpr Box At(Box column, int row) {
    return {column.Left, RowTop(row), column.Width, column.Height};
}
} // namespace Tabulka

} // namespace Layout
