// The photographs of the picture tasks: every picture prepared under
// content/obr/foto-src (PNG or JPEG, already cut to the photo frame) becomes a
// baseline JPEG of the same name under bmp\foto\.
#include "Families.h"

#include "AssetFiles.h"

#include <cairo.h>
#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Rgb24 {
    int width = 0, height = 0;
    std::vector<unsigned char> pixels; // rows of R, G, B
};

struct JpegError {
    jpeg_error_mgr mgr;
    jmp_buf jump;
};

void JpegFail(j_common_ptr cinfo) {
    longjmp(reinterpret_cast<JpegError*>(cinfo->err)->jump, 1);
}

Rgb24 ReadPng(const fs::path& path) {
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> s(
        cairo_image_surface_create_from_png(path.c_str()), cairo_surface_destroy);
    if (cairo_surface_status(s.get()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot read " + path.string());
    cairo_surface_flush(s.get());
    Rgb24 img{cairo_image_surface_get_width(s.get()), cairo_image_surface_get_height(s.get()), {}};
    const int stride = cairo_image_surface_get_stride(s.get());
    const unsigned char* data = cairo_image_surface_get_data(s.get());
    img.pixels.reserve(size_t(img.width) * img.height * 3);
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            uint32_t p;
            std::copy_n(data + y * stride + x * 4, 4, reinterpret_cast<unsigned char*>(&p));
            img.pixels.push_back((p >> 16) & 0xFF);
            img.pixels.push_back((p >> 8) & 0xFF);
            img.pixels.push_back(p & 0xFF);
        }
    return img;
}

Rgb24 ReadJpeg(const fs::path& path) {
    std::unique_ptr<FILE, decltype(&std::fclose)> file(std::fopen(path.c_str(), "rb"), std::fclose);
    if (!file) throw std::runtime_error("cannot read " + path.string());
    jpeg_decompress_struct cinfo{};
    JpegError err{};
    cinfo.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = JpegFail;
    Rgb24 img;
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&cinfo);
        throw std::runtime_error("not a readable JPEG: " + path.string());
    }
    jpeg_create_decompress(&cinfo);
    jpeg_stdio_src(&cinfo, file.get());
    jpeg_read_header(&cinfo, TRUE);
    cinfo.out_color_space = JCS_RGB;
    jpeg_start_decompress(&cinfo);
    img.width = static_cast<int>(cinfo.output_width);
    img.height = static_cast<int>(cinfo.output_height);
    img.pixels.resize(size_t(img.width) * img.height * 3);
    while (cinfo.output_scanline < cinfo.output_height) {
        JSAMPROW row = img.pixels.data() + size_t(cinfo.output_scanline) * img.width * 3;
        jpeg_read_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    return img;
}

// Baseline (sequential, Huffman-coded) JPEG, the kind every decoder reads.
std::string EncodeJpeg(const Rgb24& img) {
    jpeg_compress_struct cinfo{};
    JpegError err{};
    cinfo.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = JpegFail;
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    if (setjmp(err.jump)) {
        jpeg_destroy_compress(&cinfo);
        std::free(buffer);
        throw std::runtime_error("JPEG encoding failed");
    }
    jpeg_create_compress(&cinfo);
    jpeg_mem_dest(&cinfo, &buffer, &size);
    cinfo.image_width = static_cast<JDIMENSION>(img.width);
    cinfo.image_height = static_cast<JDIMENSION>(img.height);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, 90, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW row = const_cast<unsigned char*>(img.pixels.data()) +
                       size_t(cinfo.next_scanline) * img.width * 3;
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    std::string out(reinterpret_cast<const char*>(buffer), size);
    std::free(buffer);
    return out;
}

} // namespace

void DrawPhotographs(AssetWriter& out, const fs::path& sources) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(sources))
        if (entry.is_regular_file()) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        const std::string ext = file.extension().string();
        Rgb24 img;
        if (ext == ".png")
            img = ReadPng(file);
        else if (ext == ".jpg")
            img = ReadJpeg(file);
        else
            throw std::runtime_error("not a picture: " + file.string());
        if (img.width != kPhotoWidth || img.height != kPhotoHeight)
            throw std::runtime_error(file.string() + " is " + std::to_string(img.width) + " x " +
                                     std::to_string(img.height) + ", not the photo frame's size");
        out.Photo(std::string(Asset::FotoDir) + file.stem().string() + ".jpg", EncodeJpeg(img));
    }
}
