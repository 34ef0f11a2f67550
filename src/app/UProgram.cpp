#include "UProgram.h"

#include "DataFiles.h"
#include "Errors.h"
#include "Settings.h"
#include "UHelp.h"
#include "UHint.h"
#include "ULChSet.h"
#include "UPodklad.h"
#include "UScreenCursors.h"

#include <cstdio>
#include <cstring>
#include <string_view>

namespace {

// Every screen of the program, created once at start-up in this order. The
// first one marked main is the main window: closing it ends the loop. Screens
// still to be written join this table in their place:
// TwndSelect (main), TwndSetup, TwndHint, TwndTabulka, TwndTest, TwndTestSum,
// TwndTestSum2, TwndSpoj, TwndSpravne, TwndObrazky, TwndFoto.
struct ScreenEntry {
    const char* name;
    void (*create)();
};

const ScreenEntry kScreens[] = {
    {"TwndHint", [] { wndHint = Application->NewForm<TwndHint>(); }},
};

void ShowInstallMessage() {
    Application->MessageBox(kInstallMessage, kAppTitle, MB_OK | MB_ICONERROR);
}

bool HasOption(int argc, char** argv, const char* option) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], option) == 0) return true;
    return false;
}

void CreateScreens() {
    for (const auto& screen : kScreens)
        screen.create();
}

void ShutDown(TScrResChanger& changer) {
    if (auto failure = SaveDataFiles())
        Application->MessageBox(kSaveFailedMessage, kAppTitle, MB_OK | MB_ICONERROR);
    if (wndHelp) Application->FreeForm(wndHelp);
    wndHelp = nullptr;
    if (Podklad) Application->FreeForm(Podklad);
    Podklad = nullptr;
    changer.RestoreMode(nullptr);
}

} // namespace

void TScrResChanger::SwitchMode(TObject*) {
    if (Screen->DisplayCanShow(TScreen::kDesktopWidth, TScreen::kDesktopHeight))
        Screen->FillDisplay();
    else if (FirstTime)
        Application->MessageBox(kModeMessage, kAppTitle, MB_OK | MB_ICONINFORMATION);
    FirstTime = false;
}

void TScrResChanger::RestoreMode(TObject*) {
    Screen->LeaveDisplay();
}

void TExceptionHandler::HandleAppException(TObject*, const std::exception& E) {
    if (std::string_view(E.what()).find("Cannot open file") == std::string_view::npos) return;
    ShowInstallMessage();
    Application->Terminate();
}

bool InitCore() {
    if (!LoadSettings()) return false;
    SetSoundFiles();
    LoadCursors();
    HistorySet.Clear();
    RoundSet.Clear();
    return true;
}

int RunProgram(int argc, char** argv) {
    if (!tk::AcquireSingleInstance(kAppTitle)) return 0;

    TExceptionHandler handler;
    Application->OnException = [&handler](TObject* s, const std::exception& e) {
        handler.HandleAppException(s, e);
    };
    Application->Title = kAppTitle;
    Screen->SetWindowedOnly(HasOption(argc, argv, "--window"));
    if (!tk::StartVideo()) {
        std::fprintf(stderr, "orvalda: no display to show the program on\n");
        return 1;
    }

    if (!InitCore()) {
        ShowInstallMessage();
        return 0;
    }
    Screen->SetCursor(crNone);
    wndHelp = Application->NewForm<TwndHelp>();
    if (!tk::PathExists(CdDir + "BMP\\title.bmp")) {
        ShowInstallMessage();
        return 0;
    }

    TScrResChanger changer;
    Application->OnActivate = [&changer](TObject* s) { changer.SwitchMode(s); };
    Application->OnDeactivate = [&changer](TObject* s) { changer.RestoreMode(s); };
    changer.SwitchMode(nullptr);

    Podklad = Application->NewForm<TPodklad>();
    Podklad->Show();
    Podklad->Repaint();

    wndHelp->ShowHelp(0);
    wndHelp->Show();
    wndHelp->Repaint();
    wndHelp->SetEnabled(false);

    LoadDataFiles();
    CreateScreens();

    wndHelp->SetEnabled(true);
    wndHelp->SetFocus();
    Screen->SetCursor(crDefault);

    // Until the menu exists there is no main window: the program then ends
    // when the title closes.
    if (!Application->MainForm()) wndHelp->OnHide = [](TObject*) { Application->Terminate(); };
    Application->Run();

    ShutDown(changer);
    ClearSettings();
    return 0;
}
