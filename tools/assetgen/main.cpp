// orvalda-assetgen [--scale S] DIR [PHOTOS]: draws the program's whole asset
// tree into DIR, with the photographs of the picture tasks made from the
// prepared pictures in PHOTOS (content/obr/foto-src). With --scale the
// pictures and cursors are drawn at S pixels to the unit under the same names,
// as the program shows them on a display of that scale.
#include "Families.h"

#include <cmath>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--icons") {
        try {
            DrawIcons(argv[2]);
        } catch (const std::exception& e) {
            std::cerr << "assetgen: " << e.what() << "\n";
            return 1;
        }
        ReleaseDrawingCaches();
        return 0;
    }
    double scale = 1;
    if (argc >= 3 && std::string(argv[1]) == "--scale") {
        char* end = nullptr;
        scale = std::strtod(argv[2], &end);
        // Up to 8: a cursor stays within the 256 pixels of its file format.
        if (end == argv[2] || *end || !std::isfinite(scale) || scale <= 0 || scale > 8) {
            std::cerr << "assetgen: the scale must be a number above 0 and at most 8\n";
            return 2;
        }
        argv += 2;
        argc -= 2;
    }
    if (argc != 2 && argc != 3) {
        std::cerr << "usage: orvalda-assetgen [--scale S] OUTPUT-DIRECTORY [PHOTO-SOURCES]\n"
                     "       orvalda-assetgen --icons DIRECTORY\n";
        return 2;
    }
    try {
        AssetWriter out(argv[1], scale);
        out.RemoveOldFiles();
        DrawAllPictures(out);
        DrawSounds(out);
        if (argc == 3) DrawPhotographs(out, argv[2]);
        out.WriteDrawings();
        if (!out.MatchesTable()) return 1;
        std::cout << "assetgen: " << out.Count() << " files in " << argv[1] << "\n";
    } catch (const std::exception& e) {
        std::cerr << "assetgen: " << e.what() << "\n";
        return 1;
    }
    ReleaseDrawingCaches();
    return 0;
}
