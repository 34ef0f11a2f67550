#include "ScreenDriver.h"

#include "AppState.h"
#include "Graphics.h"
#include "Platform.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace tk::test {

namespace {

std::uint32_t fakeNow = 1000;
Uint32 buttonsHeld = 0;
Word answerKey = VK_ESCAPE;

Uint32 WindowId() {
    SDL_Window* w = Application->S().window;
    return w ? SDL_GetWindowID(w) : 0;
}

int SdlButton(TMouseButton b) {
    return b == TMouseButton::mbRight    ? SDL_BUTTON_RIGHT
           : b == TMouseButton::mbMiddle ? SDL_BUTTON_MIDDLE
                                         : SDL_BUTTON_LEFT;
}

SDL_Keycode SdlKey(Word vk) {
    switch (vk) {
    case VK_BACK:
        return SDLK_BACKSPACE;
    case VK_TAB:
        return SDLK_TAB;
    case VK_RETURN:
        return SDLK_RETURN;
    case VK_ESCAPE:
        return SDLK_ESCAPE;
    case VK_SPACE:
        return SDLK_SPACE;
    case VK_END:
        return SDLK_END;
    case VK_HOME:
        return SDLK_HOME;
    case VK_LEFT:
        return SDLK_LEFT;
    case VK_UP:
        return SDLK_UP;
    case VK_RIGHT:
        return SDLK_RIGHT;
    case VK_DOWN:
        return SDLK_DOWN;
    case VK_DELETE:
        return SDLK_DELETE;
    case VK_F1:
        return SDLK_F1;
    default:
        break;
    }
    if (vk >= 'A' && vk <= 'Z') return SDL_Keycode(vk - 'A' + 'a');
    return SDL_Keycode(vk);
}

// The window pixel of a desktop pixel.
TPoint WindowPixel(int px, int py) {
    TPoint origin = Screen->DesktopToWindow(0, 0);
    return {origin.X + px, origin.Y + py};
}

void PushButtonAt(TPoint w, TMouseButton b, bool down);

void PushButton(int x, int y, TMouseButton b, bool down) {
    PushButtonAt(Screen->DesktopToWindow(x, y), b, down);
}

void PushButtonAt(TPoint w, TMouseButton b, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.windowID = WindowId();
    e.button.button = Uint8(SdlButton(b));
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = w.X;
    e.button.y = w.Y;
    Uint32 mask = SDL_BUTTON(SdlButton(b));
    buttonsHeld = down ? buttonsHeld | mask : buttonsHeld & ~mask;
    SDL_PushEvent(&e);
}

void PushKey(SDL_Keycode sym, Uint16 mod, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.windowID = WindowId();
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = sym;
    e.key.keysym.scancode = SDL_GetScancodeFromKey(sym);
    e.key.keysym.mod = mod;
    SDL_PushEvent(&e);
}

// PNG with stored (uncompressed) deflate blocks: no library needed.
std::uint32_t Crc(const unsigned char* p, size_t n, std::uint32_t c = 0xFFFFFFFFu) {
    for (size_t i = 0; i < n; ++i) {
        c ^= p[i];
        for (int k = 0; k < 8; ++k)
            c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    }
    return c;
}

void Put32(std::string& s, std::uint32_t v) {
    for (int i = 3; i >= 0; --i)
        s += char((v >> (8 * i)) & 0xFF);
}

void Chunk(std::string& out, const char* type, const std::string& data) {
    Put32(out, std::uint32_t(data.size()));
    std::string body = std::string(type, 4) + data;
    out += body;
    Put32(out, Crc(reinterpret_cast<const unsigned char*>(body.data()), body.size()) ^ 0xFFFFFFFFu);
}

} // namespace

void Start() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    PinFontFile(FontFileFor("Liberation Sans"));
    SetTickSource({[] { return fakeNow; }, [](std::uint32_t ms) { fakeNow += ms; }});
    Screen->SetWindowedOnly(true);
    StartVideo();
    ShowWindow();
    MessageBoxHook() = [](TForm*) {
        PushKey(SdlKey(answerKey), 0, true);
        PushKey(SdlKey(answerKey), 0, false);
    };
    Idle();
}

void SetWindowSize(int width, int height) {
    if (SDL_Window* w = Application->S().window) SDL_SetWindowSize(w, width, height);
    Application->Invalidate();
    Idle();
}

void SetDisplaySize(int width, int height) {
    Application->S().displayW = width;
    Application->S().displayH = height;
}

void Stop() {
    ShutdownSound();
    Shutdown();
    ResetTickSource();
    SDL_Quit();
}

std::uint32_t Ticks() {
    return fakeNow;
}

void Advance(std::uint32_t ms) {
    for (std::uint32_t i = 0; i < ms; ++i) {
        ++fakeNow;
        Application->ProcessMessages();
    }
}

void Idle() {
    Application->ProcessMessages();
}

void Move(int x, int y) {
    TPoint p = Screen->DesktopToWindow(x, y);
    TPoint origin = Screen->DesktopToWindow(0, 0);
    MovePixel(p.X - origin.X, p.Y - origin.Y);
}

void MovePixel(int px, int py) {
    TPoint w = WindowPixel(px, py);
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.windowID = WindowId();
    e.motion.state = buttonsHeld;
    e.motion.x = w.X;
    e.motion.y = w.Y;
    SDL_PushEvent(&e);
    Idle();
}

void PressPixel(int px, int py) {
    PushButtonAt(WindowPixel(px, py), TMouseButton::mbLeft, true);
    Idle();
}

