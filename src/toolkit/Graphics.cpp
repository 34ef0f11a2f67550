#include "Graphics.h"

#include "Cp1250.h"
#include "Errors.h"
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

constexpr Uint32 kFormat = SDL_PIXELFORMAT_ARGB8888;

// Face names of the designed screens and the face installed in their place.
struct FaceSubstitute {
    const char* designed;
    const char* installed;
};
constexpr FaceSubstitute kFaceSubstitutes[] = {
    {"MS Sans Serif", "Liberation Sans"},
    {"Arial", "Liberation Sans"},
    {"Times New Roman", "Liberation Serif"},
};

std::string& PinnedFontFile() {
    static std::string file;
    return file;
}

std::map<std::string, std::string>& FaceFiles() {
    static std::map<std::string, std::string> files;
    return files;
}

using FontKey = std::tuple<std::string, int, unsigned>;
std::map<FontKey, TTF_Font*>& OpenFonts() {
    static std::map<FontKey, TTF_Font*> fonts;
    return fonts;
}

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
    if (match && FcPatternGetString(match, FC_FILE, 0, &name) == FcResultMatch)
        file = reinterpret_cast<const char*>(name);
    if (match) FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    return file;
}

int PixelSize(const TFont& font) {
    if (font.Height < 0) return -font.Height;
    // A cell height: take the usual internal leading of a sans face off.
    if (font.Height > 0) return std::max(1, font.Height * 7 / 8);
    return 11;
}

TTF_Font* FontFor(const TFont& font) {
    if (!TTF_WasInit() && TTF_Init() != 0) return nullptr;
    std::string file = FontFileFor(font.Name);
    if (file.empty()) return nullptr;
    int size = std::clamp(PixelSize(font), 1, 400);
    unsigned style = font.Style & (fsBold | fsItalic | fsUnderline);
    FontKey key{file, size, style};
    auto& fonts = OpenFonts();
    if (auto it = fonts.find(key); it != fonts.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(file.c_str(), size);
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
    fonts[key] = f;
    return f;
}

SDL_Rect ToSdl(const TRect& r) {
    return {r.Left, r.Top, r.Width(), r.Height()};
}

bool IntersectRect(const TRect& a, const TRect& b, TRect& out) {
    out = {std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
           std::min(a.Bottom, b.Bottom)};
    return out.Left < out.Right && out.Top < out.Bottom;
}

SDL_Surface* Convert(SDL_Surface* loaded) {
    if (!loaded) return nullptr;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, kFormat, 0);
    SDL_FreeSurface(loaded);
    if (s) SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
    return s;
}

} // namespace

void PinFontFile(const std::string& file) {
    PinnedFontFile() = file;
    ShutdownFonts();
}

std::string FontFileFor(const std::string& faceName) {
    if (!PinnedFontFile().empty()) return PinnedFontFile();
    auto& files = FaceFiles();
    auto it = files.find(faceName);
    if (it == files.end()) it = files.emplace(faceName, LookUpFace(faceName)).first;
    return it->second;
}

void ShutdownFonts() {
    for (auto& [key, f] : OpenFonts())
        if (f) TTF_CloseFont(f);
    OpenFonts().clear();
}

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

int TextHeight(const TFont& font) {
    TTF_Font* f = FontFor(font);
    return f ? TTF_FontHeight(f) : PixelSize(font);
}

SDL_Surface* NewSurface(int w, int h) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, std::max(w, 0), std::max(h, 0), 32, kFormat);
    if (s) {
        SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
        SDL_FillRect(s, nullptr, 0xFF000000);
    }
    return s;
}

std::uint32_t MapColor(TColor c) {
    return 0xFF000000u | (Uint32(GetRValue(c)) << 16) | (Uint32(GetGValue(c)) << 8) | GetBValue(c);
}

TColor ColorOf(std::uint32_t p) {
    return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
}

