#include "UFoto.h"

#include "AssetFiles.h"
#include "PhotoName.h"
#include "Selection.h"

TwndFoto* wndFoto = nullptr;

TwndFoto::TwndFoto() {
    Caption = "Orvalda - Obrázok";
    Color = kScreenColor;
    Cursor = crArrow1;
    Otazka = Place<TLabel>(this, Layout::Foto::Otazka);
    StyleLabel(Otazka, 16);
    Otazka->Alignment = TAlignment::taCenter;
    Otazka->Layout = TTextLayout::tlCenter;
    Otazka->WordWrap = true;
    for (int k = 0; k < 3; ++k) {
        TLabel* option = Place<TLabel>(this, Layout::Foto::Moznost(k), crHand2);
        StyleLabel(option, 16);
        option->Alignment = TAlignment::taCenter;
        option->Layout = TTextLayout::tlCenter;
        option->Tag = k;
        option->OnClick = Bind(this, &TwndFoto::LabelClick);
        OptionLabels[static_cast<size_t>(k)] = option;
        TImage* flag = Place<TImage>(this, Layout::Foto::Flag(k), crHand2);
        flag->Transparent = true;
        flag->Tag = k;
        flag->OnClick = Bind(this, &TwndFoto::LabelClick);
        Flags[static_cast<size_t>(k)] = flag;
    }
    Pokr = Place<TExtImage>(this, Layout::Frame::Pokr, crHand2);
    Pokr->SetEnabled(false);
    Pokr->OnClick = Bind(this, &TwndFoto::PokrClick);
    imglstPokr = NewComponent<TImageList>(this, 94, 23);
    OkMark = std::make_unique<TBitmap>();
    KoMark = std::make_unique<TBitmap>();
    SelMark = std::make_unique<TBitmap>();
    Backdrop = std::make_unique<TBitmap>();
    OnCreate = Bind(this, &TwndFoto::FormCreate);
    OnPaint = Bind(this, &TwndFoto::FormPaint);
}

void TwndFoto::FormCreate(TObject*) {
    LoadBitmap(OkMark.get(), Asset::TestOk);
    LoadBitmap(KoMark.get(), Asset::TestKo);
    LoadBitmap(SelMark.get(), Asset::TestSel);
    LoadBitmap(Backdrop.get(), Asset::BgObrb);
    AddToImageList(imglstPokr, Asset::Pokracuj);
    AddToImageList(imglstPokr, Asset::Pokr1);
    GiveSounds(Pokr);
}

void TwndFoto::FormPaint(TObject*) {
    Canvas()->Draw(0, 0, Backdrop.get());
}

void TwndFoto::ClearFlags() {
    for (TImage* flag : Flags) {
        flag->Picture->Bitmap()->Clear();
        flag->Picture->Changed();
    }
}

void TwndFoto::ShowFlag(int option, const TBitmap* mark) {
    if (option < 0 || option > 2) return;
    Flags[static_cast<size_t>(option)]->Picture->Assign(mark);
}

void TwndFoto::SetOptionCursors(TCursor cursor) {
    for (int k = 0; k < 3; ++k) {
        OptionLabels[static_cast<size_t>(k)]->Cursor = cursor;
        Flags[static_cast<size_t>(k)]->Cursor = cursor;
    }
}

void TwndFoto::ShowPokrAtOnce() {
    if (imglstPokr->GetBitmap(kAppearingFrames - 1, Pokr->Picture->Bitmap()))
        Pokr->Picture->Changed();
    Pokr->SetEnabled(true);
}

void TwndFoto::OpenItem(int row, PictureItem& item) {
    // The photograph first: one that cannot be shown leaves the dialog as it
    // was. Its name comes from a data file and only ever names a file of the
    // photograph folder.
    const auto asset = PhotoAssetPath(item.PhotoFile);
    if (!asset) tk::ThrowFileOpenError(CdDir + Asset::FotoDir + item.PhotoFile);
    TJPEGImage jpeg;
    jpeg.LoadFromFile(CdDir + *asset);
    TBitmap photo;
    photo.Assign(&jpeg);

    ItemNo = row;
    Item = &item;
    Review = false;
    ClearFlags();
    Otazka->SetCaption(item.Question);
    for (int k = 0; k < 3; ++k) {
        TLabel* option = OptionLabels[static_cast<size_t>(k)];
        const std::string& text = item.Options[static_cast<size_t>(k)];
        option->Font.Height = -FitText(text, option->Width());
        option->SetCaption(text);
    }
    // At its own size over whatever the last photograph left there.
    Backdrop->Canvas()->Draw(Layout::Foto::Photo.Left, Layout::Foto::Photo.Top, &photo);
    Invalidate();
    SetOptionCursors(crHand2);
    Pokr->Picture->Bitmap()->Clear();
    Pokr->Picture->Changed();
    Pokr->SetEnabled(false);
    Answered = false;
}

void TwndFoto::ShowChoice() {
    if (!Item) return;
    ClearFlags();
    ShowFlag(Item->Choice, SelMark.get());
    Answered = true;
    ShowPokrAtOnce();
}

void TwndFoto::ShowSolution() {
    if (!Item) return;
    Review = true;
    ClearFlags();
    ShowFlag(Item->Correct, OkMark.get());
    if (Item->Choice < 3 && Item->Choice != Item->Correct) ShowFlag(Item->Choice, KoMark.get());
    SetOptionCursors(crArrow1);
    Answered = true;
    ShowPokrAtOnce();
}

void TwndFoto::LabelClick(TObject* Sender) {
    if (Review || !Item) return;
    const int option = static_cast<TControl*>(Sender)->Tag;
    PlaySoundFile(ClickSoundFile);
    Item->Choice = static_cast<uint8_t>(option);
    ClearFlags();
    ShowFlag(option, SelMark.get());
    Flags[static_cast<size_t>(option)]->Repaint();
    if (Answered) return;
    Pokr->SetEnabled(true);
    Answered = true;
    PlayAppearing(Pokr, imglstPokr);
}

void TwndFoto::PokrClick(TObject*) {
    if (!Answered) return;
    Delay(100);
    Hide();
}
