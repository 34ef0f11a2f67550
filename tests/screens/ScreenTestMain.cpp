// Starts the toolkit on the dummy drivers once for all screen tests, clears
// the desktop before each test and saves the composed desktop of every failing
// test as a PNG.
#include "Platform.h"
#include "ScreenDriver.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace {

class SaveDesktopOnFailure : public testing::EmptyTestEventListener {
    // The tests run in an order of their own every time: each starts on an
    // empty desktop, whatever the test before left shown, and with empty logs
    // of sounds and message boxes (both keep only their last 64 entries, so a
    // test counting from a full log would see nothing new).
    void OnTestStart(const testing::TestInfo&) override {
        for (TForm* f : std::vector<TForm*>(Application->VisibleForms()))
            f->Hide();
        tk::SoundLog().clear();
        tk::MessageLog().clear();
        tk::test::Idle();
    }
    void OnTestEnd(const testing::TestInfo& info) override {
        if (!info.result()->Failed()) return;
        std::filesystem::create_directories(SCREEN_FAILURES_DIR);
        std::string path = std::string(SCREEN_FAILURES_DIR) + "/" + info.test_suite_name() + "." +
                           info.name() + ".png";
        if (tk::test::SaveDesktopPng(path)) std::printf("desktop saved to %s\n", path.c_str());
    }
};

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    tk::test::Start();
    testing::UnitTest::GetInstance()->listeners().Append(new SaveDesktopOnFailure);
    int result = RUN_ALL_TESTS();
    tk::test::Stop();
    return result;
}
