// One worksheet of 20 matching pairs, from the call to the saved PDF: the
// library loaded, called and unloaded as the setup screen does it, and the
// same print in-process without the loading.
#include "Print.h"
#include "TestInstall.h"

#include <benchmark/benchmark.h>

#include <dlfcn.h>

#include <array>
#include <cstdlib>
#include <filesystem>

namespace {

// An installation, a home of its own, no printer and a viewer that does
// nothing, so only the library's own work is timed.
struct Setting {
    TTestInstallation install;
    TTempDir home;
    Setting() {
        install.Activate();
        ::setenv("HOME", home.Path().c_str(), 1);
        ::setenv("CUPS_SERVER", (home.Path() + "/no-cups.sock").c_str(), 1);
        ::setenv("ORVALDA_PRINT_VIEWER", "/bin/true", 1);
    }
    // Keeps the folder from filling with sheets of one minute.
    void Clear() const { std::filesystem::remove_all(home.Path() + "/Documents"); }
};

void BM_PrintPairs20_LoadCallUnload(benchmark::State& state) {
    Setting setting;
    std::array<unsigned char, 256> name{};
    name[0] = 4;
    std::copy_n("\x8Eiak", 4, name.begin() + 1);
    using Entry = void (*)(const unsigned char*, uint8_t, uint8_t, uint8_t);
    for (auto _ : state) {
        void* lib = ::dlopen(KRESTA_DLL, RTLD_NOW | RTLD_LOCAL);
        if (!lib) {
            state.SkipWithError(::dlerror());
            break;
        }
        reinterpret_cast<Entry>(::dlsym(lib, "Spoj"))(name.data(), 2, 2, 20);
        ::dlclose(lib);
        state.PauseTiming();
        setting.Clear();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PrintPairs20_LoadCallUnload)->Unit(benchmark::kMillisecond);

void BM_PrintPairs20_InProcess(benchmark::State& state) {
    Setting setting;
    worksheet::Services services = worksheet::RealServices();
    services.DefaultPrinter = [] { return std::optional<std::string>(); };
    int64_t bytes = 0;
    for (auto _ : state) {
        worksheet::Outcome out =
            worksheet::PrintWorksheet({worksheet::Kind::Pairs, "\x8Eiak", 2, 2, 20}, services);
        bytes = static_cast<int64_t>(out.pdf.Bytes.size());
        state.PauseTiming();
        setting.Clear();
        state.ResumeTiming();
    }
    state.counters["pdf_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_PrintPairs20_InProcess)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
