/*
 * Draws fills, frames, text and pictures into 32-bit SDL surfaces, in 1x units that a canvas maps
 * to pixels at its scale. Each operation that goes through TCanvas::Perform is applied to the
 * surface and then handed to the bitmap that owns the canvas, which adds it to a recipe. When a
 * picture is wanted at another scale, TBitmap::SurfaceAt replays that recipe at the scale, or
 * stretches the 1x pixels where there is nothing to replay. The result is kept as the bitmap's
 * companion, valid while its version, scale and key still match, and all companions share one
 * memory budget. Opened fonts and looked-up font files are cached for the whole process.
 */
#include "Graphics.h"

#include "Cp1250.h"
#include "Errors.h"
#include "JpegDecode.h"
#include "Os.h"
#include "PathLookup.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <tuple>

namespace tk {

namespace {

// The pixel loops below treat a pixel as one Uint32 laid out 0xAARRGGBB, so the surfaces they
// touch must have this format.
constexpr Uint32 kFormat = SDL_PIXELFORMAT_ARGB8888;

// Face names of the designed screens and the face installed in their place.
struct FaceSubstitute {
    // Compared without regard to case in LookUpFace; a face that is not in the table is looked up
    // under its own name.
    const char* designed;
    const char* installed;
};
constexpr FaceSubstitute kFaceSubstitutes[] = {
    {"MS Sans Serif", "Liberation Sans"},
    {"Arial", "Liberation Sans"},
    {"Times New Roman", "Liberation Serif"},
};

// While this is empty, faces are looked up one by one; otherwise it overrides them all.
std::string& PinnedFontFile() {
    static std::string file;
    return file;
}

// Failed lookups are kept too, as an empty file name, so fontconfig is asked once per face name.
std::map<std::string, std::string>& FaceFiles() {
    static std::map<std::string, std::string> files;
    return files;
}

// File, pixel size, style and the dpi (0: the size is in pixels as such).
using FontKey = std::tuple<std::string, int, unsigned, unsigned>;
// The map owns the fonts. A null entry records a font that could not be opened, so that it is not
// tried again until ShutdownFonts empties the map.
std::map<FontKey, TTF_Font*>& OpenFonts() {
    static std::map<FontKey, TTF_Font*> fonts;
    return fonts;
}

// Asks fontconfig for the nearest match, so a face that is not installed normally still gets some
// file. Empty means that fontconfig could not start or found nothing.
std::string LookUpFace(const std::string& face) {
    std::string family = face;
    for (const auto& s : kFaceSubstitutes)
        if (SDL_strcasecmp(face.c_str(), s.designed) == 0) family = s.installed;
    if (!FcInit()) return {};
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddString(pattern, FC_FONTFORMAT, reinterpret_cast<const FcChar8*>("TrueType"));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    std::string file;
    FcChar8* name = nullptr;
    // The string belongs to the match, so it has to be copied before the match is destroyed.
    if (match && FcPatternGetString(match, FC_FILE, 0, &name) == FcResultMatch)
        file = reinterpret_cast<const char*>(name);
    if (match) FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    return file;
}

// A negative height is the character size itself: -13 gives 13. A positive one is a cell height
// and is reduced: 16 gives 14, and 1 would give 0 but is raised to 1. Zero stands for the default
// of 11.
int PixelSize(const TFont& font) {
    if (font.Height < 0) return -font.Height;
    // A cell height: take the usual internal leading of a sans face off.
    if (font.Height > 0) return std::max(1, font.Height * 7 / 8);
    return 11;
}

// At dpi 72 x s the font's pixel size is its size x s: any real scale.
TTF_Font* FontFor(const TFont& font, unsigned dpi = 0) {
    if (!TTF_WasInit() && TTF_Init() != 0) return nullptr;
    // The cache goes by file and not by face name, so two faces that resolve to one file share
    // their fonts.
    std::string file = FontFileFor(font.Name);
    if (file.empty()) return nullptr;
    int size = std::clamp(PixelSize(font), 1, 400);
    // Style bits other than these three have no effect on the font, and masking them off keeps
    // them from splitting the cache.
    unsigned style = font.Style & (fsBold | fsItalic | fsUnderline);
    FontKey key{file, size, style, dpi};
    auto& fonts = OpenFonts();
    if (auto it = fonts.find(key); it != fonts.end()) return it->second;
    // This may close a scaled font handed out earlier, so a caller must be done with one scaled
    // font before it asks for another.
    if (dpi && fonts.size() > 96) {
        // Sizes stepped down to fit come and go; the 1x fonts stay.
        for (auto it = fonts.begin(); it != fonts.end();)
            if (std::get<3>(it->first)) {
                if (it->second) TTF_CloseFont(it->second);
                // erase gives the next iterator; stepping the erased one would be invalid.
                it = fonts.erase(it);
            } else {
                ++it;
            }
    }
    TTF_Font* f =
        dpi ? TTF_OpenFontDPI(file.c_str(), size, dpi, dpi) : TTF_OpenFont(file.c_str(), size);
    if (f) {
        // One fixed hinting everywhere, so text widths do not depend on the
        // machine's font settings.
        TTF_SetFontHinting(f, TTF_HINTING_NORMAL);
        TTF_SetFontKerning(f, 1);
        int ttfStyle = 0;
        if (style & fsBold) ttfStyle |= TTF_STYLE_BOLD;
        if (style & fsItalic) ttfStyle |= TTF_STYLE_ITALIC;
        if (style & fsUnderline) ttfStyle |= TTF_STYLE_UNDERLINE;
        TTF_SetFontStyle(f, ttfStyle);
    }
    // Stored even when null, so a file that fails to open costs one attempt per key.
    fonts[key] = f;
    return f;
}

SDL_Rect ToSdl(const TRect& r) {
    return {r.Left, r.Top, r.Width(), r.Height()};
}

// Rectangles that only touch do not intersect: 0..10 and 10..20 give Left 10 and Right 10, hence
// false. `out` is written in that case too and is then no usable rectangle.
bool IntersectRect(const TRect& a, const TRect& b, TRect& out) {
    out = {std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
           std::min(a.Bottom, b.Bottom)};
    return out.Left < out.Right && out.Top < out.Bottom;
}

// Takes over `loaded` and frees it even when the conversion fails. Blending is off in the result,
// so a blit copies its pixels instead of mixing them.
SDL_Surface* Convert(SDL_Surface* loaded) {
    if (!loaded) return nullptr;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, kFormat, 0);
    SDL_FreeSurface(loaded);
    if (s) SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
    return s;
}

} // namespace

// Fonts opened before the change are closed, as they may come from other files. Passing an empty
// name returns to lookup by face.
void PinFontFile(const std::string& file) {
    PinnedFontFile() = file;
    ShutdownFonts();
}

// A pinned file wins over every face name. The face cache is left alone meanwhile and is used
// again once the pin is gone.
std::string FontFileFor(const std::string& faceName) {
    if (!PinnedFontFile().empty()) return PinnedFontFile();
    auto& files = FaceFiles();
    auto it = files.find(faceName);
    if (it == files.end()) it = files.emplace(faceName, LookUpFace(faceName)).first;
    return it->second;
}

// Any TTF_Font pointer still held becomes invalid. SDL_ttf itself stays initialised, and FontFor
// opens fonts again on demand.
void ShutdownFonts() {
    for (auto& [key, f] : OpenFonts())
        if (f) TTF_CloseFont(f);
    OpenFonts().clear();
}

// The text comes in as code page 1250 and SDL_ttf wants UTF-8, hence the conversion. The caller
// frees the surface; it is null for empty text or when no font opens.
SDL_Surface* RenderText(const TFont& font, const std::string& text) {
    if (text.empty()) return nullptr;
    TTF_Font* f = FontFor(font);
    if (!f) return nullptr;
    SDL_Color c{GetRValue(font.Color), GetGValue(font.Color), GetBValue(font.Color), 255};
    return TTF_RenderUTF8_Blended(f, Cp1250ToUtf8(text).c_str(), c);
}

