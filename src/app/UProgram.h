#pragma once
// The program's entry: start-up in its fixed order, the message loop, and the
// orderly shut-down; the display switch and the exception hook it installs.
#include "Vcl.h"

#include <cstdint>
#include <exception>

// Fills the display with the program's desktop while the program is active.
// On Linux the real display mode is never changed: the 640 x 480 desktop is
// shown scaled up, full screen, and "restoring" leaves full screen.
class TScrResChanger {
  public:
    bool FirstTime = true;
    void SwitchMode(TObject* Sender);
    void RestoreMode(TObject* Sender);
};

// Every error that escapes a handler comes here. A file that could not be
// opened means a broken installation: the pupil is told and the program ends
// in order. Anything else is dropped and the program goes on.
class TExceptionHandler {
  public:
    void HandleAppException(TObject* Sender, const std::exception& E);
};

// Settings, sounds, cursors and the shared sets. False when the settings are
// unusable (the caller shows the installation message and ends).
bool InitCore();

// Creates every screen of the program once, in its fixed order; the menu
// first, as the main window.
void CreateScreens();

// The whole program; returns the exit code.
int RunProgram(int argc, char** argv);

// Shown when the display is smaller than the program's desktop.
inline constexpr const char* kModeMessage =
    "Grafická karta neumožňuje okamžité prepnutie rozlíšenia monitora.\n\rBude zachované aktuálne "
    "rozlíšenie.";

// How long start-up waits for a display that does not answer.
inline constexpr std::uint32_t kDisplayWaitMs = 5000;
// Written to standard error when none answers; the two %s are DISPLAY and
// WAYLAND_DISPLAY.
inline constexpr const char* kNoDisplayMessage =
    "Orvalda Kronela: program sa nemá kde zobraziť, žiadna obrazovka neodpovedá (DISPLAY=%s, "
    "WAYLAND_DISPLAY=%s). Spustite ho v grafickom prostredí.\n";
