#pragma once
// What every screen of the program does the same way: binding handlers by
// name, loading pictures from the asset directory, sounds of the picture
// buttons, the look of labels, the cursor numbers.
#include "ExtImage.h"
#include "ImageButton.h"
#include "Layouts.h"
#include "Settings.h"
#include "Vcl.h"

#include <string>

// Cursor numbers of the screens.
inline constexpr TCursor crArrow1 = 1; // nothing to click here
inline constexpr TCursor crHand2 = 2;  // can be clicked
inline constexpr TCursor crHelp3 = 3;  // opens the help

inline constexpr TColor kScreenColor = RGB(33, 89, 140);

// Binds a handler of a screen to a control's event, so the screens read as
// "Pokr->OnClick = Bind(this, &TwndSetup::PokrClick)".
template <class S> TNotifyEvent Bind(S* self, void (S::*method)(TObject*)) {
    return [self, method](TObject* sender) { (self->*method)(sender); };
}
template <class S>
TMouseEvent Bind(S* self, void (S::*method)(TObject*, TMouseButton, TShiftState, int, int)) {
    return [self, method](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
        (self->*method)(s, b, sh, x, y);
    };
}

// An asset of the program's own ("BMP\tabs\bckg.bmp") loaded into a picture
// or a bitmap; a file that cannot be loaded throws the file-open error.
void LoadPicture(TImage* image, const std::string& assetPath);
void LoadBitmap(TBitmap* bitmap, const std::string& assetPath);
// Adds an asset to an image list: one picture per list width of the bitmap.
void AddToImageList(TImageList* list, const std::string& assetPath);

// The click and enter sounds of the program for a picture button.
void GiveSounds(TImageButton* button);
void GiveSounds(TExtImage* image);

// A label of the screens: font "MS Sans Serif" of `pixels` height, no
// automatic size, transparent.
void StyleLabel(TLabel* label, int pixels, TColor color = clBlack);

// Creates a control at its place.
template <class T>
T* Place(TControl* parent, int left, int top, int width, int height, TCursor cursor = crArrow1) {
    T* c = NewControl<T>(parent);
    c->SetBounds(left, top, width, height);
    c->Cursor = cursor;
    return c;
}

template <class T> T* Place(TControl* parent, const Box& box, TCursor cursor = crArrow1) {
    return Place<T>(parent, box.Left, box.Top, box.Width, box.Height, cursor);
}

constexpr TRect ToRect(const Box& box) {
    return {box.Left, box.Top, box.Right(), box.Bottom()};
}

// A picture button of the header: hand cursor, its two pictures loaded when
// the screen is created.
TImageButton* PlaceHeaderButton(TControl* parent, const Box& box);
void LoadHeaderButton(TImageButton* button, const std::string& normal, const std::string& hover);

// The longest font height from 16 pixels down at which the text fits the
// width; never below 8 pixels, where a text that still does not fit is
// shown cut rather than unreadable.
int FitText(const std::string& text, int width, const std::string& fontName = "MS Sans Serif");

// The text shortened with "..." to fit the label, or unchanged when it fits.
std::string ShortenToFit(const TLabel* label, const std::string& text);

// A message box of the program: the text in UTF-8, the caption the program's title.
int ShowMessage(const std::string& utf8, unsigned flags);
