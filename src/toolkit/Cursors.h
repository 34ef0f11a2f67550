#pragma once
// Mouse cursors from .cur files: our own small reader, keeping the hot spot.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace tk {

struct CursorImage {
    int width = 0;
    int height = 0;
    int hotX = 0;
    int hotY = 0;
    std::vector<std::uint32_t> argb; // row by row, top first
};

// The first image of a .cur file (or .ico, hot spot 0,0); nothing when the
// bytes are damaged, compressed or not a cursor at all.
std::optional<CursorImage> ParseCursorFile(std::string_view bytes);

// The stock help cursor: an arrow with a question mark.
CursorImage HelpCursorImage();

} // namespace tk
