// The program waiting for the pupil takes no processor: it is started on a
// fresh installation under the X display in DISPLAY, and its processor time
// (user and system, from /proc) is read over a stretch at the title and over
// a minute at the menu, after the title has closed itself. Reported as the
// share of one core. Run: xvfb-run -a -s "-screen 0 640x480x24" bench_idle
#include "Os.h"
#include "TestInstall.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

// Clock ticks of processor time a process has taken, or -1 once it is gone.
long CpuTicks(pid_t pid) {
    const auto stat = os::ReadWholeFile("/proc/" + std::to_string(pid) + "/stat");
    if (!stat) return -1;
    // Fields 14 and 15 (utime, stime) follow the command name in parentheses.
    const size_t close = stat->rfind(')');
    if (close == std::string::npos) return -1;
    unsigned long utime = 0, stime = 0;
    if (std::sscanf(stat->c_str() + close + 2,
                    "%*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %lu %lu", &utime, &stime) != 2)
        return -1;
    return long(utime + stime);
}

// The program on a fresh installation, up and waiting for the pupil.
struct Program {
    TTestInstallation install;
    pid_t pid = -1;

    bool Start() {
        install.Activate();
        const std::string idle = install.Root.Path() + "/idle";
        setenv("XDG_RUNTIME_DIR", install.Root.Path().c_str(), 1);
        setenv("ORVALDA_IDLE_FILE", idle.c_str(), 1);
        pid = fork();
        if (pid == 0) {
            std::freopen("/dev/null", "w", stdout);
            execl(ORVALDA_PROGRAM, ORVALDA_PROGRAM, static_cast<char*>(nullptr));
            _exit(127);
        }
        // Its first idle line: the title shows and the menu lies ready under it.
        for (int i = 0; i < 600; ++i) {
            if (auto text = os::ReadWholeFile(idle); text && !text->empty()) return true;
            std::this_thread::sleep_for(50ms);
        }
        return false;
    }
    ~Program() {
        if (pid <= 0) return;
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    }
};

// Share of one core, in per cent, that the program took over `span`.
void Measure(benchmark::State& state, Program& program, std::chrono::seconds span) {
    long ticks = 0;
    for (auto _ : state) {
        const long before = CpuTicks(program.pid);
        const auto start = std::chrono::steady_clock::now();
        std::this_thread::sleep_for(span);
        const long after = CpuTicks(program.pid);
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (before < 0 || after < 0) {
            state.SkipWithError("the program ended");
            return;
        }
        ticks = after - before;
        state.SetIterationTime(seconds);
        state.counters["core_percent"] =
            100.0 * double(ticks) / double(sysconf(_SC_CLK_TCK)) / seconds;
    }
    state.counters["ticks"] = double(ticks);
}

bool Startable(benchmark::State& state, Program& program) {
    if (!std::getenv("DISPLAY")) {
        state.SkipWithError("no X display: run under xvfb-run");
        return false;
    }
    if (!program.Start()) {
        state.SkipWithError("the program did not start");
        return false;
    }
    return true;
}

// The title, which closes itself after eleven seconds: ten of them.
void BM_IdleAtTheTitle(benchmark::State& state) {
    Program program;
    if (Startable(state, program)) Measure(state, program, 10s);
}
BENCHMARK(BM_IdleAtTheTitle)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

// The menu, once the title has closed itself: a minute.
void BM_IdleAtTheMenu(benchmark::State& state) {
    Program program;
    if (!Startable(state, program)) return;
    std::this_thread::sleep_for(13s);
    Measure(state, program, 60s);
}
BENCHMARK(BM_IdleAtTheMenu)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

} // namespace

BENCHMARK_MAIN();
