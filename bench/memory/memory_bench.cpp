// Memory over a school day: 100 tests of five questions played through the
// real screens in the screen-test driver (menu, setup, test, summary,
// evaluation, table of results, back), with the program's memory (resident
// set) before and after. Run: SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
// bench_memory
#include "DataFiles.h"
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
    static constexpr std::array<int, 7> kEraTops{0, 102, 163, 224, 285, 346, 407};
    const int era = 1 + game % kEraCount;
    const int topic = 1 + (game / kEraCount) % EraTopicCount[era];
    Click(150, kEraTops[era] + 26);
    Click(480, kTopicTops[era][topic - 1] + 10);
    Click(385, 284); // the test
    Click(156, 273); // five questions
    Click(490, 429);
    Type("Žiak " + std::to_string(game));
    Click(572, 468);
    if (!wndTest->Visible()) return false;
    for (int i = 0; i < 5 && wndTest->Visible(); ++i) {
        const TZaznam& q = wndTest->Questions[wndTest->Current];
        Click(300,
              std::array{224, 296, 368}[(i % 2 ? q.RightAnswer : q.RightAnswer % 3 + 1) - 1] + 10);
    }
    Press(318, 40); // evaluate
    Release(318, 40);
    Click(572, 468); // the table
    const bool shown = wndTabulka->Visible();
    Click(591, 42); // back to the setup screen
    Click(591, 42); // and to the menu
    return shown;
}

void BM_HundredTestsMemory(benchmark::State& state) {
    TTestInstallation install;
    install.Activate();
    LoadSettings();
    SetSoundFiles();
    LoadCursors();
    LoadDataFiles();
    CreateScreens();
    wndSelect->Show();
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
BENCHMARK(BM_HundredTestsMemory)->Iterations(1)->Unit(benchmark::kSecond);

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