int TextWidth(const TFont& font, const std::string& text) {
    TTF_Font* f = FontFor(font);
    if (!f || text.empty()) return 0;
    int w = 0, h = 0;
    if (TTF_SizeUTF8(f, Cp1250ToUtf8(text).c_str(), &w, &h) != 0) return 0;
    return w;
}

// Without a font the pixel size stands in, so a layout still gets a height above zero.
int TextHeight(const TFont& font) {
    TTF_Font* f = FontFor(font);
    return f ? TTF_FontHeight(f) : PixelSize(font);
}

namespace {
// At 72 dpi a point is one pixel, so scale 1.5 becomes 108 dpi. The result is at least 1 because
// FontFor takes 0 to mean a size in plain pixels.
unsigned DpiFor(double scale) {
    return unsigned(std::max(1L, std::lround(72.0 * scale)));
}
} // namespace

// Gives the width in pixels at the scale, while TextWidth gives it in 1x units. Scale 1 goes
// through TextWidth so that both use the same cached font.
int TextWidthAt(const TFont& font, const std::string& text, double scale) {
    if (scale == 1.0) return TextWidth(font, text);
    TTF_Font* f = FontFor(font, DpiFor(scale));
    int w = 0, h = 0;
    if (!f || text.empty() || TTF_SizeUTF8(f, Cp1250ToUtf8(text).c_str(), &w, &h) != 0) return 0;
    return w;
}

// A negative maxWidth means no limit. The caller frees the surface, which is null for empty text
// or when no font can be had.
SDL_Surface* RenderTextAt(const TFont& font, const std::string& text, double scale, int maxWidth) {
    if (scale == 1.0 && maxWidth < 0) return RenderText(font, text);
    if (text.empty()) return nullptr;
    const std::string utf8 = Cp1250ToUtf8(text);
    unsigned dpi = scale == 1.0 ? 0 : DpiFor(scale);
    TTF_Font* f = FontFor(font, dpi);
    if (!f) return nullptr;
    int w = 0, h = 0;
    if (maxWidth >= 0 && TTF_SizeUTF8(f, utf8.c_str(), &w, &h) == 0 && w > maxWidth) {
        // Too wide at the scaled size (glyphs round differently at every
        // size): step the size down until the text fits.
        unsigned d = dpi ? dpi : 72;
        // The first guess is in proportion and at least one step down: at 108 dpi a text 110 wide
        // that may take 100 starts at 108 * 100 / 110, cut to 98. The loop then goes down one dpi
        // at a time.
        d = std::max(1u, std::min(d - 1, unsigned(double(d) * maxWidth / w)));
        // Each size passes through FontFor and lands in the cache. At 1 dpi the loop gives up and
        // the text is drawn even if it is still too wide.
        for (; d >= 1; --d) {
            f = FontFor(font, d);
            if (!f || TTF_SizeUTF8(f, utf8.c_str(), &w, &h) != 0) return nullptr;
            if (w <= maxWidth || d == 1) break;
        }
    }
    SDL_Color c{GetRValue(font.Color), GetGValue(font.Color), GetBValue(font.Color), 255};
    return TTF_RenderUTF8_Blended(f, utf8.c_str(), c);
}

// Rounds down for negative positions too: pixel -1 at scale 2 is in unit -1, where a plain cast
// would give 0.
int ToUnits(int p, double s) {
    return s == 1.0 ? p : int(std::floor(p / s));
}

// The caller owns the result, and `src` is neither freed nor changed in its pixels. A size of zero
// or less gives an empty surface instead of null.
SDL_Surface* StretchSmooth(SDL_Surface* src, int w, int h) {
    if (!src) return nullptr;
    SDL_Surface* out = NewSurface(w, h);
    if (!out || w <= 0 || h <= 0) return out;
    // With a key or blending on, pixels could be skipped or mixed instead of copied with their
    // alpha. The blend mode is put back at the end; the key stays off, so whoever needs it sets it
    // again before drawing.
    SDL_SetColorKey(src, SDL_FALSE, 0);
    SDL_BlendMode mode;
    SDL_GetSurfaceBlendMode(src, &mode);
    SDL_SetSurfaceBlendMode(src, SDL_BLENDMODE_NONE);
    // SDL's linear stretch wants both surfaces in the same 32-bit format. For other formats, or
    // when it fails, the plain scaled blit does the work.
    if (src->format->format != kFormat || SDL_SoftStretchLinear(src, nullptr, out, nullptr) != 0)
        SDL_BlitScaled(src, nullptr, out, nullptr);
    SDL_SetSurfaceBlendMode(src, mode);
    return out;
}

// Starts as opaque black, which is also what the blank picture of a recipe looks like. Negative
// sizes count as 0; the result is null when SDL cannot create the surface.
SDL_Surface* NewSurface(int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, std::max(w, 0), std::max(h, 0), 32, kFormat);
    if (s) {
        SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
        SDL_FillRect(s, nullptr, 0xFF000000);
    }
    return s;
}

// Alpha is set to full, so pixels filled with this colour count as opaque wherever alpha is looked
// at.
std::uint32_t MapColor(TColor c) {
    return 0xFF000000u | (Uint32(GetRValue(c)) << 16) | (Uint32(GetGValue(c)) << 8) | GetBValue(c);
}

TColor ColorOf(std::uint32_t p) {
    return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
}

// SDL clips the copy to both surfaces and writes the clipped area back into the rectangle it is
// given, which is why locals are passed.
void BlitSurface(SDL_Surface* src, const TRect* srcRect, SDL_Surface* dst, int x, int y) {
    if (!src || !dst) return;
    SDL_Rect s = srcRect ? ToSdl(*srcRect) : SDL_Rect{0, 0, src->w, src->h};
    SDL_Rect d{x, y, s.w, s.h};
    SDL_BlitSurface(src, &s, dst, &d);
}

// Equal sizes take the plain blit, which copies pixel for pixel.
void BlitScaled(SDL_Surface* src, SDL_Surface* dst, const TRect& dest) {
    if (!src || !dst || dest.Width() <= 0 || dest.Height() <= 0) return;
    SDL_Rect d = ToSdl(dest);
    if (d.w == src->w && d.h == src->h) {
        SDL_BlitSurface(src, nullptr, dst, &d);
        return;
    }
    SDL_BlitScaled(src, nullptr, dst, &d);
}

// Blends `src` over `dst` with one coverage byte per pixel: 0 leaves the target, 255 copies the
// source. Both surfaces must be in kFormat, and `src` and the mask must hold at least w x h
// entries. A negative stride means that the mask rows follow each other without padding.
void BlitMasked(SDL_Surface* src, int w, int h, SDL_Surface* dst, int x, int y,
                const std::uint8_t* mask, int maskStride) {
    if (maskStride < 0) maskStride = w;
    SDL_Rect clip;
    SDL_GetClipRect(dst, &clip);
    // Columns of the source that land inside the clip.
    const int first = std::max(0, clip.x - x), last = std::min(w, clip.x + clip.w - x);
    for (int sy = 0; sy < h; ++sy) {
        int dy = y + sy;
        if (dy < clip.y || dy >= clip.y + clip.h) continue;
        auto* in = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(src->pixels) +
                                                   sy * src->pitch);
        // x is added once here, so that sx indexes source, mask and target alike.
        auto* out =
            reinterpret_cast<Uint32*>(static_cast<Uint8*>(dst->pixels) + dy * dst->pitch) + x;
        const std::uint8_t* row = mask + size_t(sy) * maskStride;
        for (int sx = first; sx < last;) {
            const unsigned a = row[sx];
            if (a == 0) {
                ++sx;
                continue;
            }
            if (a == 255) {
                // The inside of the shape, copied a run at a time.
                int end = sx + 1;
                while (end < last && row[end] == 255)
                    ++end;
                std::memcpy(out + sx, in + sx, size_t(end - sx) * sizeof(Uint32));
                sx = end;
                continue;
            }
            // An edge pixel: the shape covers part of it.
            Uint32 p = in[sx], q = out[sx], mixed = 0xFF000000;
            for (int shift : {0, 8, 16}) {
                // Adding 127 before the division rounds to the nearest value: 200 over 100 at
                // coverage 128 gives (25600 + 12700 + 127) / 255 = 150.
                const unsigned cp = (p >> shift) & 0xFF, cq = (q >> shift) & 0xFF;
                mixed |= ((cp * a + cq * (255 - a) + 127) / 255) << shift;
            }
            out[sx] = mixed;
            ++sx;
        }
    }
}

