#include "GameFrame.h"

#include "Cp1250.h"
#include "Selection.h"
#include "UHelp.h"
#include "USetup.h"
#include "UTabulka.h"

const std::string EvalHint =
    *Utf8ToCp1250("       Kliknutím\r\n   na hodnotenie\r\n      sa zobrazí\r\nsprávna odpoveď.");

TGameScreen::TGameScreen(FrameParts parts) : parts_(parts) {
    Color = kScreenColor;
    Cursor = crArrow1;
    Font.Height = -11;
    Pozadi = Place<TImage>(this, 0, 0, 640, 480);
    Pozadi->IncrementalDisplay = true;
    Titul = Place<TImage>(this, kTitleRect.Left, kTitleRect.Top, kTitleRect.Width(),
                          kTitleRect.Height(), crHelp3);
    Titul->OnClick = [this](TObject* s) { TitulClick(s); };
    if (parts.Kont) ibKont = PlaceHeaderButton(this, 273);
    if (parts.Nove) ibNove = PlaceHeaderButton(this, 364);
    ibTab = PlaceHeaderButton(this, 455);
    ibTab->OnMouseDown = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
        ibTabMouseDown(s, b, sh, x, y);
    };
    ibZpet = PlaceHeaderButton(this, 546);
    ibZpet->OnClick = [this](TObject* s) { ibZpetClick(s); };
    if (parts.Pokr) {
        Pokr = Place<TExtImage>(this, 526, 457, 94, 23, crHand2);
        Pokr->SetEnabled(false);
        imglstPokr = NewComponent<TImageList>(this, 94, 23);
    }
}

void TGameScreen::LoadFrame() {
    const std::string dir = parts_.Folder;
    if (ibKont) LoadHeaderButton(ibKont, dir + "check_0.bmp", dir + "check_1.bmp");
    if (ibNove) LoadHeaderButton(ibNove, dir + "new_0.bmp", dir + "new_1.bmp");
    LoadHeaderButton(ibTab, dir + "tab_0.bmp", dir + "tab_1.bmp");
    LoadHeaderButton(ibZpet, dir + "back_0.bmp", dir + "back_1.bmp");
    if (Pokr) {
        AddToImageList(imglstPokr, "BMP\\setup\\pokracuj.bmp");
        AddToImageList(imglstPokr, "BMP\\setup\\pokr1.bmp");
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

void TGameScreen::AnimateContinue() {
    for (int frame = 0; frame < kAppearingFrames; ++frame) {
        if (imglstPokr->GetBitmap(frame, Pokr->Picture->Bitmap())) Pokr->Picture->Changed();
        Pokr->Repaint();
        Delay(20);
    }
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
    wndTabulka->ReturnScreen = returnScreen;
    wndTabulka->TakeSection();
    if (gameFinished) {
        // Written to tab.dat and the report before the table shows it.
        wndTabulka->AddResult();
        wndTabulka->TellSaveProblems();
    }
    wndTabulka->ShowRows();
    CopyTitle(wndTabulka->Pozadi);
    wndTabulka->Show();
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
    wndSetup->Show();
    Hide();
}
