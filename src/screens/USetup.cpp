#include "USetup.h"

#include "AssetFiles.h"
#include "Cp1250.h"
#include "GameFrame.h"
#include "GameKinds.h"
#include "ItemDraw.h"
#include "OpenMistakes.h"
#include "ScreenRegistry.h"
#include "Selection.h"
#include "Settings.h"
#include "UHelp.h"
#include "USelect.h"

#include <algorithm>
#include <cstdio>
#include <set>

TwndSetup* wndSetup = nullptr;

namespace {

// Worksheets exist for the kinds that the print library exports.
bool KindPrints(int kind) {
    const GameKindInfo* info = FindKind(kind);
    return info && info->PrintExport;
}

// The colours of the mistakes control, those of the screen's buttons.
constexpr TColor kChybyOn = RGB(246, 199, 84), kChybyOnEdge = RGB(185, 131, 34);
constexpr TColor kChybyOff = RGB(248, 242, 226), kChybyOffEdge = RGB(205, 186, 146);
constexpr TColor kChybyText = RGB(27, 38, 52);

const std::string kNameBarMessage = "Meno nemôže obsahovať znak \"|\"";

bool IsBlankOrControl(char c) {
    return static_cast<unsigned char>(c) <= ' ';
}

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
    imgZahlavi = Place<TImage>(this, Layout::Setup::imgZahlavi, crHelp3);
    imgZahlavi->OnClick = Bind(this, &TwndSetup::imgZahlaviClick);
    ibZpet = PlaceHeaderButton(this, Layout::Frame::ibZpet);
    ibZpet->OnClick = Bind(this, &TwndSetup::ibZpetClick);
    for (const GameKindInfo& kind : GameKinds()) {
        TExtImage* tile =
            Place<TExtImage>(this, kind.Tile.Left, kind.Tile.Top, Layout::Setup::TileWidth,
                             Layout::Setup::TileHeight, crHand2);
        tile->Tag = kind.Number;
        tile->OnClick = Bind(this, &TwndSetup::imgHraClick);
        imgHra[kind.Number - 1] = tile;
    }
    auto count = [this](int n) {
        TExtImage* c = Place<TExtImage>(this, Layout::Setup::Count(n), crHand2);
        c->Tag = n;
        c->OnClick = Bind(this, &TwndSetup::PrikladyClick);
        return c;
    };
    img5 = count(5);
    img10 = count(10);
    img15 = count(15);
    img20 = count(20);
    imgPriklady = Place<TImage>(this, Layout::Setup::imgPriklady);
    Tisk = Place<TExtImage>(this, Layout::Setup::Tisk, crHand2);
    Tisk->SetEnabled(false);
    Tisk->OnClick = Bind(this, &TwndSetup::TiskClick);
    Pokr = Place<TExtImage>(this, Layout::Frame::Pokr, crHand2);
    Pokr->SetEnabled(false);
    Pokr->OnClick = Bind(this, &TwndSetup::PokrClick);
    Nahled = Place<TImage>(this, Layout::Setup::Nahled);
    Nahled->Stretch = true;
    edJmeno = Place<TEdit>(this, Layout::Setup::edJmeno, crHand2);
    edJmeno->Color = clWhite;
    edJmeno->Font.Name = "MS Sans Serif";
    edJmeno->Font.Height = -16;
    edJmeno->Font.Color = clBlack;
    edJmeno->OnChange = Bind(this, &TwndSetup::edJmenoChange);
    SetActiveControl(edJmeno);
    pnlMena = Place<TPanel>(this, Layout::Setup::pnlMena(Layout::Setup::MenaRows));
    pnlMena->Color = kScreenColor; // its frame
    pnlMena->SetVisible(false);
    for (int i = 0; i < Layout::Setup::MenaRows; ++i) {
        TLabel* row =
            Place<TLabel>(pnlMena, 1, 1 + i * Layout::Setup::MenaRowHeight,
                          Layout::Setup::edJmeno.Width - 2, Layout::Setup::MenaRowHeight, crHand2);
        row->AutoSize = false;
        row->Layout = TTextLayout::tlCenter;
        row->Font.Name = "MS Sans Serif";
        row->Font.Height = -14;
        row->Tag = i;
        row->OnClick = Bind(this, &TwndSetup::lbMenoClick);
        lbMeno[static_cast<size_t>(i)] = row;
    }
    pnlChyby = Place<TPanel>(this, Layout::Setup::pnlChyby);
    pnlChyby->SetVisible(false);
    lbChyby = Place<TLabel>(pnlChyby, 1, 1, Layout::Setup::pnlChyby.Width - 2,
                            Layout::Setup::pnlChyby.Height - 2, crHand2);
    lbChyby->AutoSize = false;
    lbChyby->Alignment = TAlignment::taCenter;
    lbChyby->Layout = TTextLayout::tlCenter;
    lbChyby->Font.Name = "MS Sans Serif";
    lbChyby->Font.Height = -14;
    lbChyby->Font.Color = kChybyText;
    lbChyby->OnClick = Bind(this, &TwndSetup::lbChybyClick);
    OnActivate = Bind(this, &TwndSetup::FormActivate);
    // Down, Up, Enter and Escape reach the list before the name box.
    KeyPreview = true;
    OnKeyDown = [this](TObject* sender, Word& key, TShiftState shift) {
        FormKeyDown(sender, key, shift);
    };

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
    LoadHeaderButton(ibZpet, Asset::SetupZpet, Asset::SetupZpetHover);
    for (int count : {5, 10, 15, 20})
        AddToImageList(imglstPriklady, CountArrow(count));
    for (int count : {5, 10, 15, 20}) {
        TImageList* list = count == 5 ? imglstPocet5 : imglstPocet;
        AddToImageList(list, CountButton(count, false));
        AddToImageList(list, CountButton(count, true));
    }
    AddToImageList(imglstPokr, Asset::Pokracuj);
    AddToImageList(imglstPokr, Asset::Pokr1);
    AddToImageList(imglstTisk, Asset::Tiskni);
    AddToImageList(imglstTisk, Asset::Tisk1);
    // Each tile list holds the normal pictures of its kinds in frame order,
    // then their chosen pictures.
    for (int list : {1, 2}) {
        TImageList* frames = list == 1 ? imglstHraOzn1 : imglstHraOzn2;
        for (bool chosen : {false, true})
            for (int frame = 0; frame < 2; ++frame)
                for (const GameKindInfo& kind : GameKinds())
                    if (kind.Tile.List == list && kind.Tile.Frame == frame)
                        AddToImageList(frames, chosen ? kind.Tile.Chosen : kind.Tile.Normal);
    }
    ShowFrame(imgPriklady, imglstPriklady, 0);
    for (TExtImage* image :
         {imgHra[0], imgHra[1], imgHra[2], imgHra[3], img5, img10, img15, img20, Tisk, Pokr})
        GiveSounds(image);
    for (const GameKindInfo& kind : GameKinds()) {
        KindSamples[kind.Number - 1] = std::make_unique<TBitmap>();
        LoadBitmap(KindSamples[kind.Number - 1].get(), KindSample(kind.Number));
    }
}

