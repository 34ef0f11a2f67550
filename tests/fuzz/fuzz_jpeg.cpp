// The photograph decoder: any bytes give a picture of consistent size or a
// refusal (which the program turns into the fatal file error), never a crash.
#include "JpegDecode.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The program's own bound on a picture's side.
    constexpr int kMaxSide = 8192;
    tk::JpegPixels pixels;
    const bool decoded = tk::DecodeJpeg(data, size, kMaxSide, pixels);
    if (decoded) {
        if (pixels.Width < 1 || pixels.Height < 1 || pixels.Width > kMaxSide ||
            pixels.Height > kMaxSide ||
            pixels.Argb.size() != size_t(pixels.Width) * size_t(pixels.Height))
            __builtin_trap();
        for (uint32_t p : pixels.Argb)
            if ((p >> 24) != 0xFF) __builtin_trap();
    } else if (pixels.Width != 0 || pixels.Height != 0 || !pixels.Argb.empty()) {
        __builtin_trap();
    }
    return 0;
}
