// A picture file from the asset directory: any bytes give a bitmap or the
// file-open error, the same as a missing file; never a crash and never a
// picture larger than the program accepts.
#include "Errors.h"
#include "Graphics.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The loader reads files: each input goes to one file of this process.
    static const std::string path = "/tmp/orvalda-fuzz-" + std::to_string(::getpid()) + ".bmp";
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return 0;
    std::fwrite(data, 1, size, f);
    std::fclose(f);
    TBitmap bitmap;
    try {
        bitmap.LoadFromFile(path);
    } catch (const EFOpenError&) {
        return 0;
    }
    if (bitmap.Width() <= 0 || bitmap.Height() <= 0 || bitmap.Width() > tk::kMaxPictureSide ||
        bitmap.Height() > tk::kMaxPictureSide)
        __builtin_trap();
    return 0;
}
