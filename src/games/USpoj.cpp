#include "USpoj.h"

#include "AssetFiles.h"
#include "DataFiles.h"
#include "Selection.h"
#include "UHint.h"

#include <cstdlib>

TwndSpoj* wndSpoj = nullptr;

namespace {

constexpr TColor kOvalColor = clWhite;
constexpr TColor kSelectedEdge = RGB(232, 176, 40);
// A press that moves the oval no further than this is a tap, not a drag.
constexpr int kTapSlop = 3;

// How much of a pixel a pill of the given box covers, 0..1, from 4 × 4
// samples, so the outline of a chosen oval has a smooth edge.
double PillCoverage(int x, int y, double left, double top, double right, double bottom) {
    const double r = (bottom - top) / 2;
    int hits = 0;
    for (int sy = 0; sy < 4; ++sy)
        for (int sx = 0; sx < 4; ++sx) {
            const double px = x + (sx + 0.5) / 4, py = y + (sy + 0.5) / 4;
            if (py < top || py > bottom || px < left || px > right) continue;
            const double cx = px < left + r ? left + r : (px > right - r ? right - r : px);
            const double dx = px - cx, dy = py - (top + r);
            hits += dx * dx + dy * dy <= r * r;
        }
    return hits / 16.0;
}

TColor Mix(TColor a, TColor b, double t) {
    auto channel = [&](int shift) {
        const double ca = (a >> shift) & 0xFF, cb = (b >> shift) & 0xFF;
        return static_cast<TColor>(ca + (cb - ca) * t + 0.5) << shift;
    };
    return channel(0) | channel(8) | channel(16);
}

} // namespace

void TMujPanel::Paint(TCanvas& canvas) {
    canvas.Brush = {kOvalColor, TBrushStyle::bsSolid};
    canvas.FillRect({0, 0, Width(), Height()});
    if (!Selected) return;
    // A golden ring two pixels wide inside the oval's edge.
    for (int y = 0; y < Height(); ++y)
        for (int x = 0; x < Width(); ++x) {
            const double inner = PillCoverage(x, y, 2.5, 2.5, Width() - 2.5, Height() - 2.5);
            if (inner < 1) canvas.SetPixel(x, y, Mix(kSelectedEdge, kOvalColor, inner));
        }
}

TwndSpoj::TwndSpoj() : TRowGameScreen(gkSpoj) {
    Caption = "Orvalda - Spájačky";
    Pozadi->OnMouseDown = [this](TObject*, TMouseButton, TShiftState, int, int) {
        Select(nullptr);
    };
    for (int i = 1; i <= kMaxRows; ++i) {
        TLabel* label = Place<TLabel>(this, Layout::Spoj::Label(i));
        StyleLabel(label, 16, clWhite);
        label->Alignment = TAlignment::taCenter;
        label->Layout = TTextLayout::tlCenter;
        label->OnMouseDown = Pozadi->OnMouseDown;
        Rows[i - 1].lbOt = label;
    }
    OnCreate = Bind(this, &TwndSpoj::FormCreate);
}

void TwndSpoj::FormCreate(TObject*) {
    HistorySet.Clear();
    RoundSet.Clear();
    CreateItems();
    CreateFrame(Layout::Spoj::Marker);
    Evaluated = false;
}

void TwndSpoj::CreateItems() {
    for (int i = 1; i <= kMaxRows; ++i) {
        const Box place = Layout::Spoj::Oval(i);
        TMujPanel* oval = Place<TMujPanel>(this, place);
        oval->Color = kOvalColor;
        TLabel* text = NewControl<TLabel>(oval);
        text->Font.Name = "MS Sans Serif";
        text->Font.Height = -16;
        text->Font.Color = clBlack;
        text->Transparent = true;
        text->SetCaption("W");
        text->AutoSize = false; // keeps the height of one line of its font
        text->SetBounds(0, (place.Height - text->Height()) / 2, place.Width, text->Height());
        text->SetCaption("");
        text->Alignment = TAlignment::taCenter;
        text->Layout = TTextLayout::tlCenter;
        text->Cursor = crHand2;
        text->OnMouseDown = Bind(this, &TwndSpoj::TextMouseDown);
        text->OnMouseMove = [this](TObject* s, TShiftState sh, int x, int y) {
            TextMouseMove(s, sh, x, y);
        };
        text->OnMouseUp = Bind(this, &TwndSpoj::TextMouseUp);
        oval->Text = text;
        // The pill of the oval's row, one pixel larger than the oval itself.
        oval->SetRoundRectRegion(0, 0, place.Width + 1, place.Height + 1, 20, 20);
        oval->HomeLeft = place.Left;
        oval->HomeTop = place.Top;
        oval->OnMouseDown = Bind(this, &TwndSpoj::OvalMouseDown);
        oval->OnMouseMove = [this](TObject* s, TShiftState sh, int x, int y) {
            OvalMouseMove(s, sh, x, y);
        };
        oval->OnMouseUp = Bind(this, &TwndSpoj::OvalMouseUp);
        Rows[i - 1].Oval = oval;
    }
}

