// JPEG photographs: the file is read whole, decoded without a window, and the
// pixels are copied into a surface.
#include "Graphics.h"
#include "JpegDecode.h"
#include "Os.h"

#include <SDL.h>

#include <cstring>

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
    auto bytes = os::ReadWholeFile(tk::ResolvePath(path));
    // This call does not return, so bytes holds data below; the error gets the caller's path, not
    // the resolved one.
    if (!bytes) tk::ThrowFileOpenError(path);
    tk::JpegPixels pixels;
    if (!tk::DecodeJpeg(reinterpret_cast<const unsigned char*>(bytes->data()), bytes->size(),
                        tk::kMaxPictureSide, pixels))
        tk::ThrowFileOpenError(path);
    SDL_Surface* s = tk::NewSurface(pixels.Width, pixels.Height);
    if (!s) tk::ThrowFileOpenError(path);
    const size_t rowBytes = size_t(pixels.Width) * 4;
    // Copied row by row because the surface's pitch may exceed Width * 4 bytes, while the decoded
    // rows are packed without gaps.
    for (int y = 0; y < pixels.Height; ++y)
        std::memcpy(static_cast<Uint8*>(s->pixels) + y * s->pitch,
                    pixels.Argb.data() + size_t(y) * size_t(pixels.Width), rowBytes);
    // The old surface goes only after reading, decoding and allocation have succeeded, so a
    // failure in those keeps the previous picture and path.
    if (surface_) SDL_FreeSurface(surface_);
    surface_ = s;
    path_ = path;
}
