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
};

namespace tk {
// Used before any window exists.
constexpr int kWindowFallbackW = TScreen::kDesktopWidth;
constexpr int kWindowFallbackH = TScreen::kDesktopHeight;
} // namespace tk