const LineList& TwndSpoj::Bank() const {
    return SpojData;
}

void TwndSpoj::BeginRound() {
    TRowGameScreen::BeginRound();
    TBitmap title;
    LoadBitmap(&title, TitlePicture(EraNo, TopicInEra, Kind));
    LoadPicture(Pozadi, RowCount == 10 ? Asset::BgSpoj : Asset::BgSpoj5);
    Pozadi->Picture->Bitmap()->Canvas()->Draw(kTitleRect.Left, kTitleRect.Top, &title);
    Pozadi->Picture->Changed();
    if (RowCount == 10) return;
    for (int i = 6; i <= kMaxRows; ++i) {
        for (TControl* c :
             std::initializer_list<TControl*>{Rows[i - 1].lbOt, Rows[i - 1].Oval, Vyhodn[i - 1]}) {
            c->SetVisible(false);
            Repaint();
        }
    }
}

void TwndSpoj::PrepareScreen() {
    Select(nullptr);
    for (int i = 1; i <= kMaxRows; ++i) {
        Rows[i - 1].lbOt->SetVisible(true);
        Rows[i - 1].Oval->SetVisible(true);
        Rows[i - 1].Oval->Text->Cursor = crHand2;
        Rows[i - 1].Oval->Cursor = crHand2;
        Vyhodn[i - 1]->SetVisible(true);
    }
    TRowGameScreen::PrepareScreen();
}

void TwndSpoj::DrawItems() {
    Select(nullptr);
    LineList section;
    const std::vector<int> items = DrawSet(SpojData, RowBank::Pairs, section);
    for (int i = 1; i <= RowCount; ++i) {
        const PairItem pair =
            ParsePair(section[static_cast<size_t>(items[static_cast<size_t>(i - 1)])]);
        const std::string& line = section[static_cast<size_t>(items[static_cast<size_t>(i - 1)])];
        Items[i - 1] = {pair.LeftText, pair.RightText, line + "\r\n"};
        TLabel* label = Rows[i - 1].lbOt;
        label->Font.Height = -FitText(pair.LeftText, label->Width());
        label->SetCaption(pair.LeftText);
    }
    DealItems();
}

void TwndSpoj::DealItems() {
    const std::vector<int> order = RandomOrder(RowCount, Rng);
    for (int j = 1; j <= RowCount; ++j) {
        const TOtazkaSpoj& item = Items[static_cast<size_t>(order[static_cast<size_t>(j - 1)])];
        TMujPanel* oval = Rows[j - 1].Oval;
        oval->Text->Font.Height = -FitText(item.RightText, Layout::Spoj::OvalTextWidth);
        oval->Text->SetCaption(item.RightText);
        oval->PairKey = item.LeftText;
        // The ovals fill one after the other.
        Repaint();
    }
}

bool TwndSpoj::RowIsRight(int row) const {
    return Rows[row - 1].lbOt->Caption() == Rows[row - 1].Oval->PairKey;
}

PlayedItem TwndSpoj::Played(int row) const {
    const TOtazkaSpoj& item = Items[row - 1];
    return {item.Record, item.LeftText, false, Rows[row - 1].Oval->Text->Caption()};
}

void TwndSpoj::ShowRightAnswer(int row) {
    wndHint->ShowBubble(Items[row - 1].RightText, Vyhodn[row - 1], this);
}

void TwndSpoj::LockRows(bool locked) {
    Select(nullptr);
    for (int i = 1; i <= RowCount; ++i) {
        // The margin of an oval drags it as its text does, so both show it.
        Rows[i - 1].Oval->Cursor = locked ? crArrow1 : crHand2;
        Rows[i - 1].Oval->Text->Cursor = locked ? crArrow1 : crHand2;
    }
}

