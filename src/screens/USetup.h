#pragma once
// The setup screen of a topic: the kind of exercise, the number of items and
// the pupil's name. Continue starts the game once all three are there; print
// offers worksheets of the topic for the test, matching and true-or-false kinds.
#include "ClassLists.h"
#include "ScreenKit.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class TwndSetup : public TForm {
  public:
    TwndSetup();

    TImage* Pozadi;
    TImage* imgZahlavi;
    TImageButton* ibZpet;
    std::array<TExtImage*, 4> imgHra{}; // kind tiles 1..4
    TExtImage* img5;
    TExtImage* img10;
    TExtImage* img15;
    TExtImage* img20;
    TImage* imgPriklady;
    TExtImage* Tisk;
    TExtImage* Pokr;
    TImage* Nahled;
    TEdit* edJmeno;
    // The names of the class lists offered for what has been typed, one row
    // each; hidden while there is nothing to offer.
    TPanel* pnlMena;
    std::array<TLabel*, Layout::Setup::MenaRows> lbMeno{};
    // "Najprv moje chyby (N)": the pupil's open mistakes in the topic and
    // kind drawn first; shown while there are any, a switch on unless
    // clicked off. Drawn by the screen itself, as N changes.
    TExtImage* imgChyby;
    // Looks up the open mistakes once the name box's text has settled.
    TTimer* tmChyby;
    // Asks again while the index of the log is being brought up to date in
    // the background: the screen never waits for it.
    TTimer* tmIndex;

    TImageList* imglstPriklady;
    TImageList* imglstPocet5;
    TImageList* imglstPocet;
    TImageList* imglstPokr;
    TImageList* imglstTisk;
    TImageList* imglstHraOzn1;
    TImageList* imglstHraOzn2;
    std::array<std::unique_ptr<TBitmap>, 4> KindSamples;

    uint8_t ChosenCount = 0;
    bool KindChosen = false;
    bool PokrReady = false;
    bool TiskReady = false;
    // The class lists of the data directory, read when a topic's setup opens.
    ClassLists Triedy;
    // The names offered now (Windows-1250) and the one chosen with Down/Up.
    std::vector<std::string> Mena;
    int MenoIndex = -1;
    // The open mistakes of the name and kind chosen (item numbers of the
    // section) and whether they go first.
    std::vector<int> Chyby;
    bool ChybyOn = true;
    // What the control says now.
    std::string ChybyCaption() const;

    void ResetSetup();
    void OfferPokr();
    void OfferTisk();
    void WithdrawTisk();

    void FormCreate(TObject* Sender);
    void imgHraClick(TObject* Sender);
    void PrikladyClick(TObject* Sender);
    void edJmenoChange(TObject* Sender);
    void PokrClick(TObject* Sender);
    void TiskClick(TObject* Sender);
    void ibZpetClick(TObject* Sender);
    void imgZahlaviClick(TObject* Sender);
    void FormKeyDown(TObject* Sender, Word& Key, TShiftState Shift);
    void lbMenoClick(TObject* Sender);
    void imgChybyClick(TObject* Sender);
    void tmChybyTimer(TObject* Sender);
    void tmIndexTimer(TObject* Sender);
    void FormActivate(TObject* Sender);

    void LoadClassLists();
    void OfferNames();
    void CloseNames();
    void TakeName(int index);
    // Looks up the open mistakes of the name and kind chosen and shows the
    // control when there are any. The same name, topic and kind are looked up
    // once, until ForgetMistakes() says the log may have grown.
    void OfferMistakes();
    void ForgetMistakes();
    // A look-up of the open mistakes is still to come: the name has not
    // settled, or the index of the log is not ready yet.
    bool WaitsForMistakes() const;

  private:
    void ShowTile(int kind, bool chosen);
    void ShowCounts();
    void Appear(TExtImage* button, TImageList* frames);
    bool NameRefused() const;
    void ShowNames();
    void ShowMistakes();
    void PaintMistakes();
    bool takingName_ = false;
    bool chybyHover_ = false;
    // The name, era, topic and kind whose mistakes Chyby holds.
    std::string chybyAsked_;
    // The look-up waiting for the index, and how many times it found it
    // not ready.
    std::pair<std::string, int> indexRounds_;
};

extern TwndSetup* wndSetup;

// The worksheet print library: its file in the asset directory, and the
// procedure each kind exports. Returns nothing; the name is a length-prefixed
// Windows-1250 string of at most 255 characters.
using PrintEntry = void (*)(const unsigned char* name, uint8_t era, uint8_t topic, uint8_t count);
inline constexpr const char* kPrintLibrary = "Kresta.dll";

// The name argument of a print: the box's text without surrounding blanks and
// control characters, at most 255 characters; a single blank for an empty box.
std::array<unsigned char, 256> PrintName(const std::string& boxText);
