#include "RowGame.h"

#include "AssetFiles.h"
#include "Errors.h"
#include "Selection.h"
#include "UHint.h"
#include "ULChSet.h"

TRowGameScreen::TRowGameScreen(int kind) : TGameScreen(FrameParts{}), Kind(kind) {
    imglstVyhodn = NewComponent<TImageList>(this, 32, 32);
    ibKont->OnMouseDown = Bind(this, &TRowGameScreen::ibKontMouseDown);
    ibNove->OnMouseDown = Bind(this, &TRowGameScreen::ibNoveMouseDown);
    Pokr->OnClick = Bind(this, &TRowGameScreen::PokrClick);
}

void TRowGameScreen::CreateFrame(Box (*marker)(int row)) {
    for (int row = 1; row <= kMaxRows; ++row) {
        TExtImage* m = Place<TExtImage>(this, marker(row));
        m->Tag = row;
        m->Hint = EvalHint;
        m->OnMouseDown = Bind(this, &TRowGameScreen::CheckDown);
        m->OnMouseUp = Bind(this, &TRowGameScreen::CheckUp);
        m->OnMouseEnter = Bind(this, &TRowGameScreen::CheckMouseEnter);
        Vyhodn[row - 1] = m;
    }
    if (Poz) LoadPicture(Poz, Asset::BgBlue);
    AddToImageList(imglstVyhodn, Asset::CheckOk);
    AddToImageList(imglstVyhodn, Asset::CheckKo);
    LoadFrame();
    for (int row = 1; row <= kMaxRows; ++row)
        ClearMarker(row);
}

void TRowGameScreen::PlaceCover() {
    zakryti = Place<TPanel>(this, Layout::Cover);
    zakryti->SetVisible(false);
    Poz = Place<TImage>(zakryti, 0, 0, Layout::Cover.Width, Layout::Cover.Height);
    Poz->Stretch = true;
}

int TRowGameScreen::TableCode() const {
    return FindKind(Kind)->TableCode;
}

void TRowGameScreen::StartGame() {
    // A game never repeats an item, so its section must hold enough of them.
    auto section = FindSection(Bank(), EraNo, TopicInEra);
    if (!section) {
        ShowMessage(kMissingDataMessage, MB_OK | MB_ICONERROR);
        throw EAbort();
    }
    if (static_cast<int>(DrawableItems(*section, BankKind(), TLChSet(0)).size()) < ExampleCount) {
        ShowMessage(kTooFewItemsMessage, MB_OK | MB_ICONERROR);
        throw EAbort();
    }
    PrepareScreen();
    DrawItems();
    Show();
}

void TRowGameScreen::PrepareScreen() {
    PaintTitle(Kind);
    RightCount = 0;
    WrongCount = 0;
    PlayedItems.clear();
    Evaluated = false;
    HistorySet.Clear();
    if (zakryti) zakryti->SetVisible(false);
    for (int row = 1; row <= kMaxRows; ++row)
        ClearMarker(row);
    SwitchOn(ibKont);
    SwitchOn(ibNove);
    WithdrawPokr();
    BeginRound();
}

void TRowGameScreen::BeginRound() {
    RowCount = ExampleCount >= 10 ? 10 : 5;
    ExampleCount = static_cast<uint8_t>(ExampleCount - RowCount);
    if (!zakryti || RowCount == 10) return;
    // The panel takes the colour of the background just left of its corner.
    zakryti->Color =
        Pozadi->Picture->Bitmap()->Canvas()->Pixel(Layout::Cover.Left - 1, Layout::Cover.Top);
    zakryti->SetVisible(true);
}

std::vector<int> TRowGameScreen::DrawSet(const LineList& bank, RowBank rowBank, LineList& section) {
    if (ReseedsAtEveryDraw()) Rng.Randomize();
    auto found = FindSection(bank, EraNo, TopicInEra);
    if (!found) {
        ShowMessage(kMissingDataMessage, MB_OK | MB_ICONERROR);
        throw EAbort();
    }
    section = std::move(*found);
    LineList working = section;
    auto items = DrawRowItems(working, rowBank, RowCount, HistorySet, RoundSet, Rng, DrawFirst);
    if (!items) {
        ShowMessage(kTooFewItemsMessage, MB_OK | MB_ICONERROR);
        throw EAbort();
    }
    return *items;
}

void TRowGameScreen::ClearMarker(int row) {
    TExtImage* m = Vyhodn[row - 1];
    m->Picture->Bitmap()->Clear();
    m->Picture->Changed();
    m->Cursor = crArrow1;
    m->ShowHint = false;
}

void TRowGameScreen::Evaluate() {
    for (int row = 1; row <= RowCount; ++row) {
        const bool right = RowIsRight(row);
        PlayedItems.push_back(Played(row));
        PlayedItems.back().Right = right;
        TExtImage* m = Vyhodn[row - 1];
        imglstVyhodn->GetBitmap(right ? 0 : 1, m->Picture->Bitmap());
        m->Picture->Changed();
        m->Cursor = right ? crArrow1 : crHand2;
        m->ShowHint = !right;
        ++(right ? RightCount : WrongCount);
        m->Repaint();
    }
    Evaluated = true;
}

void TRowGameScreen::ibKontMouseDown(TObject*, TMouseButton, TShiftState, int, int) {
    if (Evaluated) return;
    for (int32_t item : RoundSet.Slots)
        if (item >= 0) HistorySet.Add(item);
    Evaluate();
    SwitchOff(ibKont);
    SwitchOff(ibNove);
    LockRows(true);
    OfferPokr();
}

void TRowGameScreen::ibNoveMouseDown(TObject*, TMouseButton, TShiftState, int, int) {
    if (Evaluated) return;
    DrawItems();
    WithdrawPokr();
}

void TRowGameScreen::PokrClick(TObject*) {
    if (!Evaluated) return;
    if (ExampleCount == 0) {
        OpenTable(rsSetup, true);
        return;
    }
    SwitchOn(ibKont);
    SwitchOn(ibNove);
    WithdrawPokr();
    for (int row = 1; row <= RowCount; ++row)
        ClearMarker(row);
    ClearRows();
    LockRows(false);
    BeginRound();
    Evaluated = false;
    DrawItems();
}

void TRowGameScreen::CheckDown(TObject* Sender, TMouseButton, TShiftState, int, int) {
    auto* marker = static_cast<TExtImage*>(Sender);
    marker->ShowHint = false;
    if (marker->Cursor != crHand2) return;
    PlaySoundFile(ClickSoundFile);
    ShowRightAnswer(marker->Tag);
}

void TRowGameScreen::CheckUp(TObject*, TMouseButton, TShiftState, int, int) {
    if (wndHint) wndHint->Hide();
}

void TRowGameScreen::CheckMouseEnter(TObject* Sender) {
    auto* marker = static_cast<TExtImage*>(Sender);
    if (marker->Cursor == crHand2) marker->ShowHint = true;
}