// A path that exists as written is taken at once. One with backslashes, or in the wrong case, goes
// through the case-insensitive search, which starts at the root for an absolute path and otherwise
// at the relative path's own start.
std::string ResolvePath(const std::string& path) {
    std::error_code ec;
    if (path.find('\\') == std::string::npos && std::filesystem::exists(path, ec)) return path;
    if (!path.empty() && path.front() == '/') return ResolveCaseInsensitive("/", path.substr(1));
    return ResolveCaseInsensitive("", path);
}

// A directory does not count, since only a regular file passes.
bool PathExists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(ResolvePath(path), ec);
}

// Loads and decodes the whole picture to find out, so it costs as much as a real load.
bool PictureLoads(const std::string& path) {
    try {
        TPicture picture;
        picture.LoadFromFile(path);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

namespace {
PictureProvider& Provider() {
    static PictureProvider provider;
    return provider;
}
} // namespace

void SetPictureProvider(PictureProvider provider) {
    Provider() = std::move(provider);
}

// The reference is to the one shared provider, so it follows later calls of SetPictureProvider.
// The provider may be unset and has to be tested before it is called.
const PictureProvider& GetPictureProvider() {
    return Provider();
}

// Does not return. The loaders rely on that and use their pointers right after the check that
// leads here.
void ThrowFileOpenError(const std::string& path) {
    throw EFOpenError(path);
}

} // namespace tk

// ---- Pictures at the scale -------------------------------------------------

struct TBitmap::Recipe {
    // The file the picture was loaded from; empty for a blank picture of
    // w x h (black, as SetSize makes it).
    std::string path;
    // In 1x units; Replay works out the pixel size from them.
    int w = 0, h = 0;
    // Applied in order on top of the file or blank picture. A bitmap source is held here as a
    // recipe of its own, not as a pointer to the bitmap.
    std::vector<TCanvasOp> ops;
    // A picture that cannot be drawn again: its 1x pixels, stretched.
    bool stretchOnly = false;
    // Null in a stretch-only recipe means that no copy was taken yet and the bitmap's live surface
    // is the source. Snapshot fills it in.
    std::shared_ptr<SDL_Surface> pixels;
};

namespace tk {
namespace {

double& ScaleNow() {
    static double scale = 1.0;
    return scale;
}

// Bitmaps that keep a companion, for the memory budget.
std::vector<const TBitmap*>& Companions() {
    // Never destroyed: forms that outlive the statics at the program's exit
    // still take their pictures off it.
    static auto* list = new std::vector<const TBitmap*>;
    return *list;
}
// Starts at 16 MB; SetDesktopScale raises it for large desktops.
std::size_t& CompanionBudget() {
    static std::size_t bytes = 16u << 20;
    return bytes;
}
// A counter, not a time: SurfaceAt takes the next number at each use, and the lowest number marks
// the companion to drop first.
std::uint64_t& UseClock() {
    static std::uint64_t tick = 0;
    return tick;
}

std::shared_ptr<SDL_Surface> Shared(SDL_Surface* s) {
    return std::shared_ptr<SDL_Surface>(s, [](SDL_Surface* p) {
        if (p) SDL_FreeSurface(p);
    });
}

// The surface is a plain pointer that the receiver of a Made must keep or free. A null surface
// means that nothing could be made.
struct Made {
    SDL_Surface* surface = nullptr;
    bool stretched = false; // the 1x picture stretched, not drawn at the scale
    bool alpha = false;     // pixels with coverage below full
};

// The provider's pixels (premultiplied) as a surface of straight alpha.
Made FromProvider(const ScaledPicture& pic, int w, int h) {
    // Each failure below returns this with a null surface, which makes Replay fall back to the 1x
    // file.
    Made m;
    if (!pic.LargerFile.empty()) {
        auto bytes = os::ReadWholeFile(ResolvePath(pic.LargerFile));
        JpegPixels px;
        if (!bytes || !DecodeJpeg(reinterpret_cast<const unsigned char*>(bytes->data()),
                                  bytes->size(), kMaxPictureSide, px))
            return m;
        // This surface borrows the pixels of `px` without copying them. It has to be freed before
        // `px` goes out of scope, after StretchSmooth has made its own copy.
        SDL_Surface* big = SDL_CreateRGBSurfaceWithFormatFrom(px.Argb.data(), px.Width, px.Height,
                                                              32, px.Width * 4, kFormat);
        if (!big) return m;
        m.surface = StretchSmooth(big, w, h);
        SDL_FreeSurface(big);
        return m;
    }
    // The loop reads Width x Height entries, so a pixel list of any other length is refused along
    // with sizes out of range.
    if (pic.Width <= 0 || pic.Height <= 0 || pic.Width > kMaxPictureSide ||
        pic.Height > kMaxPictureSide || pic.Pixels.size() != size_t(pic.Width) * pic.Height)
        return m;
    SDL_Surface* s = NewSurface(pic.Width, pic.Height);
    if (!s) return m;
    for (int y = 0; y < pic.Height; ++y) {
        auto* out = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
        const std::uint32_t* in = pic.Pixels.data() + size_t(y) * pic.Width;
        for (int x = 0; x < pic.Width; ++x) {
            const Uint32 p = in[x], a = p >> 24;
            if (a == 255) {
                out[x] = p;
                continue;
            }
            m.alpha = true;
            Uint32 q = a << 24;
            // Undoes the premultiplication, rounded: a channel of 64 at alpha 128 becomes (64 *
            // 255 + 64) / 128 = 128. The cap at 255 covers a channel larger than its alpha. Alpha
            // 0 leaves the pixel at 0 and avoids a division by zero.
            if (a)
                for (int shift : {0, 8, 16})
                    q |= std::min<Uint32>(255, (((p >> shift) & 0xFF) * 255 + a / 2) / a) << shift;
            out[x] = q;
        }
    }
    if (pic.Width != w || pic.Height != h) {
        m.surface = StretchSmooth(s, w, h);
        SDL_FreeSurface(s);
    } else {
        m.surface = s;
    }
    return m;
}

// The 1x picture of a file, as LoadFromFile reads it.
SDL_Surface* LoadPlain(const std::string& path) {
    try {
        TPicture pic;
        pic.LoadFromFile(path);
        TBitmap* b = pic.Bitmap();
        // The surface belongs to the local picture and goes with it, so a duplicate is handed out
        // for the caller to free.
        SDL_Surface* s = b->Surface();
        return s ? SDL_DuplicateSurface(s) : nullptr;
    } catch (const std::exception&) {
        return nullptr;
    }
}

Made Replay(const TBitmap::Recipe& r, double scale);

// The temporary canvas has no owner, and Apply neither records nor reports, so a replay does not
// change any recipe or version.
void ApplyAll(SDL_Surface* surface, double scale, const std::vector<TCanvasOp>& ops) {
    TCanvas c;
    c.Target(surface);
    c.SetScale(scale);
    for (const auto& op : ops)
        c.Apply(op);
}

// Ops that hold a recipe as their source come back here through DoBlit, so pictures made of
// pictures are replayed level by level. The caller owns the surface in the result.
Made Replay(const TBitmap::Recipe& r, double scale) {
    const int w = ToPixels(r.w, scale), h = ToPixels(r.h, scale);
    Made m;
    if (r.stretchOnly) {
        m.surface = StretchSmooth(r.pixels.get(), w, h);
        m.stretched = true;
        return m;
    }
    if (!r.path.empty()) {
        ScaledPicture pic;
        // A provider that declines, or whose data cannot be used, leaves the surface null, and the
        // block below stretches the 1x file instead.
        if (const auto& provider = GetPictureProvider(); provider && provider(r.path, scale, pic))
            m = FromProvider(pic, w, h);
        if (!m.surface) {
            SDL_Surface* plain = LoadPlain(r.path);
            // When the file no longer loads, a black picture of the right size takes its place, so
            // the ops still have something to draw on.
            m.surface = plain ? StretchSmooth(plain, w, h) : NewSurface(w, h);
            m.stretched = true;
            if (plain) SDL_FreeSurface(plain);
        }
    } else {
        m.surface = NewSurface(w, h);
    }
    // Once ops are drawn on top, the picture no longer equals the stretched 1x pixels. Clearing
    // the flag makes SurfaceAt use a plain colour key; StretchKeyed would start again from the 1x
    // pixels and lose what was drawn at the scale.
    if (m.surface && !r.ops.empty()) {
        ApplyAll(m.surface, scale, r.ops);
        m.stretched = false;
    }
    return m;
}

// The 1x picture stretched with its see-through colour made transparent, so
// that the edges of the shape blend instead of showing a fringe of that colour.
SDL_Surface* StretchKeyed(SDL_Surface* src, TColor key, int w, int h) {
    // The work is done in premultiplied form: key pixels become 0 and all others opaque. Halfway
    // between opaque red and 0 the stretch gives about 0x80800000, and dividing by alpha restores
    // full red at half coverage.
    SDL_Surface* pre = NewSurface(src->w, src->h);
    if (!pre) return nullptr;
    // Alpha is left out of the comparison, so only the colour decides whether a pixel is
    // see-through.
    const Uint32 k = MapColor(key) & 0xFFFFFF;
    for (int y = 0; y < src->h; ++y) {
        auto* in = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(src->pixels) +
                                                   y * src->pitch);
        auto* out = reinterpret_cast<Uint32*>(static_cast<Uint8*>(pre->pixels) + y * pre->pitch);
        for (int x = 0; x < src->w; ++x)
            out[x] = (in[x] & 0xFFFFFF) == k ? 0 : (in[x] | 0xFF000000u);
    }
    SDL_Surface* big = StretchSmooth(pre, w, h);
    SDL_FreeSurface(pre);
    if (!big) return nullptr;
    for (int y = 0; y < big->h; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(big->pixels) + y * big->pitch);
        for (int x = 0; x < big->w; ++x) {
            const Uint32 p = row[x], a = p >> 24;
            // These two need no conversion, and skipping 0 also avoids dividing by it.
            if (a == 255 || a == 0) continue;
            Uint32 q = a << 24;
            for (int shift : {0, 8, 16})
                q |= std::min<Uint32>(255, (((p >> shift) & 0xFF) * 255 + a / 2) / a) << shift;
            row[x] = q;
        }
    }
    // The alpha made here takes effect only with blending on.
    SDL_SetSurfaceBlendMode(big, SDL_BLENDMODE_BLEND);
    return big;
}

// Drops the least recently drawn companions until those left and `incoming`
// bytes about to be made fit the budget.
void KeepWithinBudget(const TBitmap* keep, std::size_t incoming = 0) {
    // `keep` is never dropped, even when it alone exceeds the budget. `incoming` makes room for a
    // picture that is not on the list yet.
    auto& list = Companions();
    std::size_t total = incoming;
    for (const TBitmap* b : list)
        total += b->ScaledBytes();
    while (total > CompanionBudget()) {
        // The least recently drawn goes; it is made again when next drawn.
        const TBitmap* oldest = nullptr;
        for (const TBitmap* b : list)
            if (b != keep && (!oldest || b->ScaledUse() < oldest->ScaledUse())) oldest = b;
        // Nothing is left to drop but `keep`, so the total may stay above the budget.
        if (!oldest) return;
        // Has to come before DropScaled, after which ScaledBytes gives 0.
        total -= oldest->ScaledBytes();
        oldest->DropScaled();
    }
}

} // namespace

