// The photographs of the picture tasks: every picture prepared under
// content/obr/foto-src (PNG or JPEG, already cut to the photo frame's aspect,
// drawn at twice the frame or as large as its original allows) becomes two
// baseline JPEGs of the same name: one of the frame's own size under
// bmp\foto\, averaged down from the source, and the source itself under
// bmp\foto\velke\, from which the program draws the photo dialog on screens
// larger than the frame.
#include "Families.h"

#include "AssetFiles.h"

#include <cairo.h>
#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Rgb24 {
    int width = 0, height = 0;
    std::vector<unsigned char> pixels; // rows of R, G, B
    bool baseline = false;             // read from a baseline JPEG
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
    img.baseline = !jpeg_has_multiple_scans(&cinfo) && !cinfo.arith_code;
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

// Baseline (sequential, Huffman-coded) JPEG, the kind every decoder reads;
// fullColour keeps the colour at every pixel (no chroma subsampling), for the
// thin coloured lines of the large drawings.
std::string EncodeJpeg(const Rgb24& img, bool fullColour = false) {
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
    if (fullColour)
        for (int c = 0; c < cinfo.num_components; ++c)
            cinfo.comp_info[c].h_samp_factor = cinfo.comp_info[c].v_samp_factor = 1;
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

// The source pixels that a target pixel covers when a row of n pixels is
// averaged down to m (m <= n), each with the share of it that falls inside.
struct Span {
    int first = 0;
    std::vector<double> weights;
};

std::vector<Span> Spans(int n, int m) {
    std::vector<Span> spans(static_cast<size_t>(m));
    const double step = double(n) / m;
    for (int i = 0; i < m; ++i) {
        const double a = i * step, b = (i + 1) * step;
        Span& span = spans[size_t(i)];
        span.first = int(std::floor(a));
        const int last = std::min(n - 1, int(std::ceil(b)) - 1);
        for (int k = span.first; k <= last; ++k)
            span.weights.push_back((std::min(b, k + 1.0) - std::max(a, double(k))) / step);
    }
    return spans;
}

// The picture made smaller by the average of the area each target pixel
// covers: twice the frame becomes the frame by the mean of each 2 x 2 block.
Rgb24 AreaAverage(const Rgb24& img, int width, int height) {
    const auto across = Spans(img.width, width), down = Spans(img.height, height);
    std::vector<double> rows(size_t(width) * img.height * 3); // narrowed, full height
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < width; ++x)
            for (size_t k = 0; k < across[size_t(x)].weights.size(); ++k) {
                const double w = across[size_t(x)].weights[k];
                const unsigned char* p =
                    &img.pixels[(size_t(y) * img.width + across[size_t(x)].first + k) * 3];
                double* q = &rows[(size_t(y) * width + x) * 3];
                for (int c = 0; c < 3; ++c)
                    q[c] += w * p[c];
            }
    Rgb24 out{width, height, std::vector<unsigned char>(size_t(width) * height * 3), false};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 3; ++c) {
                double v = 0;
                for (size_t k = 0; k < down[size_t(y)].weights.size(); ++k)
                    v += down[size_t(y)].weights[k] *
                         rows[((down[size_t(y)].first + k) * width + x) * 3 + c];
                out.pixels[(size_t(y) * width + x) * 3 + c] =
                    static_cast<unsigned char>(std::clamp(std::lround(v), 0L, 255L));
            }
    return out;
}

std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (!in) throw std::runtime_error("cannot read " + path.string());
    return bytes;
}

std::string SizeText(const Rgb24& img) {
    return std::to_string(img.width) + " x " + std::to_string(img.height);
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
        // A drawing is drawn at twice the frame; a photograph is as large as
        // its original allows, between the frame and twice the frame, with
        // the frame's aspect to the pixel.
        const bool drawing = ext == ".png";
        const bool fits =
            drawing ? img.width == 2 * kPhotoWidth && img.height == 2 * kPhotoHeight
                    : img.width >= kPhotoWidth && img.width <= 2 * kPhotoWidth &&
                          2 * std::abs(img.width * kPhotoHeight - img.height * kPhotoWidth) <=
                              kPhotoWidth;
        if (!fits)
            throw std::runtime_error(file.string() + " is " + SizeText(img) + ", not " +
                                     (drawing ? "twice the photo frame's size"
                                              : "of the photo frame's aspect and size"));
        const std::string name = file.stem().string() + ".jpg";
        out.Photo(std::string(Asset::FotoDir) + name,
                  EncodeJpeg(AreaAverage(img, kPhotoWidth, kPhotoHeight)));
        out.Photo(std::string(Asset::FotoDir) + Asset::FotoLargeFolder + "\\" + name,
                  img.baseline ? ReadBytes(file) : EncodeJpeg(img, true));
    }
}
