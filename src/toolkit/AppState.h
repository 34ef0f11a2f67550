#pragma once
// The loop's private state, shared by the toolkit's own units.
#include "Forms.h"

#include <SDL.h>

#include <string>
#include <vector>

struct TApplication::State {
    SDL_Window* window = nullptr;
    SDL_Surface* desktop = nullptr;
    bool windowShown = false;
    bool fullscreen = false;
    TPoint mouse{-1, -1};
    TControl* watch = nullptr; // a control whose survival a handler may end
    bool textInput = false;
    unsigned quitRequests = 0;
    TCursor shownCursor = crDefault - 1000;
    // A display size the screen tests give instead of the driver's; 0 × 0 for
    // the real one.
    int displayW = 0, displayH = 0;
    // A part of the desktop to compose again (units), when only that changed;
    // the desktop pixels composed and not yet presented.
    bool damaged = false;
    TRect damage{};
    bool presentWhole = true;
    TRect presentArea{};
    bool unpresented = true;
    std::uint64_t picturesSeen = 0;
    int lastPresentW = 0, lastPresentH = 0; // the window surface last presented to
};

namespace tk {
// Used before any window exists.
constexpr int kWindowFallbackW = TScreen::kDesktopWidth;
constexpr int kWindowFallbackH = TScreen::kDesktopHeight;
} // namespace tk