// Counts changes over all bitmaps and never goes back, so a caller can compare two readings to see
// whether any picture changed.
std::uint64_t& ChangeCount() {
    static std::uint64_t n = 0;
    return n;
}

std::uint64_t PictureChanges() {
    return ChangeCount();
}

double DesktopScale() {
    return ScaleNow();
}

// Drops every companion, since none fits the new scale. The loop runs over a copy of the list
// because DropScaled takes entries out of the list itself.
void SetDesktopScale(double scale) {
    if (scale == ScaleNow()) return;
    ScaleNow() = scale;
    // Room for the pictures of a screen at this size: a picture the
    // size of the desktop is 6 MB at 1920 x 1080 and 25 MB at 3840 x 2160.
    const std::size_t desktop = std::size_t(ToPixels(640, scale)) * ToPixels(480, scale) * 4;
    // Two desktops' worth, but no less than 16 MB. At scale 2.25 two pictures of 1440 x 1080 take
    // about 12.4 MB, so the minimum holds; at 4.5 two of 2880 x 2160 take about 50 MB.
    CompanionBudget() = std::max<std::size_t>(16u << 20, 2 * desktop);
    // Companions at the old scale are of no more use.
    for (const TBitmap* b : std::vector<const TBitmap*>(Companions()))
        b->DropScaled();
}

std::size_t ScaledPictureBytes() {
    std::size_t total = 0;
    for (const TBitmap* b : Companions())
        total += b->ScaledBytes();
    return total;
}

} // namespace tk

// ---- TCanvas --------------------------------------------------------------

void TCanvas::Target(SDL_Surface* surface, int originX, int originY) {
    Target(surface, originX, originY, surface ? TRect{0, 0, surface->w, surface->h} : TRect{});
    // Set after the call, because the other overload clears it.
    wholeClip_ = true;
}

// The clip is in units of the surface: it is scaled and shifted like everything else, but the
// origin does not move it.
void TCanvas::Target(SDL_Surface* surface, int originX, int originY, const TRect& clip) {
    surface_ = surface;
    ox_ = originX;
    oy_ = originY;
    clip_ = clip;
    wholeClip_ = false;
}

TRect TCanvas::Clip() const {
    // Counts a unit that is only partly on the surface. With 1000 pixels at scale 1.5 the last
    // pixel, 999, lies in unit 666, so the clip ends at 667.
    if (wholeClip_ && surface_ && scale_ != 1.0)
        return {0, 0, tk::ToUnits(surface_->w - 1, scale_) + 1,
                tk::ToUnits(surface_->h - 1, scale_) + 1};
    return clip_;
}

// The shift is in pixels and is added after scaling; the origin is in units and is added before.
void TCanvas::SetScale(double scale, int shiftX, int shiftY) {
    scale_ = scale;
    sx_ = shiftX;
    sy_ = shiftY;
}

// Copies where and how to draw but not the owner, font or brush, so drawing here is not recorded
// by the other canvas's bitmap.
void TCanvas::TargetLike(const TCanvas& o) {
    surface_ = o.surface_;
    ox_ = o.ox_;
    oy_ = o.oy_;
    clip_ = o.clip_;
    wholeClip_ = o.wholeClip_;
    scale_ = o.scale_;
    sx_ = o.sx_;
    sy_ = o.sy_;
}

