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

namespace {

// The display switch as the program runs it, not in the tests' plain window.
struct DisplaySwitch : testing::Test {
    void SetUp() override { Screen->SetWindowedOnly(false); }
    void TearDown() override {
        Screen->LeaveDisplay();
        Screen->SetWindowedOnly(true);
        SetDisplaySize(0, 0);
        // A display too small shrinks the window to it.
        SetWindowSize(640, 480);
        tk::ShowWindow();
    }
};

} // namespace

TEST_F(DisplaySwitch, ADisplayLargeEnoughIsFilledWhileActiveAndLeftWhenNot) {
    SetDisplaySize(1920, 1080);
    TScrResChanger changer;
    const size_t before = tk::MessageLog().size();
    changer.SwitchMode(nullptr);
    EXPECT_TRUE(Screen->FillsDisplay());
    changer.RestoreMode(nullptr);
    EXPECT_FALSE(Screen->FillsDisplay());
    changer.SwitchMode(nullptr);
    EXPECT_TRUE(Screen->FillsDisplay()) << "activated again, the switch comes back";
    EXPECT_EQ(tk::MessageLog().size(), before);
}

TEST_F(DisplaySwitch, ADisplayTooSmallIsToldOnceAndNeverFilled) {
    SetDisplaySize(600, 400);
    TScrResChanger changer;
    const size_t before = tk::MessageLog().size();
    changer.SwitchMode(nullptr);
    changer.RestoreMode(nullptr);
    changer.SwitchMode(nullptr);
    EXPECT_FALSE(Screen->FillsDisplay());
    ASSERT_EQ(tk::MessageLog().size(), before + 1);
    EXPECT_EQ(tk::MessageLog().back().text, kModeMessage);
}

TEST_F(DisplaySwitch, ADisplaySmallerThanTheDesktopShowsItWholeAndSmaller) {
    SetDisplaySize(480, 320);
    TScrResChanger changer;
    changer.SwitchMode(nullptr);
    EXPECT_FALSE(Screen->FillsDisplay());
    // The window now fits the display: the 640 x 480 desktop at 2/3, its
    // corners inside the window with bars left and right.
    const TPoint tl = Screen->DesktopToWindow(0, 0);
    const TPoint br = Screen->DesktopToWindow(640, 480);
    EXPECT_EQ(br.Y - tl.Y, 320);
    EXPECT_EQ(br.X - tl.X, 427);
    EXPECT_GE(tl.X, 0);
    EXPECT_LE(br.X, 480);
    EXPECT_EQ(Screen->WindowToDesktop(tl.X, 319).Y, 479)
        << "the lowest row of the window is the desktop's last";
}

TEST_F(DisplaySwitch, WindowedProgramNeverFillsTheDisplay) {
    Screen->SetWindowedOnly(true);
    SetDisplaySize(1920, 1080);
    TScrResChanger changer;
    changer.SwitchMode(nullptr);
    EXPECT_FALSE(Screen->FillsDisplay()) << "--window keeps the plain window";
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
