#include "UHelp.h"

#include "AssetFiles.h"
#include "GameKinds.h"
#include "Settings.h"

TwndHelp* wndHelp = nullptr;

namespace {

// The picture of a page, or nullptr for a number that names none.
const char* PagePicture(int page) {
    switch (page) {
    case kHelpTitle:
        return Asset::Title;
    case kHelpCredits:
        return Asset::Credits;
    case kHelpSetup:
        return Asset::HelpSetup;
    case kHelpTestSummary:
        return FindKind(gkTest)->HelpPicture;
    default: {
        const GameKindInfo* kind = FindKind(page);
        return kind ? kind->HelpPicture : nullptr;
    }
    }
}

constexpr int kLastTitleTick = 10;

} // namespace

TwndHelp::TwndHelp() {
    Caption = "Orvalda - Help";
    FormStyle = TFormStyle::fsStayOnTop;
    KeyPreview = true;
    Cursor = 1;
    Pozadi = NewControl<TImage>(this);
    Pozadi->SetBounds(0, 0, 640, 480);
    Pozadi->IncrementalDisplay = true;
    Pozadi->OnMouseDown = [this](TObject* s, TMouseButton b, TShiftState sh, int x, int y) {
        PozadiMouseDown(s, b, sh, x, y);
    };
    Cas = NewComponent<TTimer>(this);
    Cas->SetEnabled(false);
    Cas->SetInterval(1000);
    Cas->OnTimer = [this](TObject* s) { CasTimer(s); };
    OnKeyPress = [this](TObject* s, char& k) { FormKeyPress(s, k); };
}

void TwndHelp::ShowHelp(int page) {
    if (const char* picture = PagePicture(page)) Pozadi->Picture->LoadFromFile(CdDir + picture);
    TitleTicks = 0;
    if (page == kHelpTitle) {
        // Restarted, so a second title counts its eleven seconds anew.
        Cas->SetEnabled(false);
        Cas->SetEnabled(true);
    }
    Show();
}

void TwndHelp::CloseHelp() {
    Cas->SetEnabled(false);
    Hide();
}

void TwndHelp::CasTimer(TObject*) {
    if (TitleTicks >= kLastTitleTick)
        CloseHelp();
    else
        ++TitleTicks;
}

void TwndHelp::FormKeyPress(TObject*, char&) {
    CloseHelp();
}

void TwndHelp::PozadiMouseDown(TObject*, TMouseButton, TShiftState, int, int) {
    CloseHelp();
}
