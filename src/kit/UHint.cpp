#include "UHint.h"

#include "AssetFiles.h"
#include "Settings.h"

TwndHint* wndHint = nullptr;

namespace {
constexpr int kBubbleHeight = 34;
constexpr int kLeftEnd = 10, kRightEnd = 17, kSpare = 3;
constexpr int kPointerOffset = 7, kBelowTop = 23;
} // namespace

TwndHint::TwndHint() {
    SetBounds(0, 0, 161, kBubbleHeight);
    Color = clBtnFace;
    LPozadi = NewControl<TImage>(this);
    LPozadi->Align = TAlign::alLeft;
    LPozadi->SetBounds(0, 0, kLeftEnd, kBubbleHeight);
    LPozadi->Transparent = true;
    LPozadi->Cursor = crHandPoint;
    RPozadi = NewControl<TImage>(this);
    RPozadi->Align = TAlign::alRight;
    RPozadi->SetBounds(161 - kRightEnd, 0, kRightEnd, kBubbleHeight);
    RPozadi->Transparent = true;
    Pozadi = NewControl<TImage>(this);
    Pozadi->Align = TAlign::alClient;
    Pozadi->Stretch = true;
    Pozadi->Transparent = true;
    Text = NewControl<TLabel>(this);
    Text->SetLeft(kLeftEnd);
    Text->SetTop(11);
    Text->Font.Name = "MS Sans Serif";
    Text->Font.Height = -15;
    Text->Font.Color = clBlack;
    Text->Transparent = true;
    for (TImage* i : {LPozadi, RPozadi, Pozadi})
        i->IncrementalDisplay = true;
    Realign();
    OnCreate = [this](TObject* s) { FormCreate(s); };
}

void TwndHint::FormCreate(TObject*) {
    LPozadi->Picture->LoadFromFile(CdDir + Asset::Hint1);
    RPozadi->Picture->LoadFromFile(CdDir + Asset::Hint3);
    Pozadi->Picture->LoadFromFile(CdDir + Asset::Hint2);
    // The ends and the middle take their see-through colour from pixel (1,1).
    for (TImage* i : {RPozadi, Pozadi}) {
        TBitmap* b = i->Picture->Bitmap();
        b->SetTransparentColor(b->Canvas()->Pixel(1, 1));
    }
}

void TwndHint::ShowBubble(const std::string& text, TControl* control, TForm* screen) {
    Text->SetCaption(text);
    int width = Text->Width() + kLeftEnd + kRightEnd + kSpare;
    SetBounds(screen->Left() + control->Left() - width + kPointerOffset,
              screen->Top() + control->Top() + kBelowTop, width, kBubbleHeight);
    Show();
}
