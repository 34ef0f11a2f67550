#pragma once
// Decoding of JPEG bytes without a window, so the decoder can be fuzzed and
// measured on its own. Only libjpeg is needed.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace tk {

struct JpegPixels {
    int Width = 0;
    int Height = 0;
    // 0xAARRGGBB, opaque, row after row.
    std::vector<std::uint32_t> Argb;
};

// False when the bytes are not a JPEG that libjpeg can decode to RGB, or when
// a side is 0 or longer than maxSide (so a damaged header cannot make the
// program allocate gigabytes). `out` is then left empty.
bool DecodeJpeg(const unsigned char* data, std::size_t size, int maxSide, JpegPixels& out);

} // namespace tk
