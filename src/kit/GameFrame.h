#pragma once
// The frame shared by the game screens and the test summaries: the
// background with the topic's title painted into it, the header buttons
// (evaluate, new set, table, back), the continue button with its appearing
// sequence, and the hand-over to the table of results.
#include "GameKinds.h"
#include "Layouts.h"
#include "ScreenKit.h"

#include <cstdint>
#include <string>

// The hint of the marker of a wrong item (Windows-1250, CR LF between lines).
extern const std::string EvalHint;

// Which header buttons a screen has.
struct FrameParts {
    bool Kont = true;
    bool Nove = true;
    bool Pokr = true;
};

class TGameScreen : public TForm {
  public:
    explicit TGameScreen(FrameParts parts);

    TImage* Pozadi = nullptr;
    TImage* Titul = nullptr;
    TImageButton* ibKont = nullptr;
    TImageButton* ibNove = nullptr;
    TImageButton* ibTab = nullptr;
    TImageButton* ibZpet = nullptr;
    TExtImage* Pokr = nullptr;
    TImageList* imglstPokr = nullptr;

    // The current set of items has been evaluated.
    bool Evaluated = false;

    // Paints BMP\tabs\<era>_<topic>_<kind letter>.bmp into the background.
    void PaintTitle(int kind);
    // Copies the title area of this background onto another screen's.
    void CopyTitle(TImage* targetPozadi);
    void AnimateContinue();
    void OfferPokr();
    void WithdrawPokr();
    static void SwitchOn(TImageButton* button);
    static void SwitchOff(TImageButton* button);

    // Opens the table of results over this screen. After a finished game the
    // result is entered first and this screen hides itself.
    void OpenTable(int returnScreen, bool gameFinished);

    // The code the table's back button returns here by.
    virtual int TableCode() const = 0;

    // Starts a new game of the choices on the setup screen and shows this
    // screen; a game that cannot start tells the pupil and throws EAbort.
    // The game screens of the kinds do this; the summaries are never started.
    virtual void StartGame() {}

    virtual void TitulClick(TObject* Sender);
    virtual void ibTabMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X,
                                int Y);
    virtual void ibZpetClick(TObject* Sender);

  protected:
    // Loads the frame's pictures and gives the sounds; the screens call it
    // from their creation handler.
    void LoadFrame();
};

// The appearing sequence of a continue button: frames 0..22 of its image
// list, each shown at once and followed by Delay(20); the last one stays.
// The game screens and the photo dialog play it.
void PlayAppearing(TExtImage* pokr, const TImageList* frames);

// The rectangle of the title picture on every frame screen.
inline constexpr TRect kTitleRect = ToRect(Layout::Frame::Titul);
// Frames of the appearing sequence of a continue or print button.
inline constexpr int kAppearingFrames = 23;
