// Memory over a school day: 100 tests of five questions played through the
// real screens in the screen-test driver (menu, setup, test, summary,
// evaluation, table of results, back), with the program's memory (resident
// set) before and after. Run: SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
// bench_memory
#include "DataFiles.h"
#include "GameKinds.h"
#include "Layouts.h"
#include "ScreenDriver.h"
#include "Selection.h"
#include "Settings.h"
#include "TestInstall.h"
#include "UProgram.h"
#include "UScreenCursors.h"
#include "USelect.h"
#include "USetup.h"
#include "UTabulka.h"
#include "UTest.h"
#include "UTestSum.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <memory>
#include <unistd.h>

using namespace tk::test;

namespace {

long ResidentKb() {
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return resident * (::sysconf(_SC_PAGESIZE) / 1024);
}

// One pupil's test: a topic, five questions answered, evaluated, the table
// shown and closed, back to the menu.
bool PlayOneTest(int game) {
    auto clickOn = [](const Box& b) { Click(b.CenterX(), b.CenterY()); };
    const int era = 1 + game % kEraCount;
    const int topic = 1 + (game / kEraCount) % EraTopicCount[era];
    clickOn(Layout::Menu::Era(era));
    Click(Layout::Menu::TopicLeft + Layout::Menu::TopicWidth / 2,
          Layout::Menu::TopicTops[era][topic - 1] + 10);
    const auto& tile = FindKind(gkTest)->Tile;
    Click(tile.Left + Layout::Setup::TileWidth / 2, tile.Top + Layout::Setup::TileHeight / 2);
    clickOn(Layout::Setup::Count(5));
    clickOn(Layout::Setup::edJmeno);
    Type("Žiak " + std::to_string(game));
    clickOn(Layout::Frame::Pokr);
    if (!wndTest->Visible()) return false;
    for (int i = 0; i < 5 && wndTest->Visible(); ++i) {
        const TZaznam& q = wndTest->Questions[wndTest->Current];
        clickOn(Layout::Test::Answer(i % 2 ? q.RightAnswer : q.RightAnswer % 3 + 1));
    }
    const Box kont = Layout::Frame::ibKont;
    Press(kont.CenterX(), kont.CenterY()); // evaluate
    Release(kont.CenterX(), kont.CenterY());
    clickOn(Layout::Frame::Pokr); // the table
    const bool shown = wndTabulka->Visible();
    clickOn(Layout::Frame::ibZpet); // back to the setup screen
    clickOn(Layout::Frame::ibZpet); // and to the menu
    return shown;
}

void BM_HundredTestsMemory(benchmark::State& state) {
    // Made once for every output size the run measures.
    static std::unique_ptr<TTestInstallation> install;
    if (!install) {
        install = std::make_unique<TTestInstallation>();
        install->Activate();
        LoadSettings();
        SetSoundFiles();
        LoadCursors();
        LoadDataFiles();
        CreateScreens();
        wndSelect->Show();
    }
    const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
    SetWindowSize(width, height);
    state.SetLabel(std::to_string(width) + "x" + std::to_string(height));
    Idle();
    int finished = 0;
    // A few games first, so what is made once (fonts, pictures) is there.
    for (int g = 0; g < 5; ++g)
        finished += PlayOneTest(g);
    const long before = ResidentKb();
    for (auto _ : state)
        for (int g = 0; g < 100; ++g)
            finished += PlayOneTest(5 + g);
    const long after = ResidentKb();
    state.counters["rss_before_kb"] = static_cast<double>(before);
    state.counters["rss_after_kb"] = static_cast<double>(after);
    state.counters["growth_kb"] = static_cast<double>(after - before);
    state.counters["games_finished"] = finished;
}
BENCHMARK(BM_HundredTestsMemory)
    ->Args({640, 480})
    ->Args({1920, 1080})
    ->Iterations(1)
    ->Unit(benchmark::kSecond);

} // namespace

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    benchmark::Initialize(&argc, argv);
    Start();
    benchmark::RunSpecifiedBenchmarks();
    Stop();
    benchmark::Shutdown();
    return 0;
}
