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

// The colours of the mistakes control, those of the screen's buttons: gold
// as a chosen kind's tile when on, cream as a count not chosen when off.
constexpr TColor kGoldLight = RGB(253, 228, 150), kGold = RGB(246, 199, 84),
                 kGoldDark = RGB(185, 131, 34);
constexpr TColor kCream = RGB(248, 242, 226), kCreamAlt = RGB(239, 230, 206),
                 kCreamEdge = RGB(205, 186, 146);
constexpr TColor kInk = RGB(27, 38, 52), kDeep = RGB(13, 36, 61);
// How long the name box's text stays unchanged before its mistakes are looked up.
constexpr unsigned kNameSettleMs = 300;
// How often the screen asks whether the index of the log is ready, and how
// many times it is brought up to date for one look-up before the screen gives
// up (a log that cannot be read).
constexpr unsigned kIndexPollMs = 50;
constexpr int kIndexRounds = 3;

TColor Mix(TColor a, TColor b, double t) {
    auto ch = [t](int x, int y) { return static_cast<uint8_t>(x + (y - x) * t + 0.5); };
    return RGB(ch(GetRValue(a), GetRValue(b)), ch(GetGValue(a), GetGValue(b)),
               ch(GetBValue(a), GetBValue(b)));
}

// The share of the pixel (x, y) inside a rectangle with rounded corners,
// from 4 x 4 samples.
double RoundCover(int x, int y, double left, double top, double w, double h, double r) {
    int inside = 0;
    for (int sy = 0; sy < 4; ++sy)
        for (int sx = 0; sx < 4; ++sx) {
            const double px = x + (sx + 0.5) / 4, py = y + (sy + 0.5) / 4;
            if (px < left || py < top || px > left + w || py > top + h) continue;
            const double cx = std::clamp(px, left + r, left + w - r);
            const double cy = std::clamp(py, top + r, top + h - r);
            if ((px - cx) * (px - cx) + (py - cy) * (py - cy) <= r * r) ++inside;
        }
    return inside / 16.0;
}

// The share of the pixel (x, y) within half a width of the segment a-b.
double LineCover(int x, int y, double ax, double ay, double bx, double by, double width) {
    int inside = 0;
    const double dx = bx - ax, dy = by - ay, len2 = dx * dx + dy * dy;
    for (int sy = 0; sy < 4; ++sy)
        for (int sx = 0; sx < 4; ++sx) {
            const double px = x + (sx + 0.5) / 4, py = y + (sy + 0.5) / 4;
            const double t = std::clamp(((px - ax) * dx + (py - ay) * dy) / len2, 0.0, 1.0);
            const double qx = ax + t * dx - px, qy = ay + t * dy - py;
            if (qx * qx + qy * qy <= width * width / 4) ++inside;
        }
    return inside / 16.0;
}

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
    imgChyby = Place<TExtImage>(this, Layout::Setup::pnlChyby, crHand2);
    imgChyby->SetVisible(false);
    imgChyby->OnClick = Bind(this, &TwndSetup::imgChybyClick);
    imgChyby->OnMouseEnter = [this](TObject*) {
        chybyHover_ = true;
        PaintMistakes();
    };
    imgChyby->OnMouseLeave = [this](TObject*) {
        chybyHover_ = false;
        PaintMistakes();
    };
    tmChyby = NewComponent<TTimer>(this);
    tmChyby->SetEnabled(false);
    tmChyby->SetInterval(kNameSettleMs);
    tmChyby->OnTimer = Bind(this, &TwndSetup::tmChybyTimer);
    tmIndex = NewComponent<TTimer>(this);
    tmIndex->SetEnabled(false);
    tmIndex->SetInterval(kIndexPollMs);
    tmIndex->OnTimer = Bind(this, &TwndSetup::tmIndexTimer);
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
    ForgetMistakes();
    OfferMistakes();
}

void TwndSetup::FormActivate(TObject*) {
    // Back from a game or its table: its answers are in the log now.
    ForgetMistakes();
    OfferMistakes();
}

void TwndSetup::ForgetMistakes() {
    chybyAsked_.clear();
}

void TwndSetup::OfferMistakes() {
    tmChyby->SetEnabled(false);
    tmIndex->SetEnabled(false);
    const bool asks = KindChosen && !PlayerName.empty();
    // The name last, as it may hold anything.
    const std::string asked = asks ? std::to_string(EraNo) + "-" + std::to_string(TopicInEra) +
                                         "-" + std::to_string(GameKind) + "|" + PlayerName
                                   : std::string();
    if (!asked.empty() && asked == chybyAsked_) return;
    chybyAsked_ = asked;
    Chyby.clear();
    if (asks) {
        if (auto found = OpenMistakesOfSelection()) {
            Chyby = std::move(*found);
            indexRounds_ = {};
        } else {
            if (indexRounds_.first != asked) indexRounds_ = {asked, 0};
            if (++indexRounds_.second < kIndexRounds) {
                // Shown once the index is ready; till then no control, and a
                // game started meanwhile draws as any other.
                chybyAsked_.clear();
                tmIndex->SetEnabled(true);
            } else {
                indexRounds_ = {}; // it cannot be had: no mistakes offered
            }
        }
    }
    ShowMistakes();
}

