#pragma once
// Drives the real forms in-process for the screen tests: SDL's dummy video and
// audio drivers, input injected as SDL events at desktop coordinates, a clock
// that moves only when the test says so, and the pixels of the composed
// desktop.
#include "Forms.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tk::test {

// Call once before anything else of the toolkit.
void Start();
void Stop();

std::uint32_t Ticks();
// Moves the clock millisecond by millisecond, handling messages on the way,
// so timers fire as they would.
void Advance(std::uint32_t ms);
void Idle(); // handles what is pending

void Move(int x, int y);
void Press(int x, int y, TMouseButton button = TMouseButton::mbLeft);
void Release(int x, int y, TMouseButton button = TMouseButton::mbLeft);
// Queues a release without handling it, for input that arrives during a wait.
void QueueRelease(int x, int y, TMouseButton button = TMouseButton::mbLeft);
void Click(int x, int y, TMouseButton button = TMouseButton::mbLeft);
void Key(Word vk, TShiftState shift = 0);
// Typed text (UTF-8): as text input while an edit box has the focus, as
// plain keys otherwise.
void Type(const std::string& utf8);
// Asks the loop to end, as a signal would.
void Quit();

// The colour at a desktop unit (the first pixel of it at the desktop's scale).
TColor Pixel(int x, int y);
// The colour of a pixel of the desktop as drawn at its scale.
TColor PixelAt(int px, int py);
// Pixels drawn without the desktop, to compare the desktop with.
struct Pixels {
    int Width = 0, Height = 0;
    std::vector<TColor> Colors; // by rows
    TColor At(int x, int y) const { return Colors[size_t(y) * Width + x]; }
};
// A text as the toolkit draws it at a scale within maxWidth pixels, over a colour.
Pixels TextOver(const TFont& font, const std::string& text, double scale, int maxWidth,
                TColor background);
// A bitmap's 1x pixels stretched smoothly to w x h.
Pixels Stretched(const TBitmap& bmp, int w, int h);
// Input at a pixel of the desktop as drawn at its scale.
void MovePixel(int px, int py);
void PressPixel(int px, int py);
void ReleasePixel(int px, int py);
bool SaveDesktopPng(const std::string& path);

// The size of the program's window, where the desktop is shown scaled.
void SetWindowSize(int width, int height);

// The size of the display the program runs on; 0 × 0 for the dummy driver's.
void SetDisplaySize(int width, int height);

// Message boxes that appear are answered with this key (Esc by default).
void AnswerMessageBoxesWith(Word vk);

} // namespace tk::test