void TwndSetup::ShowTile(int kind, bool chosen) {
    const auto& tile = FindKind(kind)->Tile;
    ShowFrame(imgHra[kind - 1], tile.List == 1 ? imglstHraOzn1 : imglstHraOzn2,
              tile.Frame + (chosen ? 2 : 0));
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
    for (int kind = 1; kind <= 4; ++kind)
        ShowTile(kind, false);
    ClearPicture(Nahled);
    CloseNames();
    LoadClassLists();
    ChybyOn = true;
    OfferMistakes();
}

void TwndSetup::FormActivate(TObject*) {
    // Back from a game or its table: its answers are in the log now.
    OfferMistakes();
}

void TwndSetup::OfferMistakes() {
    Chyby.clear();
    if (KindChosen && !PlayerName.empty()) Chyby = OpenMistakesOfSelection();
    ShowMistakes();
}

void TwndSetup::ShowMistakes() {
    if (Chyby.empty()) {
        if (pnlChyby->Visible()) pnlChyby->SetVisible(false);
        return;
    }
    // On: gold as a chosen kind's tile; off: cream as a count not chosen.
    pnlChyby->Color = ChybyOn ? kChybyOnEdge : kChybyOffEdge;
    lbChyby->Color = ChybyOn ? kChybyOn : kChybyOff;
    lbChyby->SetCaption("Najprv moje chyby (" + std::to_string(Chyby.size()) + ")");
    lbChyby->Invalidate();
    pnlChyby->SetVisible(true);
    pnlChyby->Invalidate();
}