void TwndSetup::tmChybyTimer(TObject*) {
    OfferMistakes();
}

void TwndSetup::tmIndexTimer(TObject*) {
    if (!MistakesIndexBusy()) OfferMistakes();
}

bool TwndSetup::WaitsForMistakes() const {
    return tmChyby->Enabled() || tmIndex->Enabled();
}

std::string TwndSetup::ChybyCaption() const {
    return "Najprv moje chyby (" + std::to_string(Chyby.size()) + ")";
}

void TwndSetup::ShowMistakes() {
    if (Chyby.empty()) {
        chybyHover_ = false;
        if (imgChyby->Visible()) imgChyby->SetVisible(false);
        return;
    }
    PaintMistakes();
    imgChyby->SetVisible(true);
}

// A button with rounded corners on the screen's background: a check box with
// a tick while on, empty while off, lighter under the mouse, and the caption.
void TwndSetup::PaintMistakes() {
    const Box place = Layout::Setup::pnlChyby;
    const int w = place.Width, h = place.Height;
    TBitmap* pict = imgChyby->Picture->Bitmap();
    pict->SetSize(w, h);
    TCanvas* canvas = pict->Canvas();
    TBitmap* back = Pozadi->Picture->Bitmap();
    const bool hasBack = back->Width() >= place.Left + w && back->Height() >= place.Top + h;
    const TColor top = ChybyOn ? kGoldLight : kCream, bottom = ChybyOn ? kGold : kCreamAlt;
    const TColor edge = ChybyOn ? kGoldDark : kCreamEdge;
    const double lift = chybyHover_ ? 0.35 : 0.0;
    const double bx = 6, by = 4, bs = h - 9.0; // the check box
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            TColor c = hasBack ? back->Canvas()->Pixel(place.Left + x, place.Top + y) : Color;
            // A shadow a pixel below, the edge, then the face.
            c = Mix(c, kDeep, 0.6 * RoundCover(x, y, 0, 1, w, h - 1, 8));
            c = Mix(c, edge, RoundCover(x, y, 0, 0, w, h - 1, 8));
            const TColor face = Mix(Mix(top, bottom, y / double(h)), clWhite, lift);
            c = Mix(c, face, RoundCover(x, y, 1, 1, w - 2, h - 3, 7));
            c = Mix(c, kInk, RoundCover(x, y, bx, by, bs, bs, 3));
            c = Mix(c, clWhite, RoundCover(x, y, bx + 1.2, by + 1.2, bs - 2.4, bs - 2.4, 2));
            if (ChybyOn) {
                const double tick = std::max(
                    LineCover(x, y, bx + 3, by + bs * 0.52, bx + bs * 0.42, by + bs - 3.2, 2.2),
                    LineCover(x, y, bx + bs * 0.42, by + bs - 3.2, bx + bs - 2.6, by + 2.8, 2.2));
                c = Mix(c, RGB(30, 120, 45), tick);
            }
            canvas->SetPixel(x, y, c);
        }
    canvas->Font.Name = "MS Sans Serif";
    canvas->Font.Height = -14;
    canvas->Font.Style = fsBold;
    canvas->Font.Color = kInk;
    canvas->Brush.Style = TBrushStyle::bsClear;
    const std::string caption = ChybyCaption();
    const int textLeft = static_cast<int>(bx + bs) + 6;
    const int textWidth = canvas->TextWidth(caption);
    canvas->TextOut(textLeft + std::max(0, (w - 4 - textLeft - textWidth) / 2),
                    (h - 1 - canvas->TextHeight(caption)) / 2, caption);
    imgChyby->Picture->Changed();
    imgChyby->Invalidate();
}

void TwndSetup::imgChybyClick(TObject*) {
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
    // Looked up once the text has settled, not at every key.
    tmChyby->SetEnabled(false);
    tmChyby->SetEnabled(true);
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
    // A name typed just now has not settled yet.
    OfferMistakes();
    DrawFirst = imgChyby->Visible() && ChybyOn ? Chyby : std::vector<int>{};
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
    // The sheet puts the pupil's own mistakes first as the switch on this
    // screen says: on only while it is shown (for a name typed just now, once
    // looked up). A library that knows no such switch prints as it always has.
    OfferMistakes();
    using MistakesSwitch = void (*)(uint8_t);
    if (auto chyby = reinterpret_cast<MistakesSwitch>(GetProcAddress(library, "Chyby")))
        chyby(imgChyby->Visible() && ChybyOn ? 1 : 0);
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
