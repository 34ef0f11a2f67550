/*
 * Turns .cur and .ico bytes into 32-bit images, keeps one SDL cursor per cursor number, and fits
 * the program's window to the display. LoadCursorFile parses a file, has it drawn at the desktop's
 * scale where that is possible, and stores the result in cursors_. ApplyCursor later looks the
 * number up and makes the cursor again if the scale has changed. Most of it needs SDL's video, so
 * the methods call tk::StartVideo first and fall back when it fails. The last part converts
 * between window pixels and desktop units, both ways from one Placement.
 */
#include "Cursors.h"

#include "AppState.h"
#include "Forms.h"
#include "Graphics.h"
#include "Os.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace tk {

constexpr int kMaxCursorSide = 256;

namespace {

// Reads two bytes, low byte first. The cast to uint8_t keeps a byte such as 0x90 from being
// sign-extended. There is no bounds check here; the caller must have tested the length.
std::uint32_t U16(std::string_view b, size_t at) {
    return std::uint8_t(b[at]) | std::uint8_t(b[at + 1]) << 8;
}
std::uint32_t U32(std::string_view b, size_t at) {
    return U16(b, at) | U16(b, at + 2) << 16;
}

} // namespace

// Checks sizes from the outside in: the file header, the first directory entry, the bitmap header,
// then the pixel data. Each read relies on the test before it, so a new field must be read after
// the check that covers it.
std::optional<CursorImage> ParseCursorFile(std::string_view file) {
    // Six bytes of file header and one directory entry of sixteen must be there before any field
    // is read.
    if (file.size() < 6 + 16) return std::nullopt;
    std::uint32_t type = U16(file, 2), count = U16(file, 4);
    if (U16(file, 0) != 0 || (type != 1 && type != 2) || count == 0) return std::nullopt;
    std::uint32_t hotX = U16(file, 6 + 4), hotY = U16(file, 6 + 6);
    std::uint32_t size = U32(file, 6 + 8), offset = U32(file, 6 + 12);
    // The offset is tested first, so the subtraction cannot wrap around. At least 40 bytes are
    // required because the header fields read below end at byte 36.
    if (offset >= file.size() || size > file.size() - offset || size < 40) return std::nullopt;
    std::string_view dib = file.substr(offset, size);
    std::uint32_t headerSize = U32(dib, 0);
    if (headerSize < 40 || headerSize > dib.size()) return std::nullopt;
    // Read as signed, so a negative height, which marks a bitmap stored top first, fails the range
    // test below.
    auto width = std::int32_t(U32(dib, 4)), height2 = std::int32_t(U32(dib, 8));
    std::uint32_t planes = U16(dib, 12), bpp = U16(dib, 14), compression = U32(dib, 16),
                  used = U32(dib, 32);
    // The height counts the colour image and the mask together.
    if (width <= 0 || width > kMaxCursorSide || height2 <= 0 || height2 % 2 ||
        height2 / 2 > kMaxCursorSide)
        return std::nullopt;
    if (planes > 1 || compression != 0 ||
        (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 24 && bpp != 32))
        return std::nullopt;
    int w = width, h = height2 / 2;
    // A count of zero means the full palette: 16 entries at 4 bits, 256 at 8. Deeper images have
    // no palette here.
    size_t paletteSize = bpp <= 8 ? (used ? used : 1u << bpp) : 0;
    if (paletteSize > 256) return std::nullopt;
    size_t palette = headerSize;
    // Rows are padded to whole 32-bit units. A width of 20 at 4 bits is 80 bits, which gives 12
    // bytes; the mask row of the same image takes 4.
    size_t colourStride = ((size_t(w) * bpp + 31) / 32) * 4;
    size_t maskStride = ((size_t(w) + 31) / 32) * 4;
    size_t colour = palette + paletteSize * 4;
    size_t mask = colour + colourStride * h;
    // This one test covers all palette, colour and mask reads in the loops below, since the three
    // blocks lie one after the other and the mask is last.
    if (mask + maskStride * h > dib.size()) return std::nullopt;

    CursorImage img;
    img.width = w;
    img.height = h;
    // Only type 2 stores a hot spot in these two fields; an icon uses them for other values. It is
    // held inside the image, so 40 in a 32-pixel cursor becomes 31.
    img.hotX = type == 2 ? int(std::min<std::uint32_t>(hotX, w - 1)) : 0;
    img.hotY = type == 2 ? int(std::min<std::uint32_t>(hotY, h - 1)) : 0;
    img.argb.resize(size_t(w) * h);
    bool anyAlpha = false;
    for (int y = 0; y < h; ++y) {
        // Rows are stored bottom first.
        size_t row = colour + colourStride * size_t(h - 1 - y);
        size_t mrow = mask + maskStride * size_t(h - 1 - y);
        for (int x = 0; x < w; ++x) {
            std::uint32_t rgb = 0, alpha = 0;
            if (bpp == 32) {
                rgb = U32(dib, row + 4 * size_t(x));
                alpha = rgb >> 24;
                anyAlpha |= alpha != 0;
                rgb &= 0xFFFFFF;
            } else if (bpp == 24) {
                size_t p = row + 3 * size_t(x);
                rgb = U16(dib, p) | std::uint32_t(std::uint8_t(dib[p + 2])) << 16;
            } else {
                size_t bit = size_t(x) * bpp;
                std::uint32_t byte = std::uint8_t(dib[row + bit / 8]);
                // The leftmost pixel sits in the highest bits. At 4 bits, x = 0 shifts by 4 and
                // takes the upper half of the byte, and x = 1 shifts by 0 and takes the lower
                // half.
                std::uint32_t index = (byte >> (8 - bpp - bit % 8)) & ((1u << bpp) - 1);
                // An index beyond a short palette leaves the pixel black instead of reading on
                // into the image data.
                if (index < paletteSize) rgb = U32(dib, palette + 4 * index) & 0xFFFFFF;
            }
            bool transparent = (std::uint8_t(dib[mrow + size_t(x) / 8]) >> (7 - x % 8)) & 1;
            // A masked pixel with colour inverts the screen; shown black here.
            std::uint32_t a = transparent ? (rgb ? 0xFF : 0) : 0xFF;
            if (transparent && rgb) rgb = 0;
            // A 32-bit pixel brings its own alpha; at other depths the mask supplies it. An
            // unmasked green pixel at 24 bits becomes 0xFF00FF00.
            img.argb[size_t(y) * w + x] = (bpp == 32 ? alpha : a) << 24 | rgb;
        }
    }
    // Taken as they are, such pixels would all be invisible. This can be decided only after the
    // whole image has been read, hence the second pass.
    if (bpp == 32 && !anyAlpha) {
        // An old 32-bit cursor without alpha: the mask decides.
        for (int y = 0; y < h; ++y) {
            size_t mrow = mask + maskStride * size_t(h - 1 - y);
            for (int x = 0; x < w; ++x) {
                bool transparent = (std::uint8_t(dib[mrow + size_t(x) / 8]) >> (7 - x % 8)) & 1;
                auto& p = img.argb[size_t(y) * w + x];
                p = (transparent ? 0u : 0xFF000000u) | (p & 0xFFFFFF);
            }
        }
    }
    return img;
}