void TwndSetup::lbChybyClick(TObject*) {
    PlaySoundFile(ClickSoundFile);
    ChybyOn = !ChybyOn;
    ShowMistakes();
}

void TwndSetup::LoadClassLists() {
    Triedy = ::ReadClassLists(HdDir);
    // A list that is no list is the teacher's to mend: said once on standard
    // error, never to the pupil.
    static std::set<std::string> told;
    for (const std::string& line : Triedy.Skipped)
        if (told.insert(line).second) std::fprintf(stderr, "%s\n", line.c_str());
}

void TwndSetup::OfferNames() {
    Mena.clear();
    if (!Triedy.Empty()) {
        for (const std::string& name :
             SuggestNames(Triedy, Cp1250ToUtf8(edJmeno->Text()), Layout::Setup::MenaRows))
            // A name the box could not hold is not offered.
            if (auto cp = Utf8ToCp1250(name)) Mena.push_back(*cp);
    }
    MenoIndex = -1;
    ShowNames();
}

void TwndSetup::CloseNames() {
    Mena.clear();
    MenoIndex = -1;
    ShowNames();
}

void TwndSetup::ShowNames() {
    if (Mena.empty()) {
        if (pnlMena->Visible()) pnlMena->SetVisible(false);
        return;
    }
    const Box place = Layout::Setup::pnlMena(static_cast<int>(Mena.size()));
    pnlMena->SetBounds(place.Left, place.Top, place.Width, place.Height);
    for (size_t i = 0; i < lbMeno.size(); ++i) {
        TLabel* row = lbMeno[i];
        const bool shown = i < Mena.size();
        row->SetVisible(shown);
        if (!shown) continue;
        const bool chosen = static_cast<int>(i) == MenoIndex;
        row->Color = chosen ? kScreenColor : clWhite;
        row->Font.Color = chosen ? clWhite : clBlack;
        // A blank before the name keeps it off the frame when it fits.
        const std::string name = ShortenToFit(row, Mena[i]);
        row->SetCaption(tk::TextWidth(row->Font, " " + name) <= row->Width() ? " " + name : name);
        row->Invalidate();
    }
    pnlMena->SetVisible(true);
    pnlMena->Invalidate();
}

void TwndSetup::TakeName(int index) {
    if (index < 0 || index >= static_cast<int>(Mena.size())) return;
    const std::string name = Mena[static_cast<size_t>(index)];
    CloseNames();
    takingName_ = true;
    edJmeno->SetText(name);
    takingName_ = false;
    edJmeno->SetSelStart(static_cast<int>(name.size()));
    SetActiveControl(edJmeno);
}

void TwndSetup::FormKeyDown(TObject*, Word& Key, TShiftState) {
    if (!pnlMena->Visible()) return;
    const int last = static_cast<int>(Mena.size()) - 1;
    switch (Key) {
    case VK_DOWN:
        MenoIndex = std::min(MenoIndex + 1, last);
        break;
    case VK_UP:
        MenoIndex = std::max(MenoIndex - 1, 0);
        break;
    case VK_RETURN:
        if (MenoIndex < 0) return;
        TakeName(MenoIndex);
        Key = 0;
        return;
    case VK_ESCAPE:
        CloseNames();
        Key = 0;
        return;
    default:
        return;
    }
    Key = 0;
    ShowNames();
}

