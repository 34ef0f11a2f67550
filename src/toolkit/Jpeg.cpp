// JPEG photographs through libjpeg. Errors come back from the library by a
// long jump into the decoding function, which then reports them the way every
// unreadable picture is reported.
#include "Graphics.h"

#include <SDL.h>

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include <jpeglib.h>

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

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

// Decodes into a new ARGB surface; nullptr when the file is not a usable JPEG.
// Nothing with a destructor may live in this function: a long jump skips it.
SDL_Surface* Decode(std::FILE* file) {
    jpeg_decompress_struct info;
    ErrorManager err;
    info.err = jpeg_std_error(&err.pub);
    err.pub.error_exit = OnJpegError;
    err.pub.output_message = IgnoreJpegMessage;
    SDL_Surface* volatile surface = nullptr;
    JSAMPLE* volatile row = nullptr;
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&info);
        if (surface) SDL_FreeSurface(surface);
        std::free(row);
        return nullptr;
    }
    jpeg_create_decompress(&info);
    jpeg_stdio_src(&info, file);
    jpeg_read_header(&info, TRUE);
    if (info.image_width == 0 || info.image_height == 0 ||
        info.image_width > unsigned(tk::kMaxPictureSide) ||
        info.image_height > unsigned(tk::kMaxPictureSide)) {
        jpeg_destroy_decompress(&info);
        return nullptr;
    }
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    surface = tk::NewSurface(int(info.output_width), int(info.output_height));
    row = static_cast<JSAMPLE*>(std::malloc(size_t(info.output_width) * 3));
    if (!surface || !row) std::longjmp(err.jump, 1);
    while (info.output_scanline < info.output_height) {
        int y = int(info.output_scanline);
        JSAMPROW rows[1] = {row};
        jpeg_read_scanlines(&info, rows, 1);
        auto* out =
            reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
        for (unsigned x = 0; x < info.output_width; ++x)
            out[x] = 0xFF000000u | Uint32(row[3 * x]) << 16 | Uint32(row[3 * x + 1]) << 8 |
                     row[3 * x + 2];
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    std::free(row);
    return surface;
}

} // namespace

TJPEGImage::TJPEGImage() = default;
TJPEGImage::~TJPEGImage() {
    if (surface_) SDL_FreeSurface(surface_);
}

int TJPEGImage::Width() const {
    return surface_ ? surface_->w : 0;
}
int TJPEGImage::Height() const {
    return surface_ ? surface_->h : 0;
}

void TJPEGImage::LoadFromFile(const std::string& path) {
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(tk::ResolvePath(path).c_str(), "rb"));
    if (!file) tk::ThrowFileOpenError(path);
    SDL_Surface* s = Decode(file.get());
    if (!s) tk::ThrowFileOpenError(path);
    if (surface_) SDL_FreeSurface(surface_);
    surface_ = s;
}
