#include "UObrazky.h"

#include "AssetFiles.h"
#include "DataFiles.h"
#include "Selection.h"
#include "UFoto.h"

TwndObrazky* wndObrazky = nullptr;

TwndObrazky::TwndObrazky() : TRowGameScreen(gkObrazky) {
    Caption = "Orvalda - Úlohy s obrázkami";
    for (int i = 1; i <= kMaxRows; ++i) {
        TLabel* label = Place<TLabel>(this, Layout::Obrazky::Label(i), crHand2);
        StyleLabel(label, 16);
        label->Layout = TTextLayout::tlCenter;
        label->Tag = i;
        label->OnClick = Bind(this, &TwndObrazky::MapaClick);
        TExtImage* answer = Place<TExtImage>(this, Layout::Obrazky::Answer(i), crHand2);
        answer->Tag = i;
        answer->Center = true;
        answer->OnClick = Bind(this, &TwndObrazky::MapaClick);
        Rows[i - 1] = {label, answer};
    }
    PlaceCover();
    SelMark = std::make_unique<TBitmap>();
    OnCreate = Bind(this, &TwndObrazky::FormCreate);
}

void TwndObrazky::FormCreate(TObject*) {
    LoadPicture(Pozadi, Asset::BgObra);
    LoadBitmap(SelMark.get(), Asset::TestSel);
    CreateFrame(Layout::Obrazky::Marker);
    Evaluated = false;
}

const LineList& TwndObrazky::Bank() const {
    return ObrData;
}

void TwndObrazky::PrepareScreen() {
    Rng.Randomize();
    for (int i = 1; i <= kMaxRows; ++i) {
        Rows[i - 1].lbOt->Cursor = crHand2;
        Rows[i - 1].Odp->Cursor = crHand2;
        ClearAnswerMark(i);
    }
    TRowGameScreen::PrepareScreen();
}

void TwndObrazky::ClearAnswerMark(int row) {
    TExtImage* odp = Rows[row - 1].Odp;
    odp->Picture->Bitmap()->Clear();
    odp->Picture->Changed();
}

void TwndObrazky::DrawItems() {
    LineList section;
    const std::vector<int> items = DrawSet(ObrData, RowBank::Pictures, section);
    for (int i = 1; i <= RowCount; ++i) {
        TOtazkaObrazky& item = Item(i);
        item = BuildPictureItem(section, items[static_cast<size_t>(i - 1)], Rng);
        TLabel* label = Rows[i - 1].lbOt;
        const std::string shown = ShortenToFit(label, item.Question);
        label->SetCaption(shown);
        // A shortened question is there whole in the tooltip.
        label->ShowHint = shown != item.Question;
        label->Hint = label->ShowHint ? item.Question : std::string();
        ClearAnswerMark(i);
    }
}

void TwndObrazky::MapaClick(TObject* Sender) {
    if (Evaluated) return;
    const int row = static_cast<TControl*>(Sender)->Tag;
    if (row < 1 || row > RowCount) return;
    CurrentRow = row;
    PlaySoundFile(ClickSoundFile);
    wndFoto->OpenItem(row, Item(row));
    if (Item(row).Choice < 100) wndFoto->ShowChoice();
    wndFoto->Show();
    // The dialog is left only after a choice, so the row has its answer.
    TExtImage* odp = Rows[row - 1].Odp;
    odp->Picture->Assign(SelMark.get());
    odp->Invalidate();
}

bool TwndObrazky::RowIsRight(int row) const {
    const TOtazkaObrazky& item = Items[static_cast<size_t>(row - 1)];
    return item.Choice == item.Correct;
}

PlayedItem TwndObrazky::Played(int row) const {
    const TOtazkaObrazky& item = Items[static_cast<size_t>(row - 1)];
    return {item.Record, item.Question, false,
            item.Choice < 3 ? item.Options[item.Choice] : std::string()};
}

void TwndObrazky::ShowRightAnswer(int row) {
    CurrentRow = row;
    wndFoto->OpenItem(row, Item(row));
    wndFoto->ShowSolution();
    wndFoto->Show();
}

void TwndObrazky::LockRows(bool locked) {
    for (int i = 1; i <= RowCount; ++i) {
        Rows[i - 1].lbOt->Cursor = locked ? crArrow1 : crHand2;
        Rows[i - 1].Odp->Cursor = locked ? crArrow1 : crHand2;
    }
}

void TwndObrazky::ClearRows() {
    for (int i = 1; i <= RowCount; ++i)
        ClearAnswerMark(i);
}
