#include "USetup.h"

#include "Cp1250.h"
#include "Selection.h"
#include "UHelp.h"
#include "USelect.h"
#include "UTest.h"

#include <algorithm>

TwndSetup* wndSetup = nullptr;

namespace {

// Where the sample of each kind stands, at the sample's own size.
constexpr TPoint kSamplePlaces[5] = {{}, {240, 82}, {14, 153}, {14, 163}, {240, 82}};

// The kind tiles: place, image list (1 or 2) and its normal picture; the
// chosen picture lies two positions further.
struct Tile {
    int Left, Top, List, Normal;
};
constexpr Tile kTiles[4] = {{311, 248, 1, 0}, {464, 248, 1, 1}, {464, 321, 2, 0}, {311, 321, 2, 1}};

// The export of the print library for each kind; pictures have none.
constexpr const char* kPrintExports[5] = {nullptr, "Test", "Spoj", "Spr", nullptr};

const std::string kNameBarMessage = "Meno nemôže obsahovať znak \"|\"";

bool IsBlankOrControl(char c) { return static_cast<unsigned char>(c) <= ' '; }

std::string Trimmed(const std::string& text) {
    auto first = std::find_if_not(text.begin(), text.end(), IsBlankOrControl);
    auto last = std::find_if_not(text.rbegin(), text.rend(), IsBlankOrControl).base();
    return first < last ? std::string(first, last) : std::string();
}

void ShowFrame(TImage* image, const TImageList* list, int index) {
    if (list->GetBitmap(index, image->Picture->Bitmap())) image->Picture->Changed();
}

void ClearPicture(TImage* image) {
    image->Picture->Bitmap()->Clear();
    image->Picture->Changed();
}

} // namespace

std::array<unsigned char, 256> PrintName(const std::string& boxText) {
    std::array<unsigned char, 256> name{};
    std::string text = boxText.empty() ? std::string(" ") : Trimmed(boxText);
    if (text.size() > 255) text.resize(255);
    name[0] = static_cast<unsigned char>(text.size());
    std::copy(text.begin(), text.end(), name.begin() + 1);
    return name;
}

TwndSetup::TwndSetup() {
    Caption = "Orvalda - Nastavenie hry";
    Color = kScreenColor;
    Cursor = crArrow1;
    Pozadi = Place<TImage>(this, 0, 0, 640, 480);
    imgZahlavi = Place<TImage>(this, 5, 5, 539, 75, crHelp3);
    imgZahlavi->OnClick = Bind(this, &TwndSetup::imgZahlaviClick);
    ibZpet = PlaceHeaderButton(this, 546);
    ibZpet->OnClick = Bind(this, &TwndSetup::ibZpetClick);
    for (int k = 0; k < 4; ++k) {
        imgHra[k] = Place<TExtImage>(this, kTiles[k].Left, kTiles[k].Top, 152, 72, crHand2);
        imgHra[k]->Tag = k + 1;
        imgHra[k]->OnClick = Bind(this, &TwndSetup::imgHraClick);
    }
    auto count = [this](int left, int top, int width, int tag) {
        TExtImage* c = Place<TExtImage>(this, left, top, width, 29, crHand2);
        c->Tag = tag;
        c->OnClick = Bind(this, &TwndSetup::PrikladyClick);
        return c;
    };
    img5 = count(139, 259, 35, 5);
    img10 = count(210, 299, 43, 10);
    img15 = count(209, 376, 43, 15);
    img20 = count(134, 415, 43, 20);
    imgPriklady = Place<TImage>(this, 107, 299, 95, 100);
    Tisk = Place<TExtImage>(this, 24, 457, 96, 23, crHand2);
    Tisk->SetEnabled(false);
    Tisk->OnClick = Bind(this, &TwndSetup::TiskClick);
    Pokr = Place<TExtImage>(this, 526, 457, 94, 23, crHand2);
    Pokr->SetEnabled(false);
    Pokr->OnClick = Bind(this, &TwndSetup::PokrClick);
    Nahled = Place<TImage>(this, 336, 88, 297, 73);
    Nahled->Stretch = true;
    edJmeno = Place<TEdit>(this, 399, 419, 193, 20, crHand2);
    edJmeno->Color = clWhite;
    edJmeno->Font.Name = "MS Sans Serif";
    edJmeno->Font.Height = -16;
    edJmeno->Font.Color = clBlack;
    edJmeno->OnChange = Bind(this, &TwndSetup::edJmenoChange);
    SetActiveControl(edJmeno);

    imglstPriklady = NewComponent<TImageList>(this, 95, 100);
    imglstPocet5 = NewComponent<TImageList>(this, 35, 29);
    imglstPocet = NewComponent<TImageList>(this, 43, 29);
    imglstPokr = NewComponent<TImageList>(this, 94, 23);
    imglstTisk = NewComponent<TImageList>(this, 96, 23);
    imglstHraOzn1 = NewComponent<TImageList>(this, 152, 72);
    imglstHraOzn2 = NewComponent<TImageList>(this, 152, 70);
    OnCreate = Bind(this, &TwndSetup::FormCreate);
}