void ReleasePixel(int px, int py) {
    PushButtonAt(WindowPixel(px, py), TMouseButton::mbLeft, false);
    Idle();
}

void Press(int x, int y, TMouseButton b) {
    PushButton(x, y, b, true);
    Idle();
}

void Release(int x, int y, TMouseButton b) {
    PushButton(x, y, b, false);
    Idle();
}

void QueueRelease(int x, int y, TMouseButton b) {
    PushButton(x, y, b, false);
}

void Click(int x, int y, TMouseButton b) {
    Move(x, y);
    Press(x, y, b);
    Release(x, y, b);
}

void Key(Word vk, TShiftState shift) {
    Uint16 mod = (shift & ssShift ? KMOD_LSHIFT : 0) | (shift & ssCtrl ? KMOD_LCTRL : 0) |
                 (shift & ssAlt ? KMOD_LALT : 0);
    PushKey(SdlKey(vk), mod, true);
    PushKey(SdlKey(vk), mod, false);
    Idle();
}

void Type(const std::string& utf8) {
    size_t i = 0;
    while (i < utf8.size()) {
        size_t len = 1;
        unsigned char c = static_cast<unsigned char>(utf8[i]);
        if (c >= 0xF0)
            len = 4;
        else if (c >= 0xE0)
            len = 3;
        else if (c >= 0xC0)
            len = 2;
        std::string ch = utf8.substr(i, len);
        i += len;
        if (SDL_IsTextInputActive()) {
            SDL_Event e{};
            e.type = SDL_TEXTINPUT;
            e.text.windowID = WindowId();
            SDL_strlcpy(e.text.text, ch.c_str(), sizeof e.text.text);
            SDL_PushEvent(&e);
        } else if (len == 1) {
            bool upper = c >= 'A' && c <= 'Z';
            PushKey(SDL_Keycode(upper ? c - 'A' + 'a' : c), upper ? KMOD_LSHIFT : 0, true);
        }
        Idle();
    }
}

void Quit() {
    SDL_Event e{};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
    Idle();
}

TColor Pixel(int x, int y) {
    const double s = DesktopScale();
    Application->Desktop();
    return PixelAt(ToPixels(x, s), ToPixels(y, s));
}

namespace {
Pixels FromSurface(SDL_Surface* s) {
    Pixels p;
    if (!s) return p;
    p.Width = s->w;
    p.Height = s->h;
    for (int y = 0; y < s->h; ++y) {
        auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x)
            p.Colors.push_back(ColorOf(row[x]));
    }
    return p;
}
} // namespace

Pixels TextOver(const TFont& font, const std::string& text, double scale, int maxWidth,
                TColor background) {
    SDL_Surface* t = RenderTextAt(font, text, scale, maxWidth);
    if (!t) return {};
    SDL_Surface* under = NewSurface(t->w, t->h);
    SDL_FillRect(under, nullptr, MapColor(background));
    SDL_SetSurfaceBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_BlitSurface(t, nullptr, under, nullptr);
    Pixels p = FromSurface(under);
    SDL_FreeSurface(under);
    SDL_FreeSurface(t);
    return p;
}

Pixels Stretched(const TBitmap& bmp, int w, int h) {
    SDL_Surface* s = StretchSmooth(bmp.Surface(), w, h);
    Pixels p = FromSurface(s);
    if (s) SDL_FreeSurface(s);
    return p;
}

TColor PixelAt(int x, int y) {
    SDL_Surface* d = Application->Desktop();
    if (!d || x < 0 || y < 0 || x >= d->w || y >= d->h) return clNone;
    auto* row =
        reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(d->pixels) + y * d->pitch);
    return ColorOf(row[x]);
}

bool SaveDesktopPng(const std::string& path) {
    SDL_Surface* d = Application->Desktop();
    if (!d) return false;
    std::string raw;
    for (int y = 0; y < d->h; ++y) {
        raw += '\0';
        auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(d->pixels) + y * d->pitch);
        for (int x = 0; x < d->w; ++x) {
            raw += char((row[x] >> 16) & 0xFF);
            raw += char((row[x] >> 8) & 0xFF);
            raw += char(row[x] & 0xFF);
        }
    }
    std::string z = "\x78\x01";
    std::uint32_t a = 1, b = 0;
    for (unsigned char c : raw) {
        a = (a + c) % 65521;
        b = (b + a) % 65521;
    }
    for (size_t pos = 0; pos < raw.size() || pos == 0; pos += 65535) {
        size_t n = std::min<size_t>(65535, raw.size() - pos);
        z += char(pos + n >= raw.size() ? 1 : 0);
        z += char(n & 0xFF);
        z += char(n >> 8);
        z += char(~n & 0xFF);
        z += char((~n >> 8) & 0xFF);
        z.append(raw, pos, n);
    }
    Put32(z, (b << 16) | a);
    std::string png = "\x89PNG\r\n\x1a\n";
    std::string ihdr;
    Put32(ihdr, std::uint32_t(d->w));
    Put32(ihdr, std::uint32_t(d->h));
    ihdr += std::string("\x08\x02\x00\x00\x00", 5);
    Chunk(png, "IHDR", ihdr);
    Chunk(png, "IDAT", z);
    Chunk(png, "IEND", "");
    std::ofstream f(path, std::ios::binary);
    f << png;
    return bool(f);
}

void AnswerMessageBoxesWith(Word vk) {
    answerKey = vk;
}

} // namespace tk::test