CursorImage HelpCursorImage() {
    // X is black, a dot is white and a space is clear. Each row must be 20 characters long,
    // because the width is fixed below while the height follows the number of rows.
    static const char* const kArt[] = {
        "X                   ", "XX          XXXXX   ", "X.X        XX...XX  ",
        "X..X      XX.....XX ", "X...X     X..XXX..X ", "X....X    XXXX X..X ",
        "X.....X       XX..X ", "X......X     XX..XX ", "X.......X   XX..XX  ",
        "X........X  X..XX   ", "X.....XXXXX X..X    ", "X..X..X     XXXX    ",
        "X.X X..X    X..X    ", "XX  X..X    X..X    ", "X    X..X   XXXX    ",
        "     X..X           ", "      X..X          ", "      X..X          ",
        "       XX           ",
    };
    // The hot spot stays at 0,0, which is the tip of the arrow.
    CursorImage img;
    img.width = 20;
    img.height = int(std::size(kArt));
    img.argb.resize(size_t(img.width) * img.height);
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            char c = kArt[y][x];
            img.argb[size_t(y) * img.width + x] = c == 'X'   ? 0xFF000000u
                                                  : c == '.' ? 0xFFFFFFFFu
                                                             : 0u;
        }
    return img;
}

} // namespace tk

