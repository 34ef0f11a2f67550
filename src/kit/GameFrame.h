#pragma once
// The frame shared by the game screens and the test summaries: the
// background with the topic's title painted into it, the header buttons
// (evaluate, new set, table, back), the continue button with its appearing
// sequence, and the hand-over to the table of results.
#include "ScreenKit.h"

#include <cstdint>
#include <string>

// The hint of the marker of a wrong item (Windows-1250, CR LF between lines).
extern const std::string EvalHint;

// Which header buttons a screen has; the test family spells its picture
// folder "BMP\" and the row games "bmp\" (the look-up ignores case).
struct FrameParts {
    bool Kont = true;
    bool Nove = true;
    bool Pokr = true;
    const char* Folder = "bmp\\";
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

    virtual void TitulClick(TObject* Sender);
    virtual void ibTabMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X,
                                int Y);
    virtual void ibZpetClick(TObject* Sender);

  protected:
    // Loads the frame's pictures and gives the sounds; the screens call it
    // from their creation handler.
    void LoadFrame();

  private:
    FrameParts parts_;
};

// The rectangle of the title picture on every frame screen.
inline constexpr TRect kTitleRect = {6, 6, 6 + 225, 6 + 67};
// Frames of the appearing sequence of a continue or print button.
inline constexpr int kAppearingFrames = 23;
