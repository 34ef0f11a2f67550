#include "UProgram.h"

#include "AssetFiles.h"
#include "DataFiles.h"
#include "Errors.h"
#include "OpenMistakes.h"
#include "Os.h"
#include "PictureProvider.h"
#include "ScreenRegistry.h"
#include "Settings.h"
#include "UFoto.h"
#include "UHelp.h"
#include "UHint.h"
#include "ULChSet.h"
#include "UObrazky.h"
#include "UPodklad.h"
#include "UScreenCursors.h"
#include "USelect.h"
#include "USetup.h"
#include "USpoj.h"
#include "USpravne.h"
#include "UTabulka.h"
#include "UTest.h"
#include "UTestSum.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

namespace {

// Every screen of the program, created once at start-up in this order. The
// menu comes first and is the main window: closing it ends the loop.
struct ScreenEntry {
    const char* name;
    void (*create)();
};

const ScreenEntry kScreens[] = {
    {"TwndSelect", [] { Application->CreateForm(wndSelect); }},
    {"TwndSetup", [] { wndSetup = Application->NewForm<TwndSetup>(); }},
    {"TwndHint", [] { wndHint = Application->NewForm<TwndHint>(); }},
    {"TwndTabulka", [] { wndTabulka = Application->NewForm<TwndTabulka>(); }},
    {"TwndTest", [] { wndTest = Application->NewForm<TwndTest>(); }},
    {"TwndTestSum", [] { wndTestSum = Application->NewForm<TwndTestSum>(); }},
    {"TwndTestSum2", [] { wndTestSum2 = Application->NewForm<TwndTestSum2>(); }},
    {"TwndSpoj", [] { wndSpoj = Application->NewForm<TwndSpoj>(); }},
    {"TwndSpravne", [] { wndSpravne = Application->NewForm<TwndSpravne>(); }},
    {"TwndObrazky", [] { wndObrazky = Application->NewForm<TwndObrazky>(); }},
    {"TwndFoto", [] { wndFoto = Application->NewForm<TwndFoto>(); }},
};

void ShowInstallMessage() {
    Application->MessageBox(kInstallMessage, kAppTitle, MB_OK | MB_ICONERROR);
}

bool HasOption(int argc, char** argv, const char* option) {
    for (int i = 1; i < argc; ++i)
        if (std::strcmp(argv[i], option) == 0) return true;
    return false;
}

void ShutDown(TScrResChanger& changer) {
    // The results are merged into tab.dat as it stands now: a table still open
    // loses nothing, and neither do the results of other copies.
    SaveOutcome saved = SaveResults();
    ReleaseQuestionBanks();
    if (saved.TabError && saved.ReportError)
        Application->MessageBox(kNothingSavedMessage, kAppTitle, MB_OK | MB_ICONERROR);
    else if (saved.TabError)
        Application->MessageBox(kSaveFailedMessage, kAppTitle, MB_OK | MB_ICONERROR);
    else if (saved.ReportError)
        Application->MessageBox(kReportFailedMessage, kAppTitle, MB_OK | MB_ICONERROR);
    if (!saved.KeptDamaged.empty())
        Application->MessageBox(DamagedTableMessage(saved.KeptDamaged), kAppTitle,
                                MB_OK | MB_ICONINFORMATION);
    if (wndHelp) Application->FreeForm(wndHelp);
    wndHelp = nullptr;
    if (Podklad) Application->FreeForm(Podklad);
    Podklad = nullptr;
    changer.RestoreMode(nullptr);
}

} // namespace

void CreateScreens() {
    for (const auto& screen : kScreens)
        screen.create();
    ScreenRegistry.Setup = wndSetup;
    ScreenRegistry.Table = wndTabulka;
    ScreenRegistry.Games[gkTest] = wndTest;
    ScreenRegistry.Games[gkSpoj] = wndSpoj;
    ScreenRegistry.Games[gkSpravne] = wndSpravne;
    ScreenRegistry.Games[gkObrazky] = wndObrazky;
    ScreenRegistry.TestSummary = [] { return TestSummaryForm(); };
}

