#include "USpravne.h"

#include "AssetFiles.h"
#include "Cp1250.h"
#include "DataFiles.h"
#include "Selection.h"
#include "UHint.h"

TwndSpravne* wndSpravne = nullptr;

namespace {

const std::string kTrueStatement = *Utf8ToCp1250("Správne tvrdenie");
const std::string kFalseStatement = *Utf8ToCp1250("Chybné tvrdenie");

} // namespace

TwndSpravne::TwndSpravne() : TRowGameScreen(gkSpravne) {
    Caption = "Orvalda - Správne odpovedi";
    for (int i = 1; i <= kMaxRows; ++i) {
        TLabel* label = Place<TLabel>(this, Layout::Spravne::Label(i));
        StyleLabel(label, 16);
        label->Layout = TTextLayout::tlCenter;
        TExtImage* answer = Place<TExtImage>(this, Layout::Spravne::Answer(i), crHand2);
        answer->Tag = i;
        answer->OnMouseDown = Bind(this, &TwndSpravne::OdpMouseDown);
        Rows[i - 1] = {label, answer, NotAnswered};
    }
    PlaceCover();
    YesPicture = std::make_unique<TBitmap>();
    NoPicture = std::make_unique<TBitmap>();
    OnCreate = Bind(this, &TwndSpravne::FormCreate);
}

void TwndSpravne::FormCreate(TObject*) {
    HistorySet.Clear();
    RoundSet.Clear();
    LoadPicture(Pozadi, Asset::BgRozh);
    LoadBitmap(YesPicture.get(), Asset::RozhYes);
    LoadBitmap(NoPicture.get(), Asset::RozhNo);
    CreateFrame(Layout::Spravne::Marker);
    Evaluated = false;
}

const LineList& TwndSpravne::Bank() const {
    return SprData;
}

void TwndSpravne::PrepareScreen() {
    for (int i = 1; i <= kMaxRows; ++i) {
        ClearAnswer(i);
        Rows[i - 1].Odp->Cursor = crHand2;
    }
    TRowGameScreen::PrepareScreen();
}

void TwndSpravne::ClearAnswer(int row) {
    Row& r = Rows[row - 1];
    r.Odp->Picture->Bitmap()->Clear();
    r.Odp->Picture->Changed();
    r.Answer = NotAnswered;
}

void TwndSpravne::DrawItems() {
    LineList section;
    const std::vector<int> items = DrawSet(SprData, RowBank::Statements, section);
    for (int i = 1; i <= RowCount; ++i) {
        const StatementItem s =
            ParseStatement(section[static_cast<size_t>(items[static_cast<size_t>(i - 1)])]);
        Items[i - 1] = {s.Statement, s.IsTrue,
                        section[static_cast<size_t>(items[static_cast<size_t>(i - 1)])] + "\r\n"};
        TLabel* label = Rows[i - 1].lbOt;
        label->Font.Height = -FitText(s.Statement, label->Width());
        label->SetCaption(s.Statement);
        ClearAnswer(i);
    }
}

void TwndSpravne::OdpMouseDown(TObject* Sender, TMouseButton, TShiftState, int, int) {
    auto* picture = static_cast<TExtImage*>(Sender);
    if (picture->Cursor == crArrow1) return;
    PlaySoundFile(ClickSoundFile);
    Row& r = Rows[picture->Tag - 1];
    r.Answer = r.Answer == AnsweredTrue ? AnsweredFalse : AnsweredTrue;
    picture->Picture->Assign(r.Answer == AnsweredTrue ? YesPicture.get() : NoPicture.get());
    picture->Repaint();
}

bool TwndSpravne::RowIsRight(int row) const {
    const uint8_t answer = Rows[row - 1].Answer;
    return answer != NotAnswered && (answer == AnsweredTrue) == Items[row - 1].IsTrue;
}

PlayedItem TwndSpravne::Played(int row) const {
    static const std::string yes = *Utf8ToCp1250("áno"), no = *Utf8ToCp1250("nie");
    const uint8_t answer = Rows[row - 1].Answer;
    return {Items[row - 1].Record, Items[row - 1].Statement, false,
            answer == NotAnswered    ? std::string()
            : answer == AnsweredTrue ? yes
                                     : no};
}

void TwndSpravne::ShowRightAnswer(int row) {
    wndHint->ShowBubble(Items[row - 1].IsTrue ? kTrueStatement : kFalseStatement, Vyhodn[row - 1],
                        this);
}

void TwndSpravne::LockRows(bool locked) {
    for (int i = 1; i <= RowCount; ++i)
        Rows[i - 1].Odp->Cursor = locked ? crArrow1 : crHand2;
}

void TwndSpravne::ClearRows() {
    for (int i = 1; i <= RowCount; ++i)
        ClearAnswer(i);
}
