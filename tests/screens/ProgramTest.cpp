// The program's exception hook, display switch and backdrop.
#include "ScreenTest.h"

#include "Errors.h"
#include "Settings.h"
#include "UPodklad.h"
#include "UProgram.h"

#include <gtest/gtest.h>

using namespace tk::test;

TEST(ExceptionHook, FileThatCannotBeOpenedEndsTheProgramAnythingElseIsDropped) {
    TExceptionHandler hook;
    size_t before = tk::MessageLog().size();
    hook.HandleAppException(nullptr, std::runtime_error("Invalid integer"));
    EXPECT_EQ(tk::MessageLog().size(), before);
    EXPECT_FALSE(Application->Terminated());
    hook.HandleAppException(nullptr, EFOpenError("/cd/BMP/bg_test.bmp"));
    ASSERT_EQ(tk::MessageLog().size(), before + 1);
    EXPECT_EQ(tk::MessageLog().back().text, kInstallMessage);
    EXPECT_EQ(tk::MessageLog().back().caption, "Orvalda Kronela");
    EXPECT_EQ(tk::MessageLog().back().flags, MB_OK | MB_ICONERROR);
    EXPECT_TRUE(Application->Terminated());
}

TEST(DisplaySwitch, WindowedProgramNeverFillsTheDisplayAndShowsNoMessage) {
    TScrResChanger changer;
    size_t before = tk::MessageLog().size();
    changer.SwitchMode(nullptr);
    changer.RestoreMode(nullptr);
    changer.SwitchMode(nullptr);
    EXPECT_FALSE(changer.FirstTime);
    EXPECT_FALSE(Screen->FillsDisplay());
    EXPECT_EQ(tk::MessageLog().size(), before);
}

TEST(Backdrop, BlackOverTheDesktopAndDeafToInput) {
    TPodklad backdrop;
    backdrop.Show();
    auto screen = std::make_unique<TForm>();
    screen->EraseBackground = true;
    screen->Color = clWhite;
    screen->SetBounds(100, 100, 40, 40);
    screen->Show();
    EXPECT_EQ(Pixel(5, 5), clBlack);
    EXPECT_EQ(Pixel(110, 110), clWhite);
    int presses = 0;
    backdrop.OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) { ++presses; };
    Click(5, 5);
    EXPECT_EQ(presses, 0);
}