void TwndSpoj::Exchange(TMujPanel* a, TMujPanel* b) {
    if (a == b) return;
    const std::string text = a->Text->Caption();
    const TFont font = a->Text->Font;
    const std::string key = a->PairKey;
    a->Text->Font = b->Text->Font;
    a->Text->SetCaption(b->Text->Caption());
    a->PairKey = b->PairKey;
    b->Text->Font = font;
    b->Text->SetCaption(text);
    b->PairKey = key;
}

void TwndSpoj::Select(TMujPanel* oval) {
    if (SelectedOval == oval) return;
    if (SelectedOval) {
        SelectedOval->Selected = false;
        SelectedOval->Invalidate();
    }
    SelectedOval = oval;
    if (oval) {
        oval->Selected = true;
        oval->Invalidate();
    }
}

bool TwndSpoj::FindDropTarget() {
    const TPoint cursor = GetCursorPos();
    for (const auto& child : Controls()) {
        auto* oval = dynamic_cast<TMujPanel*>(child.get());
        if (!oval || !oval->Visible()) continue;
        const int l = Left() + oval->Left(), t = Top() + oval->Top();
        if (l < cursor.X && cursor.X < l + oval->Width() && t < cursor.Y &&
            cursor.Y < t + oval->Height()) {
            DropTarget = oval;
            return true;
        }
    }
    return false;
}

void TwndSpoj::OvalMouseDown(TObject* Sender, TMouseButton, TShiftState, int X, int Y) {
    if (Evaluated) return;
    auto* oval = static_cast<TMujPanel*>(Sender);
    Dragging = true;
    GrabX = X;
    GrabY = Y;
    pressedAt_ = GetCursorPos();
    moved_ = false;
    oval->BringToFront();
}

void TwndSpoj::OvalMouseMove(TObject* Sender, TShiftState, int X, int Y) {
    if (!Dragging) return;
    auto* oval = static_cast<TMujPanel*>(Sender);
    const TPoint now = GetCursorPos();
    if (std::abs(now.X - pressedAt_.X) > kTapSlop || std::abs(now.Y - pressedAt_.Y) > kTapSlop) {
        if (!moved_) Select(nullptr);
        moved_ = true;
    }
    oval->SetBounds(oval->Left() + X - GrabX, oval->Top() + Y - GrabY, oval->Width(),
                    oval->Height());
    oval->Repaint();
    Repaint();
}

void TwndSpoj::OvalMouseUp(TObject* Sender, TMouseButton, TShiftState, int, int) {
    if (Evaluated) return;
    auto* oval = static_cast<TMujPanel*>(Sender);
    const bool wasDrag = Dragging && moved_;
    Dragging = false;
    if (wasDrag) {
        if (FindDropTarget()) Exchange(oval, DropTarget);
    } else if (!SelectedOval) {
        Select(oval);
    } else {
        // A tap on a second oval exchanges the two as a drop would; a tap on
        // the chosen oval only lets it go.
        Exchange(SelectedOval, oval);
        Select(nullptr);
    }
    oval->SetBounds(oval->HomeLeft, oval->HomeTop, oval->Width(), oval->Height());
    Repaint();
}

// The caption lies at the oval's top-left corner, so its coordinates are the
// oval's and a press on the text drags the oval as a press on its margin does.
void TwndSpoj::TextMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X,
                             int Y) {
    TControl* text = static_cast<TControl*>(Sender);
    OvalMouseDown(text->Parent(), Button, Shift, X + text->Left(), Y + text->Top());
}

void TwndSpoj::TextMouseMove(TObject* Sender, TShiftState Shift, int X, int Y) {
    TControl* text = static_cast<TControl*>(Sender);
    OvalMouseMove(text->Parent(), Shift, X + text->Left(), Y + text->Top());
}

void TwndSpoj::TextMouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, int X, int Y) {
    TControl* text = static_cast<TControl*>(Sender);
    OvalMouseUp(text->Parent(), Button, Shift, X + text->Left(), Y + text->Top());
}

void TwndSpoj::TitulClick(TObject* Sender) {
    Select(nullptr);
    TRowGameScreen::TitulClick(Sender);
}

void TwndSpoj::ibTabMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, int X,
                              int Y) {
    Select(nullptr);
    TRowGameScreen::ibTabMouseDown(Sender, Button, Shift, X, Y);
}

void TwndSpoj::ibZpetClick(TObject* Sender) {
    Select(nullptr);
    TRowGameScreen::ibZpetClick(Sender);
}