void TScrResChanger::SwitchMode(TObject*) {
    if (Screen->DisplayCanShow(TScreen::kDesktopWidth, TScreen::kDesktopHeight)) {
        Screen->FillDisplay();
    } else {
        // On a display smaller than the desktop the window shrinks to it and
        // the screens, the message first, are drawn smaller: nothing is cut off.
        Screen->FitWindowToDisplay();
        if (FirstTime) Application->MessageBox(kModeMessage, kAppTitle, MB_OK | MB_ICONINFORMATION);
    }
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
    TExceptionHandler handler;
    Application->OnException = [&handler](TObject* s, const std::exception& e) {
        handler.HandleAppException(s, e);
    };
    Application->Title = kAppTitle;
    // The end-to-end tests wait for this instead of sleeping: a line with the
    // counts of released mouse buttons and keys each time the program has
    // handled more of them and waits for the pupil again.
    if (std::string idle = os::Env("ORVALDA_IDLE_FILE"); !idle.empty())
        Application->OnIdle = [idle, told = std::string()](TObject*) mutable {
            // Not waiting for the pupil yet while the setup screen still
            // looks up the pupil's mistakes.
            if (wndSetup && wndSetup->Visible() && wndSetup->WaitsForMistakes()) return;
            std::string now = std::to_string(Application->ButtonReleases()) + " " +
                              std::to_string(Application->KeyReleases()) + "\n";
            if (now == told) return;
            told = now;
            os::AppendToFile(idle, now);
        };
    Screen->SetWindowedOnly(HasOption(argc, argv, "--window"));
    // The display comes before the single-instance lock: a copy that cannot
    // show itself must not keep every later start from showing.
    if (!tk::StartVideoWithin(kDisplayWaitMs)) {
        std::fprintf(stderr, kNoDisplayMessage, os::Env("DISPLAY", "-").c_str(),
                     os::Env("WAYLAND_DISPLAY", "-").c_str());
        return 1;
    }
    if (!os::AcquireSingleInstance(kAppTitle)) return 0;

    if (!InitCore()) {
        ShowInstallMessage();
        return 0;
    }
    // Before the first picture or cursor is loaded. It draws only when the
    // display's scale is not 1, and starts cairo and pango only then.
    tk::SetPictureProvider(MakePictureProvider(CdDir, os::CacheDir()));
    Screen->SetCursor(crNone);
    wndHelp = Application->NewForm<TwndHelp>();
    // A title picture that is there but damaged is as good as missing.
    if (!tk::PictureLoads(CdDir + Asset::Title)) {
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

    wndHelp->ShowHelp(kHelpTitle);
    wndHelp->Show();
    wndHelp->Repaint();
    wndHelp->SetEnabled(false);

    try {
        LoadDataFiles();
        RemoveLeftoverTempFiles();
        // Ready by the time a pupil reaches a setup screen.
        RefreshMistakesIndex();
    } catch (const EFOpenError&) {
        // A question bank or the results cannot be read: the pupil is told,
        // and nothing is written, so the results on disk stay as they are.
        Screen->SetCursor(crDefault);
        wndHelp->Hide();
        ShowInstallMessage();
        changer.RestoreMode(nullptr);
        return 1;
    }
    CreateScreens();

    // The menu lies ready under the title, and the title keeps the keyboard:
    // a key closes it.
    if (TForm* menu = Application->MainForm()) menu->Show();
    wndHelp->Show();
    wndHelp->SetEnabled(true);
    wndHelp->SetFocus();
    Screen->SetCursor(crDefault);
    // The start-up benchmark waits for this moment: the menu is ready for input.
    if (std::string ready = os::Env("ORVALDA_READY_FILE"); !ready.empty())
        os::AppendToFile(ready, "ready\n");

    Application->Run();

    ShutDown(changer);
    ClearSettings();
    return 0;
}