// Owns its SDL cursor and frees it on destruction, so an entry has to go while SDL's video is
// still running.
struct TScreen::CursorEntry {
    SDL_Cursor* cursor = nullptr;
    bool fromFile = false;
    // In pixels of the file's own image, not of the scaled cursor.
    TPoint hot{};
    // The file and stock cursor it was made from, and the scale it was made at.
    std::string path;
    TCursor stock = crArrow;
    double scale = 1.0;
    ~CursorEntry() {
        if (cursor) SDL_FreeCursor(cursor);
    }
};

namespace {

// The surface borrows the image's pixels instead of copying them, so it is freed here, before img
// can go away. Returns nullptr when SDL refuses either step.
SDL_Cursor* CursorFromImage(const tk::CursorImage& img) {
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(img.argb.data()), img.width,
                                           img.height, 32, img.width * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    SDL_Cursor* c = SDL_CreateColorCursor(s, img.hotX, img.hotY);
    SDL_FreeSurface(s);
    return c;
}

SDL_Cursor* StockCursor(TCursor stock) {
    if (!tk::StartVideo()) return nullptr;
    switch (stock) {
    case crHandPoint:
        return SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
    case crHelp:
        return CursorFromImage(tk::HelpCursorImage());
    default:
        return SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    }
}

} // namespace

TScreen::TScreen() = default;
TScreen::~TScreen() = default;

// Application is null once the application object is destroyed, hence the test.
void TScreen::SetCursor(TCursor c) {
    cursor_ = c;
    if (Application) Application->RefreshCursor();
}

namespace {

// The cursor drawn at the scale by the picture provider; nullptr when it does
// not draw it.
SDL_Cursor* ScaledCursor(const std::string& path, double scale) {
    const auto& provider = tk::GetPictureProvider();
    tk::ScaledPicture pic;
    // At scale 1.0 the file's own image already fits, so the provider is not asked.
    if (scale == 1.0 || !provider || !provider(path, scale, pic)) return nullptr;
    // The pixel count must match the stated size, because SDL will read width times height pixels
    // from the buffer.
    if (pic.Width <= 0 || pic.Height <= 0 || pic.Width > 4 * tk::kMaxCursorSide ||
        pic.Height > 4 * tk::kMaxCursorSide || pic.Pixels.size() != size_t(pic.Width) * pic.Height)
        return nullptr;
    tk::CursorImage img;
    img.width = pic.Width;
    img.height = pic.Height;
    img.hotX = std::clamp(pic.HotX, 0, pic.Width - 1);
    img.hotY = std::clamp(pic.HotY, 0, pic.Height - 1);
    img.argb.resize(pic.Pixels.size());
    // The provider's colours are premultiplied; SDL's cursor takes them straight.
    for (size_t i = 0; i < pic.Pixels.size(); ++i) {
        // Divides each colour by the alpha, rounding to nearest: alpha 128 with a stored 64 gives
        // (64 * 255 + 64) / 128 = 128. The cap at 255 catches a colour larger than its alpha, and
        // alpha 0 skips the division.
        const std::uint32_t p = pic.Pixels[i], a = p >> 24;
        std::uint32_t q = a << 24;
        if (a)
            for (int shift : {0, 8, 16})
                q |= std::min<std::uint32_t>(255, (((p >> shift) & 0xFF) * 255 + a / 2) / a)
                     << shift;
        img.argb[i] = q;
    }
    return CursorFromImage(img);
}

} // namespace

