#include "UScreenCursors.h"

#include "AssetFiles.h"
#include "Settings.h"
#include "Vcl.h"

namespace {

struct CursorFile {
    TCursor number;
    const char* file;
    TCursor stock;
};

// Hand first, as the program always registered them.
constexpr CursorFile kCursors[] = {
    {2, Asset::CursorHand, crHandPoint},
    {1, Asset::CursorArrow, crArrow},
    {3, Asset::CursorHelp, crHelp},
};

} // namespace

void LoadCursors() {
    for (const auto& c : kCursors)
        Screen->LoadCursorFile(c.number, CdDir + c.file, c.stock);
}
