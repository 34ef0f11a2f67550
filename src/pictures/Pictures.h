#pragma once
// The pictures and cursors of the asset tree, drawn family by family into a
// sink at the sink's scale. The asset generator writes what it is handed; the
// program asks for one picture at the display's scale and the families draw
// only what the sink wants.
#include "Canvas.h"

#include <string>

class PictureSink {
  public:
    virtual ~PictureSink() = default;
    // Pixels to the unit of the 640 x 480 layout.
    virtual double Scale() const = 0;
    // Whether the picture of this asset path is to be drawn; asked before
    // each picture, so what the sink does not want costs nothing.
    virtual bool Wants(const std::string& assetPath) const = 0;
    virtual void Bitmap(const std::string& assetPath, const Canvas& canvas) = 0;
    // A cursor on a transparent canvas; its hotspot in units.
    virtual void Cursor(const std::string& assetPath, const Canvas& canvas, int hotX, int hotY) = 0;
};

void DrawGameScreens(PictureSink& out); // header buttons, markers, bubble, game backgrounds
void DrawMenu(PictureSink& out);        // menu background, eras, topic buttons
void DrawTitles(PictureSink& out);      // the 96 title pictures of the game screens
void DrawSetup(PictureSink& out);       // setup backgrounds, tiles, counts, strips, samples
void DrawPages(PictureSink& out);       // title picture, credits, help pages
void DrawCursors(PictureSink& out);
// Every family above, in the order of the tree.
void DrawAllPictures(PictureSink& out);

// Raised whenever the drawing at a scale other than 1 changes while the tree
// at scale 1 stays the same, so pictures kept from the older drawing go.
inline constexpr int kDrawingVersion = 1;

// Drops the font caches that pango, cairo and fontconfig keep for the life of
// the process, so that a leak checker in sanitised builds sees only our own.
// Nothing may be drawn afterwards.
void ReleaseDrawingCaches();
// Drops the setup screen's scene that DrawSetup keeps between calls.
void ReleaseSetupScene();
// The program's icon for the desktop menu, as DIR/<n>x<n>/apps/orvalda-kronela.png.
void DrawIcons(const std::string& dir);

// Height of the topic buttons of an era, chosen to fill the gaps between
// their tops on the menu.
int TopicButtonHeight(int era);

// A cursor as a Windows cursor file at the canvas's pixel size, its hotspot
// (in units) scaled with it: a one-image directory of type 2, then the DIB
// (32-bit colour with alpha, followed by the 1-bit AND mask).
std::string EncodeCursor(const Canvas& canvas, int hotX, int hotY);
// The colours the cursor file holds, 0xAARRGGBB with straight alpha: faint
// antialiasing fringes made fully transparent.
std::vector<uint32_t> CursorPixels(const Canvas& canvas);

// Little-endian integers of the Windows file formats (cursors, sounds).
inline void Put16(std::string& s, uint32_t v) {
    s += char(v & 0xFF);
    s += char((v >> 8) & 0xFF);
}
inline void Put32(std::string& s, uint32_t v) {
    Put16(s, v & 0xFFFF);
    Put16(s, v >> 16);
}
