/*
 * Draws every group of pictures into one sink and, as a separate step, frees the libraries' shared
 * caches.
 */
#include "Pictures.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>

void DrawAllPictures(PictureSink& out) {
    DrawGameScreens(out);
    DrawMenu(out);
    DrawTitles(out);
    DrawSetup(out);
    DrawPages(out);
    DrawCursors(out);
}

void ReleaseDrawingCaches() {
    ReleaseSetupScene();
    pango_cairo_font_map_set_default(nullptr);
    cairo_debug_reset_static_data();
    // Comes last, because Pango's font map and Cairo's font caches use Fontconfig.
    FcFini();
}