void TwndSetup::FormCreate(TObject*) {
    ChosenCount = ExampleCount;
    LoadHeaderButton(ibZpet, "BMP\\setup\\mzpet.bmp", "BMP\\setup\\mzpeth.bmp");
    const std::pair<TImageList*, const char*> files[] = {
        {imglstPriklady, "sipka_5"}, {imglstPriklady, "sipka_10"}, {imglstPriklady, "sipka_15"},
        {imglstPriklady, "sipka_20"}, {imglstPocet5, "pu_5_0"},     {imglstPocet5, "pu_5_1"},
        {imglstPocet, "pu_10_0"},     {imglstPocet, "pu_10_1"},     {imglstPocet, "pu_15_0"},
        {imglstPocet, "pu_15_1"},     {imglstPocet, "pu_20_0"},     {imglstPocet, "pu_20_1"},
        {imglstPokr, "pokracuj"},     {imglstPokr, "pokr1"},        {imglstTisk, "tiskni"},
        {imglstTisk, "tisk1"},        {imglstHraOzn1, "tu_test0"},  {imglstHraOzn1, "tu_spoj0"},
        {imglstHraOzn1, "tu_test1"},  {imglstHraOzn1, "tu_spoj1"},  {imglstHraOzn2, "tu_rozh0"},
        {imglstHraOzn2, "tu_obra0"},  {imglstHraOzn2, "tu_rozh1"},  {imglstHraOzn2, "tu_obra1"},
    };
    for (const auto& [list, name] : files) AddToImageList(list, std::string("BMP\\setup\\") + name + ".bmp");
    ShowFrame(imgPriklady, imglstPriklady, 0);
    for (TExtImage* image : {imgHra[0], imgHra[1], imgHra[2], imgHra[3], img5, img10, img15, img20, Tisk, Pokr})
        GiveSounds(image);
    const char* samples[4] = {"sampl_t", "sampl_s", "sampl_r", "sampl_o"};
    for (int k = 0; k < 4; ++k) {
        KindSamples[k] = std::make_unique<TBitmap>();
        LoadBitmap(KindSamples[k].get(), std::string("bmp\\setup\\") + samples[k] + ".bmp");
    }
}

void TwndSetup::ShowTile(int kind, bool chosen) {
    const Tile& t = kTiles[kind - 1];
    ShowFrame(imgHra[kind - 1], t.List == 1 ? imglstHraOzn1 : imglstHraOzn2, t.Normal + (chosen ? 2 : 0));
}

void TwndSetup::ShowCounts() {
    ShowFrame(img5, imglstPocet5, ChosenCount == 5 ? 1 : 0);
    ShowFrame(img10, imglstPocet, ChosenCount == 10 ? 1 : 0);
    ShowFrame(img15, imglstPocet, ChosenCount == 15 ? 3 : 2);
    ShowFrame(img20, imglstPocet, ChosenCount == 20 ? 5 : 4);
}

void TwndSetup::ResetSetup() {
    ChosenCount = 0;
    GameKind = 0;
    ClearPicture(Pokr);
    Pokr->SetEnabled(false);
    PokrReady = false;
    WithdrawTisk();
    KindChosen = false;
    ShowFrame(imgPriklady, imglstPriklady, 0);
    ShowCounts();
    // All four tiles show their normal look at once, the test tile too.
    for (int kind = 1; kind <= 4; ++kind) ShowTile(kind, false);
    ClearPicture(Nahled);
}

void TwndSetup::Appear(TExtImage* button, TImageList* frames) {
    button->SetEnabled(true);
    for (int step = 0; step < 23; ++step) {
        ShowFrame(button, frames, step);
        button->Repaint();
        Delay(20);
    }
}