void TScreen::LoadCursorFile(TCursor number, const std::string& path, TCursor stock) {
    auto entry = std::make_unique<CursorEntry>();
    entry->path = path;
    entry->stock = stock;
    entry->scale = tk::DesktopScale();
    std::optional<tk::CursorImage> img;
    if (auto bytes = os::ReadWholeFile(tk::ResolvePath(path))) img = tk::ParseCursorFile(*bytes);
    if (img) {
        // Set once the file has parsed, even without video, so CursorFromFile and CursorHotSpot
        // answer on a machine with no display.
        entry->fromFile = true;
        entry->hot = {img->hotX, img->hotY};
        if (tk::StartVideo()) {
            entry->cursor = ScaledCursor(path, entry->scale);
            if (!entry->cursor) entry->cursor = CursorFromImage(*img);
        }
    }
    // No cursor support (or a damaged file): the stock cursor shows.
    if (!entry->cursor) entry->cursor = StockCursor(stock);
    // Replacing an entry destroys the old one and its SDL cursor, so a pointer obtained from
    // CursorFor before this is no longer valid.
    cursors_[number] = std::move(entry);
    if (Application) Application->RefreshCursor();
}

bool TScreen::CursorFromFile(TCursor number) const {
    auto it = cursors_.find(number);
    return it != cursors_.end() && it->second->fromFile;
}

TPoint TScreen::CursorHotSpot(TCursor number) const {
    auto it = cursors_.find(number);
    return it != cursors_.end() ? it->second->hot : TPoint{};
}

// Stock cursors are made on first use and then kept. A positive number that was never loaded shows
// the arrow, and that recursion ends because crArrow is not positive.
TScreen::CursorEntry* TScreen::CursorFor(TCursor number) {
    auto it = cursors_.find(number);
    if (it != cursors_.end()) return it->second.get();
    if (number > 0) return CursorFor(crArrow);
    auto entry = std::make_unique<CursorEntry>();
    entry->cursor = StockCursor(number);
    return (cursors_[number] = std::move(entry)).get();
}

void TScreen::ApplyCursor(TCursor number) {
    CursorEntry* e = CursorFor(number);
    // LoadCursorFile refreshes the cursor and so comes back here, but the new entry carries the
    // current scale and the second pass skips this block.
    if (e && e->fromFile && e->scale != tk::DesktopScale()) {
        // The scale changed since it was made: made again at the new one.
        const std::string path = e->path;
        const TCursor stock = e->stock;
        // Searches by entry, not by number: CursorFor may have fallen back to the arrow, whose key
        // differs from the number asked for.
        auto it = std::find_if(cursors_.begin(), cursors_.end(),
                               [e](const auto& kv) { return kv.second.get() == e; });
        if (it != cursors_.end()) {
            LoadCursorFile(it->first, path, stock);
            e = CursorFor(number);
        }
    }
    if (e && e->cursor) SDL_SetCursor(e->cursor);
}

void TScreen::ForgetCursors() {
    cursors_.clear();
}

// ---- The display ----------------------------------------------------------

TDisplayMode TScreen::DisplayMode() const {
    if (!tk::StartVideo()) return {};
    // A display size set in the state takes precedence over what SDL reports.
    if (const auto& s = Application->S(); s.displayW > 0) return {32, s.displayW, s.displayH};
    SDL_DisplayMode mode{};
    int index = 0;
    // SDL gives a negative index on failure; the first display is used then.
    if (SDL_Window* w = Application->S().window) index = std::max(SDL_GetWindowDisplayIndex(w), 0);
    if (SDL_GetDesktopDisplayMode(index, &mode) != 0) return {};
    return {int(SDL_BITSPERPIXEL(mode.format)), mode.w, mode.h};
}

// With no known mode the size is 0 by 0, so any positive size is refused.
bool TScreen::DisplayCanShow(int width, int height) const {
    TDisplayMode m = DisplayMode();
    return m.Width >= width && m.Height >= height;
}

