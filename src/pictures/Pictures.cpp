#include "Pictures.h"

void DrawAllPictures(PictureSink& out) {
    DrawGameScreens(out);
    DrawMenu(out);
    DrawTitles(out);
    DrawSetup(out);
    DrawPages(out);
    DrawCursors(out);
}