int TCanvas::PixelX(int x) const {
    return tk::ToPixels(x + ox_, scale_) + sx_;
}
int TCanvas::PixelY(int y) const {
    return tk::ToPixels(y + oy_, scale_) + sy_;
}
// Edges are converted, not widths. Two rectangles that share an edge in units therefore share it
// in pixels, without gap or overlap, though equal widths may come out a pixel apart.
TRect TCanvas::PixelRect(const TRect& r) const {
    return {PixelX(r.Left), PixelY(r.Top), PixelX(r.Right), PixelY(r.Bottom)};
}
TRect TCanvas::PixelClip() const {
    if (wholeClip_ && surface_) return {0, 0, surface_->w, surface_->h};
    TRect c{tk::ToPixels(clip_.Left, scale_) + sx_, tk::ToPixels(clip_.Top, scale_) + sy_,
            tk::ToPixels(clip_.Right, scale_) + sx_, tk::ToPixels(clip_.Bottom, scale_) + sy_};
    // Cutting the clip to the surface lets DoFill and Pixel rely on it alone to stay within the
    // pixels.
    if (surface_) {
        TRect all{0, 0, surface_->w, surface_->h}, out;
        return tk::IntersectRect(c, all, out) ? out : TRect{};
    }
    return c;
}

TColor TCanvas::Pixel(int x, int y) const {
    int px = PixelX(x), py = PixelY(y);
    if (!surface_ || !PixelClip().Contains(px, py) || px >= surface_->w || py >= surface_->h)
        return clNone;
    auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface_->pixels) +
                                                py * surface_->pitch);
    return tk::ColorOf(row[px]);
}

// At 1x the pixel is written directly and no op is made. At any other scale one unit is filled as
// a block, through the same path as other fills.
void TCanvas::SetPixel(int x, int y, TColor c) {
    if (!surface_) return;
    if (scale_ != 1.0) {
        DoFill({x, y, x + 1, y + 1}, c);
        Changed();
        return;
    }
    int px = x + ox_ + sx_, py = y + oy_ + sy_;
    // The clip is in units without the shift, so the shift is taken off for that test, while the
    // bounds are tested in real pixels.
    if (!clip_.Contains(px - sx_, py - sy_) || px < 0 || py < 0 || px >= surface_->w ||
        py >= surface_->h)
        return;
    auto* row =
        reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface_->pixels) + py * surface_->pitch);
    row[px] = tk::MapColor(c);
    // The recipe cannot reproduce this write, so the owner falls back to stretching its 1x pixels.
    if (owner_) owner_->Unrecorded();
    Changed();
}

namespace {

// Replaces the surface's clip for the length of a scope and puts the old one back at its end. The
// new rectangle does not narrow the old clip but takes its place.
struct ClipScope {
    ClipScope(SDL_Surface* s, const TRect& r) : surface(s) {
        SDL_GetClipRect(s, &saved);
        SDL_Rect c{r.Left, r.Top, r.Width(), r.Height()};
        SDL_SetClipRect(s, &c);
    }
    ~ClipScope() { SDL_SetClipRect(surface, &saved); }
    SDL_Surface* surface;
    SDL_Rect saved;
};

// Colour key on when the picture is drawn transparently.
void PrepareSource(SDL_Surface* s, bool transparent, TColor key) {
    if (transparent)
        SDL_SetColorKey(s, SDL_TRUE, tk::MapColor(key));
    else
        SDL_SetColorKey(s, SDL_FALSE, 0);
}

} // namespace

// The order matters. Recorded compares the companion with the version from before this change, and
// Changed then moves that version on for a bitmap's canvas.
void TCanvas::Perform(const TCanvasOp& op) {
    if (!surface_) return;
    Apply(op);
    if (owner_) owner_->Recorded(op);
    Changed();
}

// Draws without recording or reporting. Perform, the replay of a recipe and the update of a
// companion all share it, which keeps their results alike.
void TCanvas::Apply(const TCanvasOp& op) {
    switch (op.kind) {
    case TCanvasOp::Fill:
        if (op.brush.Style == TBrushStyle::bsSolid) DoFill(op.dest, op.brush.Color);
        break;
    case TCanvasOp::Frame: {
        // The four lines are one unit thick and lie inside the rectangle, so they grow with the
        // scale.
        const TRect& r = op.dest;
        DoFill({r.Left, r.Top, r.Right, r.Top + 1}, op.color);
        DoFill({r.Left, r.Bottom - 1, r.Right, r.Bottom}, op.color);
        DoFill({r.Left, r.Top, r.Left + 1, r.Bottom}, op.color);
        DoFill({r.Right - 1, r.Top, r.Right, r.Bottom}, op.color);
        break;
    }
    case TCanvasOp::Point:
        DoFill({op.dest.Left, op.dest.Top, op.dest.Left + 1, op.dest.Top + 1}, op.color);
        break;
    case TCanvasOp::Blit:
        DoBlit(op);
        break;
    case TCanvasOp::Text:
        DoText(op.dest.Left, op.dest.Top, op.font, op.brush, op.text);
        break;
    }
}

// Clips by its own arithmetic and does not depend on a ClipScope being active. An empty or fully
// clipped rectangle draws nothing.
void TCanvas::DoFill(const TRect& r, TColor c) {
    if (!surface_) return;
    TRect part;
    if (!tk::IntersectRect(PixelRect(r), PixelClip(), part)) return;
    SDL_Rect sr{part.Left, part.Top, part.Width(), part.Height()};
    SDL_FillRect(surface_, &sr, tk::MapColor(c));
}

// Finds the source surface in one of four ways, brings the source rectangle into that surface's
// pixels, then copies or stretches it. Only a surface made here by a replay is freed; the others
// stay with their bitmap or canvas.
void TCanvas::DoBlit(const TCanvasOp& op) {
    if (!surface_) return;
    // The source's pixels at this canvas's scale, and where its part lies.
    SDL_Surface* from = nullptr;
    SDL_Surface* owned = nullptr;
    TRect s = op.source;
    // In effect no limit; only a canvas as source narrows it, to that canvas's clip.
    TRect limit{0, 0, INT32_MAX / 2, INT32_MAX / 2};
    bool keyed = false;
    if (op.srcCanvas) {
        const TCanvas* sc = op.srcCanvas;
        // The pixels of another canvas are taken as they are, so both must be at one scale;
        // otherwise nothing is drawn.
        if (!sc->surface_ || sc->scale_ != scale_) return;
        from = sc->surface_;
        // Earlier draws may have left a key or blending on this surface.
        SDL_SetColorKey(from, SDL_FALSE, 0);
        SDL_SetSurfaceBlendMode(from, SDL_BLENDMODE_NONE);
        s = sc->PixelRect(op.source);
        if (!tk::IntersectRect(s, sc->PixelClip(), limit)) return;
    } else if (op.src && scale_ == 1.0) {
        from = op.src->Surface();
        if (!from) return;
        PrepareSource(from, op.srcTransparent, op.srcKey);
        SDL_SetSurfaceBlendMode(from, SDL_BLENDMODE_NONE);
        keyed = op.srcTransparent;
    } else if (op.src) {
        // SurfaceAt has already set the key or blending to suit, and the surface remains the
        // bitmap's.
        from = op.src->SurfaceAt(scale_, op.srcTransparent);
        if (!from) return;
        s = {tk::ToPixels(s.Left, scale_), tk::ToPixels(s.Top, scale_),
             tk::ToPixels(s.Right, scale_), tk::ToPixels(s.Bottom, scale_)};
    } else if (op.srcRecipe) {
        auto made = tk::Replay(*op.srcRecipe, scale_);
        owned = from = made.surface;
        if (!from) return;
        // Real alpha takes the place of the colour key; the key is set only when the replayed
        // picture has no alpha.
        if (made.alpha) SDL_SetSurfaceBlendMode(from, SDL_BLENDMODE_BLEND);
        if (op.srcTransparent && !made.alpha) PrepareSource(from, true, op.srcKey);
        if (scale_ != 1.0)
            s = {tk::ToPixels(s.Left, scale_), tk::ToPixels(s.Top, scale_),
                 tk::ToPixels(s.Right, scale_), tk::ToPixels(s.Bottom, scale_)};
    } else {
        return;
    }
    (void)keyed;
    TRect d = PixelRect(op.dest);
    {
        ClipScope clip(surface_, PixelClip());
        if (d.Width() == s.Width() && d.Height() == s.Height()) {
            // Only the part of the source that lies within it.
            TRect part;
            // A part cut off at the left or top moves the target by the same amount: with s.Left
            // 10 and part.Left 12 the copy starts 2 pixels to the right of d.Left.
            TRect whole{0, 0, from->w, from->h}, within;
            if (tk::IntersectRect(s, whole, within) && tk::IntersectRect(within, limit, part))
                tk::BlitSurface(from, &part, surface_, d.Left + (part.Left - s.Left),
                                d.Top + (part.Top - s.Top));
        } else if (d.Width() > 0 && d.Height() > 0 && s.Width() > 0 && s.Height() > 0) {
            // Reached by real stretching, and also when rounding at a fractional scale leaves the
            // two sizes a pixel apart.
            SDL_Rect sr{s.Left, s.Top, s.Width(), s.Height()};
            SDL_Rect dr{d.Left, d.Top, d.Width(), d.Height()};
            SDL_BlitScaled(from, &sr, surface_, &dr);
        }
    }
    if (owned) SDL_FreeSurface(owned);
}

