#include "GameFrame.h"

#include "AssetFiles.h"
#include "Cp1250.h"
#include "ScreenRegistry.h"
#include "Selection.h"
#include "UHelp.h"

const std::string EvalHint =
    *Utf8ToCp1250("       Kliknutím\r\n   na hodnotenie\r\n      sa zobrazí\r\nsprávna odpoveď.");

TGameScreen::TGameScreen(FrameParts parts) {
    Color = kScreenColor;
    Cursor = crArrow1;
    Font.Height = -11;
    Pozadi = Place<TImage>(this, 0, 0, 640, 480);
    Pozadi->IncrementalDisplay = true;
    Titul = Place<TImage>(this, Layout::Frame::Titul, crHelp3);
    Titul->OnClick = [this](TObject* s) { TitulClick(s); };
    if (parts.Kont) ibKont = PlaceHeaderButton(this, Layout::Frame::ibKont);
    if (parts.Nove) ibNove = PlaceHeaderButton(this, Layout::Frame::ibNove);
    ibTab = PlaceHeaderButton(this, Layout::Frame::ibTab);
    ibTab->OnMouseDown = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
        ibTabMouseDown(s, b, sh, x, y);
    };
    ibZpet = PlaceHeaderButton(this, Layout::Frame::ibZpet);
    ibZpet->OnClick = [this](TObject* s) { ibZpetClick(s); };
    if (parts.Pokr) {
        Pokr = Place<TExtImage>(this, Layout::Frame::Pokr, crHand2);
        Pokr->SetEnabled(false);
        imglstPokr = NewComponent<TImageList>(this, 94, 23);
    }
}

void TGameScreen::LoadFrame() {
    if (ibKont) LoadHeaderButton(ibKont, Asset::Check0, Asset::Check1);
    if (ibNove) LoadHeaderButton(ibNove, Asset::New0, Asset::New1);
    LoadHeaderButton(ibTab, Asset::Tab0, Asset::Tab1);
    LoadHeaderButton(ibZpet, Asset::Back0, Asset::Back1);
    if (Pokr) {
        AddToImageList(imglstPokr, Asset::Pokracuj);
        AddToImageList(imglstPokr, Asset::Pokr1);
        GiveSounds(Pokr);
    }
}

void TGameScreen::PaintTitle(int kind) {
    LoadPicture(Titul, TitlePicture(EraNo, TopicInEra, kind));
    TBitmap title;
    title.Assign(Titul->Picture->Bitmap());
    Pozadi->Picture->Bitmap()->Canvas()->CopyRect(
        kTitleRect, title.Canvas(), Rect(0, 0, kTitleRect.Width(), kTitleRect.Height()));
    Pozadi->Invalidate();
    Titul->Picture->Bitmap()->Clear();
    Titul->Invalidate();
}

void TGameScreen::CopyTitle(TImage* targetPozadi) {
    targetPozadi->Picture->Bitmap()->Canvas()->CopyRect(
        kTitleRect, Pozadi->Picture->Bitmap()->Canvas(), kTitleRect);
    targetPozadi->Invalidate();
}

void PlayAppearing(TExtImage* pokr, const TImageList* frames) {
    for (int frame = 0; frame < kAppearingFrames; ++frame) {
        if (frames->GetBitmap(frame, pokr->Picture->Bitmap())) pokr->Picture->Changed();
        pokr->Repaint();
        Delay(20);
    }
}

void TGameScreen::AnimateContinue() {
    PlayAppearing(Pokr, imglstPokr);
}

void TGameScreen::OfferPokr() {
    Pokr->SetEnabled(true);
    AnimateContinue();
}

void TGameScreen::WithdrawPokr() {
    Pokr->Picture->Bitmap()->Clear();
    Pokr->Picture->Changed();
    Pokr->SetEnabled(false);
}

void TGameScreen::SwitchOn(TImageButton* button) {
    button->Activate();
    button->Cursor = crHand2;
}

void TGameScreen::SwitchOff(TImageButton* button) {
    button->Deactivate();
    button->Cursor = crArrow1;
}

void TGameScreen::OpenTable(int returnScreen, bool gameFinished) {
    TTableScreen* table = ScreenRegistry.Table;
    table->ReturnScreen = returnScreen;
    table->Enter(gameFinished);
    CopyTitle(table->Pozadi);
    table->Show();
    if (gameFinished) Hide();
}

void TGameScreen::TitulClick(TObject*) {
    wndHelp->ShowHelp(GameKind);
}

void TGameScreen::ibTabMouseDown(TObject*, TMouseButton, TShiftState, int, int) {
    OpenTable(TableCode(), false);
}

void TGameScreen::ibZpetClick(TObject*) {
    Delay(100);
    ScreenRegistry.Setup->Show();
    Hide();
}