void BlitSurface(SDL_Surface* src, const TRect* srcRect, SDL_Surface* dst, int x, int y) {
    if (!src || !dst) return;
    SDL_Rect s = srcRect ? ToSdl(*srcRect) : SDL_Rect{0, 0, src->w, src->h};
    SDL_Rect d{x, y, s.w, s.h};
    SDL_BlitSurface(src, &s, dst, &d);
}

void BlitScaled(SDL_Surface* src, SDL_Surface* dst, const TRect& dest) {
    if (!src || !dst || dest.Width() <= 0 || dest.Height() <= 0) return;
    SDL_Rect d = ToSdl(dest);
    if (d.w == src->w && d.h == src->h) {
        SDL_BlitSurface(src, nullptr, dst, &d);
        return;
    }
    SDL_BlitScaled(src, nullptr, dst, &d);
}

void BlitMasked(SDL_Surface* src, int w, int h, SDL_Surface* dst, int x, int y,
                const std::uint8_t* mask) {
    SDL_Rect clip;
    SDL_GetClipRect(dst, &clip);
    // Columns of the source that land inside the clip.
    const int first = std::max(0, clip.x - x), last = std::min(w, clip.x + clip.w - x);
    for (int sy = 0; sy < h; ++sy) {
        int dy = y + sy;
        if (dy < clip.y || dy >= clip.y + clip.h) continue;
        auto* in = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(src->pixels) +
                                                   sy * src->pitch);
        auto* out =
            reinterpret_cast<Uint32*>(static_cast<Uint8*>(dst->pixels) + dy * dst->pitch) + x;
        const std::uint8_t* row = mask + size_t(sy) * w;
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
                const unsigned cp = (p >> shift) & 0xFF, cq = (q >> shift) & 0xFF;
                mixed |= ((cp * a + cq * (255 - a) + 127) / 255) << shift;
            }
            out[sx] = mixed;
            ++sx;
        }
    }
}

std::string ResolvePath(const std::string& path) {
    std::error_code ec;
    if (path.find('\\') == std::string::npos && std::filesystem::exists(path, ec)) return path;
    if (!path.empty() && path.front() == '/') return ResolveCaseInsensitive("/", path.substr(1));
    return ResolveCaseInsensitive("", path);
}

bool PathExists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(ResolvePath(path), ec);
}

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

const PictureProvider& GetPictureProvider() {
    return Provider();
}

void ThrowFileOpenError(const std::string& path) {
    throw EFOpenError(path);
}

} // namespace tk

// ---- TCanvas --------------------------------------------------------------

void TCanvas::Target(SDL_Surface* surface, int originX, int originY) {
    Target(surface, originX, originY, surface ? TRect{0, 0, surface->w, surface->h} : TRect{});
}

void TCanvas::Target(SDL_Surface* surface, int originX, int originY, const TRect& clip) {
    surface_ = surface;
    ox_ = originX;
    oy_ = originY;
    clip_ = clip;
}

TColor TCanvas::Pixel(int x, int y) const {
    int px = x + ox_, py = y + oy_;
    if (!surface_ || !clip_.Contains(px, py) || px >= surface_->w || py >= surface_->h)
        return clNone;
    auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface_->pixels) +
                                                py * surface_->pitch);
    return tk::ColorOf(row[px]);
}

void TCanvas::SetPixel(int x, int y, TColor c) {
    int px = x + ox_, py = y + oy_;
    if (!surface_ || !clip_.Contains(px, py) || px >= surface_->w || py >= surface_->h) return;
    auto* row =
        reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface_->pixels) + py * surface_->pitch);
    row[px] = tk::MapColor(c);
    Changed();
}

namespace {

// Prepares the source for drawing: colour key on when the bitmap is drawn
// transparently.
void PrepareSource(const TBitmap* bmp) {
    SDL_Surface* s = bmp->Surface();
    if (bmp->Transparent)
        SDL_SetColorKey(s, SDL_TRUE, tk::MapColor(bmp->TransparentColor()));
    else
        SDL_SetColorKey(s, SDL_FALSE, 0);
}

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

} // namespace

