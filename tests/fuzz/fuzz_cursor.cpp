// A cursor file from the asset directory: any bytes give a cursor of the
// size its header says, or none.
#include "Cursors.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto img = tk::ParseCursorFile(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!img) return 0;
    if (img->width <= 0 || img->height <= 0 || img->width > 256 || img->height > 256)
        __builtin_trap();
    if (img->argb.size() != static_cast<size_t>(img->width) * static_cast<size_t>(img->height))
        __builtin_trap();
    if (img->hotX < 0 || img->hotY < 0) __builtin_trap();
    return 0;
}
