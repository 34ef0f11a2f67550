#pragma once
// Pieces shared by several picture families: era emblems, button faces and
// icons, the header band of the screens, the markers.
#include "Canvas.h"

// A small drawing that stands for an era, centred at (cx, cy) in a square of
// `size`; `cut` is the colour of the holes and lines cut into it.
void DrawEmblem(cairo_t* cr, int era, double cx, double cy, double size, Rgb fg, Rgb cut);

enum class Icon { Check, New, Table, Back, Exit, Continue, Print };
void DrawIcon(cairo_t* cr, Icon icon, double cx, double cy, double size, Rgb fg);

// A 91 × 75 header button at (x, y): icon above, label below.
void DrawHeaderButton(cairo_t* cr, double x, double y, Icon icon, const char* label, bool hover);

// The dark band at the top of a screen that holds the title and the buttons.
inline constexpr int kHeaderHeight = 84;
void DrawHeaderBand(cairo_t* cr);

// Markers of an evaluated row (32 × 32), drawn at (x, y).
void DrawCheckMarker(cairo_t* cr, double x, double y, bool right);
// Answer markers of the test (25 × 25) on a light row: right, wrong, chosen.
enum class AnswerMark { Right, Wrong, Chosen };
void DrawAnswerMarker(cairo_t* cr, double x, double y, AnswerMark mark);
// The true-or-false answer (58 × 32).
void DrawYesNo(cairo_t* cr, double x, double y, bool yes);

// A light row band for black text; `alt` gives the second shade of a table.
void DrawRowBand(cairo_t* cr, double x, double y, double w, double h, bool alt = false);
// The faint round slot where a 32 × 32 evaluation marker will appear.
void DrawMarkerSlot(cairo_t* cr, double x, double y, const char* number = nullptr);

// A line of help text along the bottom edge, left of the continue button.
void DrawFootnote(cairo_t* cr, const char* text, double right = 515);

// The continue and print buttons: a frame of their appearing sequence
// (0..22, the last is the whole button) or the withdrawn look (-1).
void DrawContinueFrame(cairo_t* cr, double x, double y, int frame);
void DrawPrintFrame(cairo_t* cr, double x, double y, int frame);

// A kind tile of the setup screen (152 wide).
void DrawKindTile(cairo_t* cr, double x, double y, double h, int kind, bool chosen);
// The small icon of a kind of exercise.
void DrawKindIcon(cairo_t* cr, int kind, double cx, double cy, double size, Rgb fg, Rgb bg);
