// Errors come back from libjpeg by a long jump into the decoding function,
// which then reports them the way every unreadable picture is reported.
#include "JpegDecode.h"

#include <csetjmp>
#include <cstdio>
#include <new>

#include <jpeglib.h>

namespace tk {

namespace {

struct ErrorManager {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
};

void OnJpegError(j_common_ptr info) {
    auto* err = reinterpret_cast<ErrorManager*>(info->err);
    std::longjmp(err->jump, 1);
}

void IgnoreJpegMessage(j_common_ptr) {}

// Nothing with a destructor may be created in this function: a long jump
// would skip it. The pixels live in the caller's `out`.
bool Decode(const unsigned char* data, unsigned long size, int maxSide, JpegPixels& out) {
    jpeg_decompress_struct info;
    ErrorManager err;
    info.err = jpeg_std_error(&err.pub);
    err.pub.error_exit = OnJpegError;
    err.pub.output_message = IgnoreJpegMessage;
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data, size);
    jpeg_read_header(&info, TRUE);
    if (info.image_width == 0 || info.image_height == 0 || info.image_width > unsigned(maxSide) ||
        info.image_height > unsigned(maxSide)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    const unsigned width = info.output_width;
    const unsigned height = info.output_height;
    if (info.output_components != 3 || width == 0 || height == 0 || width > unsigned(maxSide) ||
        height > unsigned(maxSide))
        std::longjmp(err.jump, 1);
    // Each RGB row is decoded into the last three quarters of its own pixel
    // row and spread out to ARGB from the left, which never overtakes the
    // bytes still to be read: no row buffer to free after a long jump.
    bool allocated = true;
    try {
        out.Argb.assign(size_t(width) * height, 0);
    } catch (const std::bad_alloc&) {
        allocated = false;
    }
    if (!allocated) std::longjmp(err.jump, 1);
    out.Width = int(width);
    out.Height = int(height);
    while (info.output_scanline < height) {
        std::uint32_t* line = out.Argb.data() + size_t(info.output_scanline) * width;
        auto* rgb = reinterpret_cast<JSAMPLE*>(line) + width; // 3 bytes a pixel, at the end
        JSAMPROW rows[1] = {rgb};
        if (jpeg_read_scanlines(&info, rows, 1) != 1) std::longjmp(err.jump, 1);
        for (unsigned x = 0; x < width; ++x)
            line[x] = 0xFF000000u | std::uint32_t(rgb[3 * x]) << 16 |
                      std::uint32_t(rgb[3 * x + 1]) << 8 | rgb[3 * x + 2];
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

} // namespace

bool DecodeJpeg(const unsigned char* data, std::size_t size, int maxSide, JpegPixels& out) {
    out = JpegPixels{};
    if (!data || size == 0) return false;
    if (Decode(data, static_cast<unsigned long>(size), maxSide, out)) return true;
    out = JpegPixels{};
    return false;
}

} // namespace tk
