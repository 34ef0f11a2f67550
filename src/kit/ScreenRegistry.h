#pragma once
// The screens that other screens open. The program fills this at start-up, so
// that the frame opens the table and the setup screen, the setup screen starts
// a game and the table returns, without one screen's unit including another's.
#include "GameKinds.h"
#include "Vcl.h"

#include <array>
#include <functional>

class TGameScreen;

// The table of results as the game screens see it.
class TTableScreen : public TForm {
  public:
    // The table's back button shows the screen of this code.
    int ReturnScreen = 0;
    TImage* Pozadi = nullptr;

    // Takes the table of the current topic and kind, after a finished game
    // enters its result, and fills the rows.
    virtual void Enter(bool gameFinished) = 0;
};

struct TScreenRegistry {
    TForm* Setup = nullptr;
    TTableScreen* Table = nullptr;
    // The game screen of each kind 1..4; empty where a kind has none.
    std::array<TGameScreen*, kKindCount + 1> Games{};
    // The summary that serves the test being played.
    std::function<TForm*()> TestSummary;
};

extern TScreenRegistry ScreenRegistry;

// The screen the table's back button returns to for a code, or nullptr for a
// code that names none.
TForm* ReturnScreenForm(int code);
