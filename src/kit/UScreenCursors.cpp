#include "UScreenCursors.h"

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
    {2, "cur\\hand.cur", crHandPoint},
    {1, "cur\\arrow.cur", crArrow},
    {3, "cur\\help.cur", crHelp},
};

} // namespace

void LoadCursors() {
    for (const auto& c : kCursors)
        Screen->LoadCursorFile(c.number, CdDir + c.file, c.stock);
}