void TCanvas::DoText(int x, int y, const TFont& font, const TBrush& brush,
                     const std::string& text) {
    if (!surface_) return;
    SDL_Surface* t = nullptr;
    int w1 = 0, h1 = 0;
    if (scale_ == 1.0) {
        t = tk::RenderText(font, text);
        if (!t) return;
        w1 = t->w;
        h1 = t->h;
    } else {
        // Measured in units as at 1x, drawn at the scale within that width.
        w1 = tk::TextWidth(font, text);
        h1 = tk::TextHeight(font);
        t = tk::RenderTextAt(font, text, scale_, PixelX(x + w1) - PixelX(x));
        if (!t) return;
    }
    // The background goes down before the glyphs and covers the 1x box, not the width of the
    // scaled glyphs.
    if (brush.Style == TBrushStyle::bsSolid) DoFill(Bounds(x, y, w1, h1), brush.Color);
    ClipScope clip(surface_, PixelClip());
    // The glyph surface carries its smooth edges as alpha, which needs blending to show.
    SDL_SetSurfaceBlendMode(t, SDL_BLENDMODE_BLEND);
    tk::BlitSurface(t, nullptr, surface_, PixelX(x), PixelY(y));
    SDL_FreeSurface(t);
}

void TCanvas::Draw(int x, int y, const TBitmap* bmp) {
    if (!surface_ || !bmp || bmp->Empty()) return;
    TCanvasOp op;
    op.kind = TCanvasOp::Blit;
    op.dest = Bounds(x, y, bmp->Width(), bmp->Height());
    op.source = {0, 0, bmp->Width(), bmp->Height()};
    op.src = bmp;
    op.srcTransparent = bmp->Transparent;
    // The key is read now and stored in the op, so a later change of the bitmap's transparent
    // colour does not alter what was recorded.
    op.srcKey = bmp->Transparent ? bmp->TransparentColor() : clNone;
    Perform(op);
}

void TCanvas::StretchDraw(const TRect& dest, const TBitmap* bmp) {
    if (!surface_ || !bmp || bmp->Empty()) return;
    if (dest.Width() <= 0 || dest.Height() <= 0) return;
    TCanvasOp op;
    op.kind = TCanvasOp::Blit;
    op.dest = dest;
    op.source = {0, 0, bmp->Width(), bmp->Height()};
    op.src = bmp;
    op.srcTransparent = bmp->Transparent;
    op.srcKey = bmp->Transparent ? bmp->TransparentColor() : clNone;
    Perform(op);
}

void TCanvas::CopyRect(const TRect& dest, const TCanvas* src, const TRect& source) {
    if (!surface_ || !src || !src->surface_) return;
    TCanvasOp op;
    op.kind = TCanvasOp::Blit;
    // The bitmap itself becomes the source instead of its canvas. The copy can then be recorded,
    // and at another scale it uses the bitmap's picture at that scale.
    if (src->owner_ && src->scale_ == 1.0 && src->ox_ == 0 && src->oy_ == 0) {
        // From a bitmap: the part that lies within it.
        TRect allowed;
        if (!tk::IntersectRect(source, src->clip_, allowed)) return;
        op.src = src->owner_;
    } else if (scale_ == 1.0 && src->scale_ == 1.0) {
        // The source canvas's clip does not include its origin, so the rectangle is moved by the
        // origin before the test.
        TRect s{source.Left + src->ox_, source.Top + src->oy_, source.Right + src->ox_,
                source.Bottom + src->oy_};
        TRect allowed;
        if (!tk::IntersectRect(s, src->clip_, allowed)) return;
        op.srcCanvas = src;
    } else {
        op.srcCanvas = src;
    }
    op.dest = dest;
    op.source = source;
    Perform(op);
}

void TCanvas::FillRect(const TRect& r) {
    if (!surface_ || Brush.Style == TBrushStyle::bsClear) return;
    TCanvasOp op;
    op.kind = TCanvasOp::Fill;
    op.dest = r;
    op.brush = Brush;
    TRect part;
    // Leaves before Perform when nothing would show, so an invisible fill is neither recorded nor
    // counted as a change.
    if (!tk::IntersectRect(PixelRect(r), PixelClip(), part)) return;
    Perform(op);
}

void TCanvas::FrameRect(const TRect& r, TColor c) {
    if (!surface_) return;
    TCanvasOp op;
    op.kind = TCanvasOp::Frame;
    op.dest = r;
    op.color = c;
    Perform(op);
}

void TCanvas::TextOut(int x, int y, const std::string& text) {
    if (!surface_ || text.empty()) return;
    TCanvasOp op;
    op.kind = TCanvasOp::Text;
    // Only the position is used; DoText measures the text itself.
    op.dest = {x, y, x, y};
    op.font = Font;
    op.brush = Brush;
    op.text = text;
    Perform(op);
}

// Measures at 1x whatever the canvas's scale, so layouts come out the same on every desktop.
int TCanvas::TextWidth(const std::string& text) const {
    return tk::TextWidth(Font, text);
}
int TCanvas::TextHeight(const std::string&) const {
    return tk::TextHeight(Font);
}

// ---- TBitmap --------------------------------------------------------------

TBitmap::TBitmap() = default;

// The bitmap's own version outdates its companion; the shared count tells everyone else that some
// picture changed.
void TBitmap::Touch() {
    ++version_;
    ++tk::ChangeCount();
}
TBitmap::~TBitmap() {
    // Also takes this bitmap off the shared list, which would otherwise keep a pointer to a
    // destroyed object.
    DropScaled();
    if (surface_) SDL_FreeSurface(surface_);
}

int TBitmap::Width() const {
    return surface_ ? surface_->w : 0;
}
int TBitmap::Height() const {
    return surface_ ? surface_->h : 0;
}
bool TBitmap::Empty() const {
    return !surface_ || surface_->w == 0 || surface_->h == 0;
}

// Takes ownership of `s`, which may be null for an empty bitmap. The recipe is cleared here, so
// callers that know how the picture was made call SetRecipe afterwards.
void TBitmap::Adopt(SDL_Surface* s) {
    if (surface_) SDL_FreeSurface(surface_);
    surface_ = s;
    if (canvas_) canvas_->Target(surface_);
    // Pixels from elsewhere: drawn at another scale by stretching them.
    SetRecipe(nullptr);
    Touch();
}

void TBitmap::SetRecipe(std::shared_ptr<Recipe> r) {
    recipe_ = std::move(r);
    DropScaled();
}

