#include "PictureProvider.h"

#include "AssetFiles.h"
#include "Manifest.h"
#include "Os.h"
#include "Pictures.h"

#include <zlib.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>

namespace {

// ---- The cache file ----------------------------------------------------------
// "OKPX", version, width, height, hotspot, CRC-32 of the pixels, length of
// the compressed rows; then the rows, each pixel as its difference from the
// one on its left (byte by byte), deflated. The differences make the long
// gradients of the pictures compress to a fraction.
constexpr char kMagic[4] = {'O', 'K', 'P', 'X'};
constexpr std::uint32_t kVersion = 1;
constexpr size_t kHeader = 4 + 4 * 7;

void PutU32(std::string& s, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        s += static_cast<char>((v >> (8 * i)) & 0xFF);
}
std::uint32_t U32(std::string_view s, size_t at) {
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i)
        v |= std::uint32_t(static_cast<unsigned char>(s[at + i])) << (8 * i);
    return v;
}

std::uint32_t PixelSum(const std::vector<std::uint32_t>& px) {
    return static_cast<std::uint32_t>(
        crc32(0, reinterpret_cast<const Bytef*>(px.data()), static_cast<uInt>(px.size() * 4)));
}

std::string EncodeCacheFile(const tk::ScaledPicture& p) {
    std::string out(kMagic, 4);
    PutU32(out, kVersion);
    PutU32(out, static_cast<std::uint32_t>(p.Width));
    PutU32(out, static_cast<std::uint32_t>(p.Height));
    PutU32(out, static_cast<std::uint32_t>(p.HotX));
    PutU32(out, static_cast<std::uint32_t>(p.HotY));
    PutU32(out, PixelSum(p.Pixels));
    PutU32(out, 0); // the compressed length, once known
    // Row by row through deflate, so no second copy of the picture is made.
    z_stream z{};
    if (deflateInit(&z, Z_BEST_SPEED) != Z_OK) return {};
    const size_t w = static_cast<size_t>(p.Width);
    std::vector<std::uint32_t> row(w);
    std::vector<unsigned char> chunk(1 << 16);
    int status = Z_OK;
    for (int y = 0; y < p.Height && status == Z_OK; ++y) {
        const std::uint32_t* src = p.Pixels.data() + size_t(y) * w;
        for (size_t x = 0; x < w; ++x) {
            const std::uint32_t left = x ? src[x - 1] : 0, cur = src[x];
            std::uint32_t d = 0;
            for (int b = 0; b < 32; b += 8)
                d |= (((cur >> b) - (left >> b)) & 0xFF) << b;
            row[x] = d;
        }
        const bool last = y + 1 == p.Height;
        z.next_in = reinterpret_cast<Bytef*>(row.data());
        z.avail_in = static_cast<uInt>(w * 4);
        do {
            z.next_out = chunk.data();
            z.avail_out = static_cast<uInt>(chunk.size());
            status = deflate(&z, last ? Z_FINISH : Z_NO_FLUSH);
            out.append(reinterpret_cast<const char*>(chunk.data()), chunk.size() - z.avail_out);
        } while (z.avail_out == 0 && (status == Z_OK || status == Z_BUF_ERROR));
        if (status == Z_BUF_ERROR) status = Z_OK; // no progress possible: needs more input
    }
    deflateEnd(&z);
    if (status != Z_STREAM_END) return {};
    const std::uint32_t packed = static_cast<std::uint32_t>(out.size() - kHeader);
    for (int i = 0; i < 4; ++i)
        out[28 + i] = static_cast<char>((packed >> (8 * i)) & 0xFF);
    return out;
}

