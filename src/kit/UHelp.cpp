#include "UHelp.h"

#include "Settings.h"

TwndHelp* wndHelp = nullptr;

namespace {

struct HelpPage {
    int page;
    const char* file;
};

constexpr HelpPage kPages[] = {
    {0, "BMP\\title.bmp"},        {1, "BMP\\help\\test.bmp"},  {2, "BMP\\help\\spoj.bmp"},
    {3, "BMP\\help\\rozh.bmp"},   {4, "BMP\\help\\obra.bmp"},  {-1, "BMP\\credits.bmp"},
    {-2, "BMP\\help\\setup.bmp"}, {-3, "BMP\\help\\test.bmp"},
};

constexpr int kTitlePage = 0;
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
    for (const auto& p : kPages)
        if (p.page == page) Pozadi->Picture->LoadFromFile(CdDir + p.file);
    TitleTicks = 0;
    if (page == kTitlePage) {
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
