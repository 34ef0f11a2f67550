// One step of a drag on the matching screen: the mouse moves, the oval follows
// it, and the screen is composed and presented at once, as the pupil sees it.
#include "DataFiles.h"
#include "Layouts.h"
#include "ScreenDriver.h"
#include "Selection.h"
#include "Settings.h"
#include "TestInstall.h"
#include "UProgram.h"
#include "UScreenCursors.h"
#include "USpoj.h"

#include <benchmark/benchmark.h>

using namespace tk::test;

namespace {

void BM_DragStep(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
    SetWindowSize(width, height);
    EraNo = 2;
    TopicInEra = 2;
    GameKind = gkSpoj;
    ExampleCount = 10;
    wndSpoj->StartGame();
    Idle();
    const Box oval = Layout::Spoj::Oval(1);
    Press(oval.CenterX(), oval.CenterY());
    int step = 0;
    for (auto _ : state) {
        ++step;
        Move(oval.CenterX() + step % 40, oval.CenterY() + (step % 160));
    }
    Release(oval.CenterX(), oval.CenterY());
    wndSpoj->Hide();
    state.SetLabel(std::to_string(width) + "x" + std::to_string(height));
}
BENCHMARK(BM_DragStep)
    ->Args({640, 480})
    ->Args({1920, 1080})
    ->Args({3840, 2160})
    ->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    tk::test::Start();
    TTestInstallation install;
    install.Activate();
    LoadSettings();
    SetSoundFiles();
    LoadCursors();
    LoadDataFiles();
    CreateScreens();
    benchmark::RunSpecifiedBenchmarks();
    tk::test::Stop();
    return 0;
}