void TScreen::FillDisplay() {
    auto& s = Application->S();
    if (windowedOnly_ || !tk::StartVideo()) return;
    tk::ShowWindow();
    // LeaveDisplay minimizes the window, so it is restored before it is measured and placed.
    SDL_RestoreWindow(s.window);
    // Borderless over the whole display first, so that the window covers it
    // also where no window manager carries out the full-screen request.
    SDL_Rect bounds;
    if (!s.fullscreen &&
        SDL_GetDisplayBounds(std::max(SDL_GetWindowDisplayIndex(s.window), 0), &bounds) == 0) {
        SDL_SetWindowBordered(s.window, SDL_FALSE);
        SDL_SetWindowPosition(s.window, bounds.x, bounds.y);
        SDL_SetWindowSize(s.window, bounds.w, bounds.h);
    }
    if (!s.fullscreen && SDL_SetWindowFullscreen(s.window, SDL_WINDOW_FULLSCREEN_DESKTOP) == 0) {
        // Set only when SDL accepts the request, so a refused one is tried again on the next call.
        s.fullscreen = true;
        SDL_SetWindowPosition(s.window, bounds.x, bounds.y);
    }
    SDL_RaiseWindow(s.window);
    Application->Invalidate();
}

void TScreen::LeaveDisplay() {
    auto& s = Application->S();
    if (windowedOnly_ || !s.window || !s.fullscreen) return;
    // Full screen ends first; the border, size and position that follow are meant for an ordinary
    // window.
    SDL_SetWindowFullscreen(s.window, 0);
    s.fullscreen = false;
    SDL_SetWindowBordered(s.window, SDL_TRUE);
    SDL_SetWindowSize(s.window, kDesktopWidth, kDesktopHeight);
    SDL_SetWindowPosition(s.window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    SDL_MinimizeWindow(s.window);
}

void TScreen::FitWindowToDisplay() {
    SDL_Window* w = Application->S().window;
    const TDisplayMode m = DisplayMode();
    if (!w || m.Width <= 0 || m.Height <= 0) return;
    int ww = 0, wh = 0;
    SDL_GetWindowSize(w, &ww, &wh);
    // Only shrinks, and each side on its own: 1000 by 700 on an 800 by 900 display becomes 800 by
    // 700.
    if (ww <= m.Width && wh <= m.Height) return;
    SDL_SetWindowSize(w, std::min(ww, m.Width), std::min(wh, m.Height));
    SDL_SetWindowPosition(w, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    Application->Invalidate();
}

bool TScreen::FillsDisplay() const {
    return Application->S().fullscreen;
}

namespace {

// Where the desktop lies in the window: drawn at the window's scale, centred.
struct Place {
    int x, y;
    double scale;
};
Place Placement() {
    int ww = tk::kWindowFallbackW, wh = tk::kWindowFallbackH;
    if (SDL_Window* w = Application->S().window) SDL_GetWindowSize(w, &ww, &wh);
    if (ww <= 0 || wh <= 0) return {0, 0, 1.0};
    const double s = tk::OutputScale(ww, wh);
    const int dw = std::max(1, tk::ToPixels(TScreen::kDesktopWidth, s)),
              dh = std::max(1, tk::ToPixels(TScreen::kDesktopHeight, s));
    // The margins never go below zero, even if rounding makes the desktop a pixel larger than the
    // window.
    return {std::max(0, (ww - dw) / 2), std::max(0, (wh - dh) / 2), s};
}

} // namespace

// A pixel belongs to the unit whose edges, mapped as the drawing maps them
// (lround(u * s)), enclose it: the u with u * s < p + 0.5 <= (u + 1) * s. So a button's first and
// last drawn pixels are inside it and the ones next to them are not.
TPoint TScreen::WindowToDesktop(int x, int y) const {
    const Place p = Placement();
    if (p.scale == 1.0) return {x - p.x, y - p.y};
    // At scale 1.5, pixels 0 and 1 give unit 0 and pixel 2 gives unit 1. A point in the bars gives
    // a unit outside the desktop, which callers must expect.
    auto unit = [&](int v) { return int(std::ceil((v + 0.5) / p.scale)) - 1; };
    return {unit(x - p.x), unit(y - p.y)};
}

// The first pixel of a unit.
TPoint TScreen::DesktopToWindow(int x, int y) const {
    const Place p = Placement();
    return {p.x + tk::ToPixels(x, p.scale), p.y + tk::ToPixels(y, p.scale)};
}