// The picture of a cache file of the expected size, or nothing when the file
// is cut, damaged or of another size.
std::optional<tk::ScaledPicture> DecodeCacheFile(std::string_view file, int width, int height) {
    if (file.size() < kHeader || std::memcmp(file.data(), kMagic, 4) != 0 ||
        U32(file, 4) != kVersion || U32(file, 8) != std::uint32_t(width) ||
        U32(file, 12) != std::uint32_t(height) || U32(file, 28) != file.size() - kHeader)
        return std::nullopt;
    tk::ScaledPicture p;
    p.Width = width;
    p.Height = height;
    p.HotX = static_cast<int>(U32(file, 16));
    p.HotY = static_cast<int>(U32(file, 20));
    p.Pixels.resize(size_t(width) * size_t(height));
    uLongf size = static_cast<uLongf>(p.Pixels.size() * 4);
    if (uncompress(reinterpret_cast<Bytef*>(p.Pixels.data()), &size,
                   reinterpret_cast<const Bytef*>(file.data() + kHeader),
                   static_cast<uLong>(file.size() - kHeader)) != Z_OK ||
        size != p.Pixels.size() * 4)
        return std::nullopt;
    const size_t w = static_cast<size_t>(width);
    for (size_t i = 0; i < p.Pixels.size(); ++i) {
        if (!(i % w)) continue;
        const std::uint32_t left = p.Pixels[i - 1], d = p.Pixels[i];
        std::uint32_t cur = 0;
        for (int b = 0; b < 32; b += 8)
            cur |= (((d >> b) + (left >> b)) & 0xFF) << b;
        p.Pixels[i] = cur;
    }
    if (PixelSum(p.Pixels) != U32(file, 24)) return std::nullopt;
    return p;
}

// ---- Drawing one picture -------------------------------------------------------

class OnePicture : public PictureSink {
  public:
    OnePicture(std::string key, double scale) : key_(std::move(key)), scale_(scale) {}
    double Scale() const override { return scale_; }
    bool Wants(const std::string& assetPath) const override {
        return !done_ && ManifestKey(assetPath) == key_;
    }
    void Bitmap(const std::string&, const Canvas& canvas) override {
        picture_.Width = canvas.PixelWidth();
        picture_.Height = canvas.PixelHeight();
        picture_.Pixels = CanvasPixels(canvas);
        done_ = true;
    }
    void Cursor(const std::string&, const Canvas& canvas, int hotX, int hotY) override {
        // The colours the scaled cursor file would hold, premultiplied again.
        picture_.Width = canvas.PixelWidth();
        picture_.Height = canvas.PixelHeight();
        picture_.Pixels = CursorPixels(canvas);
        for (std::uint32_t& p : picture_.Pixels) {
            const std::uint32_t a = p >> 24;
            auto mul = [a](std::uint32_t c) { return (c * a + 127) / 255; };
            p = a << 24 | mul((p >> 16) & 0xFF) << 16 | mul((p >> 8) & 0xFF) << 8 | mul(p & 0xFF);
        }
        picture_.HotX = static_cast<int>(std::lround(hotX * scale_));
        picture_.HotY = static_cast<int>(std::lround(hotY * scale_));
        done_ = true;
    }
    bool Done() const { return done_; }
    tk::ScaledPicture& Picture() { return picture_; }

  private:
    std::string key_;
    double scale_;
    bool done_ = false;
    tk::ScaledPicture picture_;
};

// The size in units of a picture or cursor file the generator wrote.
std::optional<std::pair<int, int>> UnitSize(std::string_view file) {
    if (file.size() >= 26 && file[0] == 'B' && file[1] == 'M')
        return std::make_pair(int(U32(file, 18)), std::abs(int(U32(file, 22))));
    if (file.size() >= 22 + 12 && file[2] == 2 && file[3] == 0) // a cursor: its DIB
        return std::make_pair(int(U32(file, 22 + 4)), int(U32(file, 22 + 8)) / 2);
    return std::nullopt;
}

std::string ScaleName(double scale) {
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", scale);
    return text;
}

struct Provider {
    std::string cdDir, cacheDir;
    PictureProviderCounts* counts;
    bool listRead = false;
    std::map<std::string, std::string> drawn; // key -> hash of the 1x file
    std::string listHash;
    bool warned = false;

    bool Photograph(const std::string& key, tk::ScaledPicture& out) const {
        const std::string name = key.substr(std::strlen(Asset::FotoDir));
        if (name.empty() || name.find('\\') != std::string::npos) return false;
        const std::string larger = tk::ResolvePath(cdDir + Asset::FotoDir + Asset::FotoLargeFolder + "\\" + name);
        if (!os::FileExists(larger)) return false;
        out.LargerFile = larger;
        return true;
    }