void TwndSetup::lbMenoClick(TObject* Sender) {
    PlaySoundFile(ClickSoundFile);
    TakeName(static_cast<TControl*>(Sender)->Tag);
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
    CloseNames();
    if (kind == GameKind) return;
    GameKind = static_cast<uint8_t>(kind);
    for (int k = 1; k <= 4; ++k)
        ShowTile(k, k == kind);
    const TBitmap* sample = KindSamples[kind - 1].get();
    const auto& place = FindKind(kind)->Sample;
    Nahled->SetBounds(place.Left, place.Top, sample->Width(), sample->Height());
    Nahled->Picture->Assign(sample);
    for (TExtImage* tile : imgHra)
        tile->Repaint();
    KindChosen = true;
    OfferMistakes();
    if (!PokrReady && !edJmeno->Text().empty() && ChosenCount != 0) OfferPokr();
    if (!KindPrints(GameKind))
        WithdrawTisk();
    else if (!TiskReady && ChosenCount != 0)
        OfferTisk();
}

void TwndSetup::PrikladyClick(TObject* Sender) {
    CloseNames();
    ChosenCount = static_cast<uint8_t>(static_cast<TControl*>(Sender)->Tag);
    ShowCounts();
    for (TExtImage* c : {img5, img10, img15, img20})
        c->Repaint();
    ShowFrame(imgPriklady, imglstPriklady, ChosenCount / 5 - 1);
    imgPriklady->Repaint();
    if (!PokrReady && !edJmeno->Text().empty() && KindChosen) OfferPokr();
    if (!KindPrints(GameKind))
        WithdrawTisk();
    else if (!TiskReady && KindChosen)
        OfferTisk();
}

bool TwndSetup::NameRefused() const {
    if (PlayerName.find('|') == std::string::npos) return false;
    ShowMessage(kNameBarMessage, MB_OK | MB_ICONERROR);
    return true;
}

void TwndSetup::edJmenoChange(TObject*) {
    PlayerName = Trimmed(edJmeno->Text());
    if (!takingName_) OfferNames();
    OfferMistakes();
    if (NameRefused()) return;
    if (!PlayerName.empty() && ChosenCount != 0 && KindChosen) {
        OfferPokr();
        return;
    }
    ShowFrame(Pokr, imglstPokr, 23);
    Pokr->Repaint();
    Pokr->SetEnabled(false);
    PokrReady = false;
    if (ChosenCount != 0 && KindChosen && KindPrints(GameKind))
        OfferTisk();
    else
        WithdrawTisk();
}

void TwndSetup::PokrClick(TObject*) {
    if (NameRefused()) return;
    ExampleCount = ChosenCount;
    DrawFirst = pnlChyby->Visible() && ChybyOn ? Chyby : std::vector<int>{};
    RightCount = 0;
    WrongCount = 0;
    if (TGameScreen* game = FindKind(GameKind) ? ScreenRegistry.Games[GameKind] : nullptr)
        game->StartGame();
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
    const GameKindInfo* kind = FindKind(GameKind);
    const char* exportName = kind ? kind->PrintExport : nullptr;
    auto print =
        exportName ? reinterpret_cast<PrintEntry>(GetProcAddress(library, exportName)) : nullptr;
    if (!print) {
        ShowMessage("Tlačová knižnica \"Kresta.dll\" nevie vytlačiť pracovné listy tohto druhu.",
                    MB_OK | MB_ICONERROR);
        return;
    }
    print(name.data(), EraNo, TopicInEra, ChosenCount);
}

void TwndSetup::ibZpetClick(TObject*) {
    Delay(100);
    wndSelect->Show();
    Close();
}

void TwndSetup::imgZahlaviClick(TObject*) {
    wndHelp->ShowHelp(kHelpSetup);
}
