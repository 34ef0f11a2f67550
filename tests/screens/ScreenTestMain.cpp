// Starts the toolkit on the dummy drivers once for all screen tests, and saves
// the composed desktop of every failing test as a PNG.
#include "ScreenDriver.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

class SaveDesktopOnFailure : public testing::EmptyTestEventListener {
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