    void ReadList() {
        listRead = true;
        const auto text = os::ReadWholeFile(tk::ResolvePath(cdDir + Asset::Drawings));
        if (!text) return;
        drawn = ParseManifest(*text);
        listHash = ContentHash(*text);
    }

    // The pictures of earlier trees at this scale go when the first picture
    // of this tree is kept, so an updated installation leaves one folder.
    void ForgetOlderTrees(const std::string& folder, double scale) {
        namespace fs = std::filesystem;
        std::error_code ec;
        const std::string prefix = ScaleName(scale) + "-";
        for (const auto& e : fs::directory_iterator(cacheDir + "/kresby", ec)) {
            const std::string name = e.path().filename().string();
            if (name != folder && name.compare(0, prefix.size(), prefix) == 0)
                fs::remove_all(e.path(), ec);
        }
    }

    void Store(const std::string& folder, double scale, const tk::ScaledPicture& p,
               const std::string& file) {
        const std::string dir = cacheDir + "/kresby/" + folder;
        const std::string bytes = EncodeCacheFile(p);
        std::optional<std::string> err;
        if (bytes.empty()) {
            err = "cannot compress a picture";
        } else if (!os::DirectoryExists(dir)) {
            if (os::MakeDirectories(dir))
                ForgetOlderTrees(folder, scale);
            else
                err = "cannot create " + dir;
        }
        if (!err) err = os::WriteFileAtomic(file, bytes, /*sync=*/false);
        if (err && !warned) {
            // The pictures are still drawn, only again at the next start.
            std::fprintf(stderr, "orvalda: pictures are not kept: %s\n", err->c_str());
            warned = true;
        }
    }

    bool Get(const std::string& path, double scale, tk::ScaledPicture& out) {
        if (path.compare(0, cdDir.size(), cdDir) != 0 || !(scale > 0) || scale > 8) return false;
        const std::string key = ManifestKey(path.substr(cdDir.size()));
        if (key.compare(0, std::strlen(Asset::FotoDir), Asset::FotoDir) == 0)
            return Photograph(key, out);
        if (!listRead) ReadList();
        const auto it = drawn.find(key);
        if (it == drawn.end()) return false;
        const auto file = os::ReadWholeFile(tk::ResolvePath(path));
        if (!file || ContentHash(*file) != it->second) return false; // replaced by hand
        const auto units = UnitSize(*file);
        if (!units) return false;
        const int width = static_cast<int>(std::lround(units->first * scale));
        const int height = static_cast<int>(std::lround(units->second * scale));

        const std::string folder =
            ScaleName(scale) + "-" + listHash + "-" + std::to_string(kDrawingVersion);
        const std::string cacheFile =
            cacheDir + "/kresby/" + folder + "/" + ContentHash(key) + ".pix";
        if (const auto bytes = os::ReadWholeFile(cacheFile)) {
            if (auto p = DecodeCacheFile(*bytes, width, height)) {
                out = std::move(*p);
                if (counts) ++counts->CacheReads;
                return true;
            }
        }
        OnePicture sink(key, scale);
        DrawAllPictures(sink);
        if (!sink.Done() || sink.Picture().Width != width || sink.Picture().Height != height)
            return false;
        if (counts) ++counts->Draws;
        Store(folder, scale, sink.Picture(), cacheFile);
        out = std::move(sink.Picture());
        return true;
    }
};

} // namespace

tk::PictureProvider MakePictureProvider(const std::string& cdDir, const std::string& cacheDir,
                                        PictureProviderCounts* counts) {
    auto p = std::make_shared<Provider>();
    p->cdDir = cdDir;
    p->cacheDir = cacheDir;
    p->counts = counts;
    return [p](const std::string& path, double scale, tk::ScaledPicture& out) {
        try {
            return p->Get(path, scale, out);
        } catch (const std::exception&) {
            // Out of memory while drawing: the stretched picture will do.
            out = {};
            return false;
        }
    };
}