void TCanvas::Draw(int x, int y, const TBitmap* bmp) {
    if (!surface_ || !bmp || bmp->Empty()) return;
    PrepareSource(bmp);
    ClipScope clip(surface_, clip_);
    tk::BlitSurface(bmp->Surface(), nullptr, surface_, x + ox_, y + oy_);
    Changed();
}

void TCanvas::StretchDraw(const TRect& dest, const TBitmap* bmp) {
    if (!surface_ || !bmp || bmp->Empty()) return;
    PrepareSource(bmp);
    ClipScope clip(surface_, clip_);
    tk::BlitScaled(bmp->Surface(), surface_,
                   {dest.Left + ox_, dest.Top + oy_, dest.Right + ox_, dest.Bottom + oy_});
    Changed();
}

void TCanvas::CopyRect(const TRect& dest, const TCanvas* src, const TRect& source) {
    if (!surface_ || !src || !src->surface_) return;
    SDL_Surface* from = src->surface_;
    SDL_SetColorKey(from, SDL_FALSE, 0);
    TRect s{source.Left + src->ox_, source.Top + src->oy_, source.Right + src->ox_,
            source.Bottom + src->oy_};
    TRect allowed;
    if (!tk::IntersectRect(s, src->clip_, allowed)) return;
    ClipScope clip(surface_, clip_);
    TRect d{dest.Left + ox_, dest.Top + oy_, dest.Right + ox_, dest.Bottom + oy_};
    if (d.Width() == s.Width() && d.Height() == s.Height()) {
        TRect part = allowed;
        tk::BlitSurface(from, &part, surface_, d.Left + (part.Left - s.Left),
                        d.Top + (part.Top - s.Top));
    } else {
        SDL_Rect sr{s.Left, s.Top, s.Width(), s.Height()};
        SDL_Rect dr{d.Left, d.Top, d.Width(), d.Height()};
        SDL_BlitScaled(from, &sr, surface_, &dr);
    }
    Changed();
}

void TCanvas::FillRect(const TRect& r) {
    if (!surface_ || Brush.Style == TBrushStyle::bsClear) return;
    TRect d{r.Left + ox_, r.Top + oy_, r.Right + ox_, r.Bottom + oy_}, part;
    if (!tk::IntersectRect(d, clip_, part)) return;
    SDL_Rect sr{part.Left, part.Top, part.Width(), part.Height()};
    SDL_FillRect(surface_, &sr, tk::MapColor(Brush.Color));
    Changed();
}

void TCanvas::FrameRect(const TRect& r, TColor c) {
    TBrush saved = Brush;
    Brush = {c, TBrushStyle::bsSolid};
    FillRect({r.Left, r.Top, r.Right, r.Top + 1});
    FillRect({r.Left, r.Bottom - 1, r.Right, r.Bottom});
    FillRect({r.Left, r.Top, r.Left + 1, r.Bottom});
    FillRect({r.Right - 1, r.Top, r.Right, r.Bottom});
    Brush = saved;
}

void TCanvas::TextOut(int x, int y, const std::string& text) {
    if (!surface_) return;
    SDL_Surface* t = tk::RenderText(Font, text);
    if (!t) return;
    if (Brush.Style == TBrushStyle::bsSolid) FillRect(Bounds(x, y, t->w, t->h));
    ClipScope clip(surface_, clip_);
    SDL_SetSurfaceBlendMode(t, SDL_BLENDMODE_BLEND);
    tk::BlitSurface(t, nullptr, surface_, x + ox_, y + oy_);
    SDL_FreeSurface(t);
    Changed();
}

int TCanvas::TextWidth(const std::string& text) const {
    return tk::TextWidth(Font, text);
}
int TCanvas::TextHeight(const std::string&) const {
    return tk::TextHeight(Font);
}