// Gives a recipe that may be edited. Snapshots share the recipe with other bitmaps and with
// recorded ops, so a shared one is copied first; editing it in place would change those pictures
// too.
TBitmap::Recipe& TBitmap::OwnRecipe() {
    if (!recipe_) {
        recipe_ = std::make_shared<Recipe>();
        recipe_->w = Width();
        recipe_->h = Height();
        recipe_->stretchOnly = true;
    } else if (recipe_.use_count() > 1) {
        recipe_ = std::make_shared<Recipe>(*recipe_);
    }
    return *recipe_;
}

// Gives the picture as it is now in a form that later drawing leaves alone, because OwnRecipe
// copies and Unrecorded replaces a shared recipe. Pixels are duplicated only when there is nothing
// to replay, and the result is kept so that the next snapshot can reuse it.
std::shared_ptr<const TBitmap::Recipe> TBitmap::Snapshot() const {
    auto* self = const_cast<TBitmap*>(this);
    if (!recipe_ || (recipe_->stretchOnly && !recipe_->pixels)) {
        auto r = std::make_shared<Recipe>();
        r->w = Width();
        r->h = Height();
        r->stretchOnly = true;
        if (surface_) {
            SDL_SetColorKey(surface_, SDL_FALSE, 0);
            r->pixels = tk::Shared(SDL_DuplicateSurface(surface_));
        }
        self->recipe_ = r;
    }
    return recipe_;
}

// Gives up on the recipe; from now on the live 1x pixels are stretched. Others who share the old
// recipe keep it, since a new one is made. The short way out makes repeated SetPixel calls cheap.
void TBitmap::Unrecorded() {
    if (recipe_ && recipe_->stretchOnly && !recipe_->pixels && recipe_.use_count() == 1) {
        DropScaled();
        return;
    }
    auto r = std::make_shared<Recipe>();
    r->w = Width();
    r->h = Height();
    r->stretchOnly = true;
    SetRecipe(std::move(r));
}

namespace {
bool Opaque(const TCanvasOp& op) {
    return (op.kind == TCanvasOp::Fill && op.brush.Style == TBrushStyle::bsSolid) ||
           (op.kind == TCanvasOp::Blit && !op.srcTransparent);
}
bool Inside(const TRect& a, const TRect& b) {
    return a.Left >= b.Left && a.Top >= b.Top && a.Right <= b.Right && a.Bottom <= b.Bottom;
}
// Bounds the memory and replay time of one recipe. The op after the 4096th turns the picture into
// a stretched one.
constexpr size_t kMaxRecordedOps = 4096;
} // namespace

void TBitmap::Recorded(const TCanvasOp& done) {
    // The source's companion first: making it may make room by dropping ours.
    if (done.src && hi_) done.src->SurfaceAt(hiScale_, done.srcTransparent);
    // True if the companion matched the picture before this operation, as the version has not been
    // moved on yet.
    const bool follows = hi_ && hiVersion_ == version_;
    if (recipe_ && recipe_->stretchOnly) {
        // Nothing to draw again: the 1x pixels are stretched when needed.
        if (recipe_->pixels || recipe_.use_count() > 1) Unrecorded();
        DropScaled();
        return;
    }
    // `done` keeps the live source, which the companion's update below draws from; the copy is
    // changed into a form that can be stored.
    TCanvasOp op = done;
    if (op.srcCanvas) {
        // Pixels of the desktop cannot be drawn again.
        Unrecorded();
        return;
    }
    if (op.src) {
        // The source bitmap may be redrawn or destroyed later, so the op keeps its snapshot
        // instead of a pointer.
        op.srcRecipe = op.src->Snapshot();
        op.src = nullptr;
    }
    if (follows) {
        // The companion follows the 1x picture: the same operation at its scale.
        TCanvas c;
        c.Target(hi_);
        c.SetScale(hiScale_);
        c.Apply(done);
        // With version_ at 7 this stores 8, and Touch brings version_ to 8 when Perform reports
        // the change.
        hiVersion_ = version_ + 1; // the change about to be counted
    } else {
        DropScaled();
    }
    Recipe& r = OwnRecipe();
    const TRect whole{0, 0, Width(), Height()};
    if (Opaque(op)) {
        // What the new operation covers needs no drawing again.
        TRect covered;
        if (tk::IntersectRect(op.dest, whole, covered)) {
            // A fill over the whole picture hides everything before it, so the file need not be
            // loaded either and the recipe becomes a blank picture with this one op.
            if (Inside(whole, op.dest) && op.kind == TCanvasOp::Fill) {
                r.path.clear();
                r.ops.clear();
            }
            std::erase_if(r.ops, [&](const TCanvasOp& o) {
                TRect part;
                return !tk::IntersectRect(o.dest, whole, part) || Inside(part, covered);
            });
        }
    }
    r.ops.push_back(std::move(op));
    if (r.ops.size() > kMaxRecordedOps) Unrecorded();
}

// True without a recipe, or when the recipe is just a file or a blank picture; false once it holds
// ops or is stretch-only.
bool TBitmap::DrawnAgainCheaply() const {
    return !recipe_ || (recipe_->ops.empty() && !recipe_->stretchOnly);
}

std::size_t TBitmap::ScaledBytes() const {
    return hi_ ? size_t(hi_->pitch) * hi_->h : 0;
}