void TwndSetup::OfferPokr() {
    if (PokrReady) return;
    PokrReady = true;
    Appear(Pokr, imglstPokr);
}

void TwndSetup::OfferTisk() {
    if (TiskReady) return;
    TiskReady = true;
    Appear(Tisk, imglstTisk);
}

void TwndSetup::WithdrawTisk() {
    TiskReady = false;
    ClearPicture(Tisk);
    Tisk->SetEnabled(false);
}

void TwndSetup::imgHraClick(TObject* Sender) {
    const int kind = static_cast<TControl*>(Sender)->Tag;
    if (kind == GameKind) return;
    GameKind = static_cast<uint8_t>(kind);
    for (int k = 1; k <= 4; ++k) ShowTile(k, k == kind);
    const TBitmap* sample = KindSamples[kind - 1].get();
    Nahled->SetBounds(kSamplePlaces[kind].X, kSamplePlaces[kind].Y, sample->Width(), sample->Height());
    Nahled->Picture->Assign(sample);
    for (TExtImage* tile : imgHra) tile->Repaint();
    KindChosen = true;
    if (!PokrReady && !edJmeno->Text().empty() && ChosenCount != 0) OfferPokr();
    if (GameKind == 4) WithdrawTisk();
    else if (!TiskReady && ChosenCount != 0) OfferTisk();
}

void TwndSetup::PrikladyClick(TObject* Sender) {
    ChosenCount = static_cast<uint8_t>(static_cast<TControl*>(Sender)->Tag);
    ShowCounts();
    for (TExtImage* c : {img5, img10, img15, img20}) c->Repaint();
    ShowFrame(imgPriklady, imglstPriklady, ChosenCount / 5 - 1);
    imgPriklady->Repaint();
    if (!PokrReady && !edJmeno->Text().empty() && KindChosen) OfferPokr();
    if (GameKind == 4) WithdrawTisk();
    else if (!TiskReady && KindChosen) OfferTisk();
}

bool TwndSetup::NameRefused() const {
    if (PlayerName.find('|') == std::string::npos) return false;
    ShowMessage(kNameBarMessage, MB_OK | MB_ICONERROR);
    return true;
}

void TwndSetup::edJmenoChange(TObject*) {
    PlayerName = Trimmed(edJmeno->Text());
    if (NameRefused()) return;
    if (!PlayerName.empty() && ChosenCount != 0 && KindChosen) {
        OfferPokr();
        return;
    }
    ShowFrame(Pokr, imglstPokr, 23);
    Pokr->Repaint();
    Pokr->SetEnabled(false);
    PokrReady = false;
    if (ChosenCount != 0 && KindChosen && GameKind != 4) OfferTisk();
    else WithdrawTisk();
}

void TwndSetup::PokrClick(TObject*) {
    if (NameRefused()) return;
    ExampleCount = ChosenCount;
    RightCount = 0;
    WrongCount = 0;
    switch (GameKind) {
    case 1:
        wndTest->DrawItems();
        wndTest->PrepareScreen();
        wndTest->ShowQuestion();
        wndTest->Show();
        break;
    default:
        // The matching, true-or-false and picture games start here as they come.
        break;
    }
}

void TwndSetup::TiskClick(TObject*) {
    auto name = PrintName(edJmeno->Text());
    HMODULE library = LoadLibrary(AssetPath(kPrintLibrary));
    if (!library) {
        ShowMessage("Nebola nájdená tlačová knižnica \"Kresta.dll\".", MB_OK | MB_ICONERROR);
        return;
    }
    // Unloaded however the call ends.
    struct Unload {
        HMODULE m;
        ~Unload() { FreeLibrary(m); }
    } unload{library};
    const char* exportName = GameKind < 5 ? kPrintExports[GameKind] : nullptr;
    auto print = exportName ? reinterpret_cast<PrintEntry>(GetProcAddress(library, exportName)) : nullptr;
    if (!print) {
        ShowMessage("Tlačová knižnica \"Kresta.dll\" nevie vytlačiť pracovné listy tohto druhu.", MB_OK | MB_ICONERROR);
        return;
    }
    print(name.data(), EraNo, TopicInEra, ChosenCount);
}

void TwndSetup::ibZpetClick(TObject*) {
    Delay(100);
    wndSelect->Show();
    Close();
}

void TwndSetup::imgZahlaviClick(TObject*) { wndHelp->ShowHelp(-2); }