// ---- TBitmap --------------------------------------------------------------

TBitmap::TBitmap() = default;
TBitmap::~TBitmap() {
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

void TBitmap::Adopt(SDL_Surface* s) {
    if (surface_) SDL_FreeSurface(surface_);
    surface_ = s;
    if (canvas_) canvas_->Target(surface_);
    Touch();
}

void TBitmap::SetSize(int w, int h) {
    if (w == Width() && h == Height()) return;
    SDL_Surface* s = tk::NewSurface(std::clamp(w, 0, tk::kMaxPictureSide),
                                    std::clamp(h, 0, tk::kMaxPictureSide));
    if (s && surface_) {
        SDL_SetColorKey(surface_, SDL_FALSE, 0);
        SDL_BlitSurface(surface_, nullptr, s, nullptr);
    }
    Adopt(s);
}

void TBitmap::Clear() {
    Adopt(nullptr);
}

void TBitmap::LoadFromFile(const std::string& path) {
    std::string real = tk::ResolvePath(path);
    SDL_RWops* rw = SDL_RWFromFile(real.c_str(), "rb");
    if (!rw) tk::ThrowFileOpenError(path);
    // The header's size is checked before SDL allocates the pixels.
    Uint8 header[26] = {};
    size_t got = SDL_RWread(rw, header, 1, sizeof header);
    SDL_RWseek(rw, 0, RW_SEEK_SET);
    bool plausible = got >= 26 && header[0] == 'B' && header[1] == 'M';
    if (plausible) {
        auto le32 = [&](int at) {
            return Uint32(header[at]) | Uint32(header[at + 1]) << 8 | Uint32(header[at + 2]) << 16 |
                   Uint32(header[at + 3]) << 24;
        };
        Uint32 infoSize = le32(14);
        if (infoSize == 12) {
            int w = header[18] | header[19] << 8, h = header[20] | header[21] << 8;
            plausible = w > 0 && w <= tk::kMaxPictureSide && h > 0 && h <= tk::kMaxPictureSide;
        } else if (infoSize >= 40) {
            Sint32 w = Sint32(le32(18));
            Sint32 h = Sint32(le32(22));
            if (h == INT32_MIN) h = 0;
            plausible = w > 0 && w <= tk::kMaxPictureSide && std::abs(h) > 0 &&
                        std::abs(h) <= tk::kMaxPictureSide;
        }
    }
    if (!plausible) {
        SDL_RWclose(rw);
        tk::ThrowFileOpenError(path);
    }
    SDL_Surface* s = tk::Convert(SDL_LoadBMP_RW(rw, 1));
    if (!s) tk::ThrowFileOpenError(path);
    Adopt(s);
}

void TBitmap::SaveToFile(const std::string& path) const {
    if (surface_) SDL_SaveBMP(surface_, path.c_str());
}

void TBitmap::Assign(const TBitmap* src) {
    if (!src || src->Empty()) {
        Clear();
        return;
    }
    SDL_SetColorKey(src->surface_, SDL_FALSE, 0);
    Adopt(SDL_DuplicateSurface(src->surface_));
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
}

TCanvas* TBitmap::Canvas() {
    if (!canvas_) {
        canvas_ = std::make_unique<TCanvas>();
        canvas_->SetOnChange([this] { Touch(); });
    }
    canvas_->Target(surface_);
    return canvas_.get();
}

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

TBitmap* TPicture::Bitmap() {
    if (!bitmap_) bitmap_ = std::make_unique<TBitmap>();
    return bitmap_.get();
}

const TBitmap* TPicture::Graphic() const {
    return bitmap_ && !bitmap_->Empty() ? bitmap_.get() : nullptr;
}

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
    if (!src) {
        bitmap_.reset();
    } else {
        Bitmap()->Assign(src);
    }
    Changed();
}