// Changes the shared list, so code that loops over Companions must not call this and go on with
// the same iterator.
void TBitmap::DropScaled() const {
    if (!hi_) return;
    SDL_FreeSurface(hi_);
    hi_ = nullptr;
    hiScale_ = 0;
    auto& list = tk::Companions();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

// The surface stays the bitmap's: callers must not free it or hold it past the next change, since
// the budget or a new scale may drop it. Null for an empty bitmap or when nothing could be made.
SDL_Surface* TBitmap::SurfaceAt(double scale, bool transparent) const {
    if (Empty()) return nullptr;
    if (scale == 1.0) {
        PrepareSource(surface_, transparent, TransparentColor());
        return surface_;
    }
    const TColor key = transparent ? TransparentColor() : clNone;
    // Stamped before the check, so that reusing the companion counts as a use too.
    hiUsed_ = ++tk::UseClock();
    // The key belongs to the match because transparency is worked into the companion. A bitmap has
    // one companion, so requests with different keys replace each other's.
    if (hi_ && hiScale_ == scale && hiVersion_ == version_ && hiKey_ == key) return hi_;
    DropScaled();
    const int w = tk::ToPixels(Width(), scale), h = tk::ToPixels(Height(), scale);
    // Room first, so the memory never holds more than the budget and one picture.
    tk::KeepWithinBudget(this, std::size_t(w) * h * 4);
    tk::Made m;
    // A stretch-only recipe without pixels has nothing to replay; the live surface below is its
    // source.
    if (recipe_ && !(recipe_->stretchOnly && !recipe_->pixels)) {
        m = tk::Replay(*recipe_, scale);
    } else {
        m.surface = tk::StretchSmooth(surface_, w, h);
        m.stretched = true;
    }
    if (!m.surface) return nullptr;
    if (transparent && !m.alpha) {
        // Stretching mixes the key colour into its neighbours, and those mixed pixels no longer
        // equal the key. StretchKeyed therefore starts again from the 1x pixels. A picture drawn
        // at the scale gets the plain key.
        if (m.stretched) {
            SDL_Surface* src = surface_;
            SDL_Surface* keyed = tk::StretchKeyed(src, key, m.surface->w, m.surface->h);
            if (keyed) {
                SDL_FreeSurface(m.surface);
                m.surface = keyed;
                m.alpha = true;
            }
        }
        if (!m.alpha) PrepareSource(m.surface, true, key);
    }
    SDL_SetSurfaceBlendMode(m.surface, m.alpha ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    hi_ = m.surface;
    hiScale_ = scale;
    hiVersion_ = version_;
    hiKey_ = key;
    // DropScaled above has removed any earlier entry, so a bitmap is on the list at most once.
    tk::Companions().push_back(this);
    // Counts again with the real size of the surface, whose rows may be longer than the estimate.
    tk::KeepWithinBudget(this);
    return hi_;
}

// Keeps the old picture in the top-left corner and leaves new area black. Sizes are clamped to
// 0..kMaxPictureSide.
void TBitmap::SetSize(int w, int h) {
    if (w == Width() && h == Height()) return;
    SDL_Surface* s = tk::NewSurface(std::clamp(w, 0, tk::kMaxPictureSide),
                                    std::clamp(h, 0, tk::kMaxPictureSide));
    auto r = std::make_shared<Recipe>();
    r->w = s ? s->w : 0;
    r->h = s ? s->h : 0;
    if (s && surface_) {
        SDL_SetColorKey(surface_, SDL_FALSE, 0);
        SDL_BlitSurface(surface_, nullptr, s, nullptr);
        // The old picture stays in the top-left corner.
        TCanvasOp op;
        op.kind = TCanvasOp::Blit;
        op.dest = {0, 0, Width(), Height()};
        op.source = op.dest;
        // Must come before Adopt, which frees the old pixels and clears the recipe.
        op.srcRecipe = Snapshot();
        r->ops.push_back(std::move(op));
    }
    Adopt(s);
    SetRecipe(std::move(r));
}

void TBitmap::Clear() {
    Adopt(nullptr);
}

// Throws EFOpenError when the file is missing or is no usable bitmap. The current picture is
// replaced only after everything has succeeded.
void TBitmap::LoadFromFile(const std::string& path) {
    std::string real = tk::ResolvePath(path);
    SDL_RWops* rw = SDL_RWFromFile(real.c_str(), "rb");
    if (!rw) tk::ThrowFileOpenError(path);
    // The header's size is checked before SDL allocates the pixels.
    Uint8 header[26] = {};
    size_t got = SDL_RWread(rw, header, 1, sizeof header);
    // SDL_LoadBMP_RW reads the header itself and needs the stream back at its start.
    SDL_RWseek(rw, 0, RW_SEEK_SET);
    bool plausible = got >= 26 && header[0] == 'B' && header[1] == 'M';
    if (plausible) {
        auto le32 = [&](int at) {
            return Uint32(header[at]) | Uint32(header[at + 1]) << 8 | Uint32(header[at + 2]) << 16 |
                   Uint32(header[at + 3]) << 24;
        };
        Uint32 infoSize = le32(14);
        if (infoSize == 12) {
            // The 12-byte header stores its sizes in 16 bits, low byte first: 0x80 0x02 is 640.
            int w = header[18] | header[19] << 8, h = header[20] | header[21] << 8;
            plausible = w > 0 && w <= tk::kMaxPictureSide && h > 0 && h <= tk::kMaxPictureSide;
        } else if (infoSize >= 40) {
            Sint32 w = Sint32(le32(18));
            Sint32 h = Sint32(le32(22));
            // A negative height marks rows stored top down, so its absolute value is checked.
            // INT32_MIN has none in 32 bits and is turned into 0, which the check refuses.
            if (h == INT32_MIN) h = 0;
            plausible = w > 0 && w <= tk::kMaxPictureSide && std::abs(h) > 0 &&
                        std::abs(h) <= tk::kMaxPictureSide;
        }
    }
    if (!plausible) {
        SDL_RWclose(rw);
        tk::ThrowFileOpenError(path);
    }
    // The 1 lets SDL close the stream, also on failure, so there is no SDL_RWclose on this path.
    SDL_Surface* s = tk::Convert(SDL_LoadBMP_RW(rw, 1));
    if (!s) tk::ThrowFileOpenError(path);
    Adopt(s);
    auto r = std::make_shared<Recipe>();
    // Keeps the name as given, not the resolved one; this is the name the picture provider is
    // asked for.
    r->path = path;
    r->w = s->w;
    r->h = s->h;
    SetRecipe(std::move(r));
}

void TBitmap::SaveToFile(const std::string& path) const {
    if (surface_) SDL_SaveBMP(surface_, path.c_str());
}

// Both bitmaps then share one recipe until one of them is drawn on. The snapshot and the duplicate
// are taken before Adopt frees anything, so assigning a bitmap to itself works.
void TBitmap::Assign(const TBitmap* src) {
    if (!src || src->Empty()) {
        Clear();
        return;
    }
    SDL_SetColorKey(src->surface_, SDL_FALSE, 0);
    auto recipe = src->Snapshot();
    Adopt(SDL_DuplicateSurface(src->surface_));
    SetRecipe(std::const_pointer_cast<Recipe>(recipe));
    Transparent = src->Transparent;
    TransparentMode = src->TransparentMode;
    fixedTransparent_ = src->fixedTransparent_;
}

void TBitmap::Assign(const TJPEGImage* src) {
    if (!src || !src->Surface()) {
        Clear();
        return;
    }
    Adopt(SDL_DuplicateSurface(src->Surface()));
    // With a path, other scales can ask the provider or decode the file again. Without one the
    // bitmap has no recipe and its pixels are stretched.
    if (!src->Path().empty()) {
        auto r = std::make_shared<Recipe>();
        r->path = src->Path();
        r->w = Width();
        r->h = Height();
        SetRecipe(std::move(r));
    }
}

// Created on first use and owned by the bitmap, so the `this` in its callback lives as long as the
// canvas. Each call targets the current surface again, which also resets origin and clip.
TCanvas* TBitmap::Canvas() {
    if (!canvas_) {
        canvas_ = std::make_unique<TCanvas>();
        canvas_->SetOnChange([this] { Touch(); });
        canvas_->SetOwner(this);
    }
    canvas_->Target(surface_);
    return canvas_.get();
}

// Unless the colour is fixed, the bottom-left pixel decides, so drawing over that corner changes
// what is see-through.
TColor TBitmap::TransparentColor() const {
    if (TransparentMode == TTransparentMode::tmFixed || Empty()) return fixedTransparent_;
    auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface_->pixels) +
                                                (surface_->h - 1) * surface_->pitch);
    return tk::ColorOf(row[0]);
}

void TBitmap::SetTransparentColor(TColor c) {
    fixedTransparent_ = c;
    TransparentMode = TTransparentMode::tmFixed;
    Touch();
}

// ---- TPicture -------------------------------------------------------------

TPicture::TPicture() = default;
TPicture::~TPicture() = default;

// Never null: an empty bitmap is made on first use.
TBitmap* TPicture::Bitmap() {
    if (!bitmap_) bitmap_ = std::make_unique<TBitmap>();
    return bitmap_.get();
}

// Null for an empty bitmap as well as a missing one, so callers need a single test.
const TBitmap* TPicture::Graphic() const {
    return bitmap_ && !bitmap_->Empty() ? bitmap_.get() : nullptr;
}

// The extension alone, in any case, picks the reader. Loading goes into a temporary first, so a
// failure leaves the old picture, and Assign keeps pointers from Bitmap() valid.
void TPicture::LoadFromFile(const std::string& path) {
    std::string ext = std::filesystem::path(path).extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    if (ext == ".bmp") {
        auto b = std::make_unique<TBitmap>();
        b->LoadFromFile(path);
        Bitmap()->Assign(b.get());
    } else if (ext == ".jpg" || ext == ".jpeg") {
        TJPEGImage jpeg;
        jpeg.LoadFromFile(path);
        Bitmap()->Assign(&jpeg);
    } else {
        throw Exception("Unknown picture file extension (" + ext + ")");
    }
    Changed();
}

void TPicture::Assign(const TBitmap* src) {
    // Null destroys the bitmap, so pointers obtained from Bitmap() end here.
    if (!src) {
        bitmap_.reset();
    } else {
        Bitmap()->Assign(src);
    }
    Changed();
}
