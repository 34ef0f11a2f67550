// orvalda-assetgen DIR [PHOTOS]: draws the program's whole asset tree into
// DIR, with the photographs of the picture tasks made from the prepared
// pictures in PHOTOS (content/obr/foto-src).
#include "Families.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>

#include <exception>
#include <iostream>
#include <string>

namespace {

// Drops the font caches that pango, cairo and fontconfig keep for the life of
// the process, so that a leak checker in sanitised builds sees only our own.
void ReleaseFontCaches() {
    pango_cairo_font_map_set_default(nullptr);
    cairo_debug_reset_static_data();
    FcFini();
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--icons") {
        try {
            DrawIcons(argv[2]);
        } catch (const std::exception& e) {
            std::cerr << "assetgen: " << e.what() << "\n";
            return 1;
        }
        ReleaseFontCaches();
        return 0;
    }
    if (argc != 2 && argc != 3) {
        std::cerr << "usage: orvalda-assetgen OUTPUT-DIRECTORY [PHOTO-SOURCES]\n       orvalda-assetgen --icons DIRECTORY\n";
        return 2;
    }
    try {
        AssetWriter out(argv[1]);
        out.RemoveOldFiles();
        DrawGameScreens(out);
        DrawMenu(out);
        DrawTitles(out);
        DrawSetup(out);
        DrawPages(out);
        DrawCursors(out);
        DrawSounds(out);
        if (argc == 3) DrawPhotographs(out, argv[2]);
        if (!out.MatchesTable()) return 1;
        std::cout << "assetgen: " << out.Count() << " files in " << argv[1] << "\n";
    } catch (const std::exception& e) {
        std::cerr << "assetgen: " << e.what() << "\n";
        return 1;
    }
    ReleaseFontCaches();
    return 0;
}
