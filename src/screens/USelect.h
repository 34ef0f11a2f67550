#pragma once
// The menu: six eras on the left, the topics of the chosen era on the right.
// A topic opens the setup screen; the end button ends the program after asking.
#include "ScreenKit.h"

#include <array>
#include <memory>

class TwndSelect : public TForm {
  public:
    TwndSelect();

    TImageButton* ibKonec;
    TImage* imgZahlavi;
    std::array<TExtImage*, 6> TypButtons{}; // Typ1..Typ6
    std::array<TImageButton*, 7> Hra{};     // Hra1..Hra7
    TImageList* imglstTyp;
    std::unique_ptr<TBitmap> MenuBackground;
    // Two pictures a topic in the order of TopicNo: normal, under the mouse.
    std::array<std::unique_ptr<TBitmap>, 48> TopicPictures;

    void FormCreate(TObject* Sender);
    void FormPaint(TObject* Sender);
    void FormCloseQuery(TObject* Sender, bool& CanClose);
    void TypClick(TObject* Sender);
    void HraClick(TObject* Sender);
    void ibKonecClick(TObject* Sender);
    void imgZahlaviClick(TObject* Sender);
};

extern TwndSelect* wndSelect;
