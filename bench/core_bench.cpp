// Loading the data files at start-up, and one use of the table of results
// (take, add, put) on a tab.dat that holds every table.
#include "DataFiles.h"
#include "Grades.h"
#include "Os.h"
#include "ResultsStore.h"
#include "Selection.h"
#include "Settings.h"
#include "TestInstall.h"

#include <benchmark/benchmark.h>

namespace {

// A question bank of realistic size: 24 sections of `perTopic` items of
// `linesPerItem` lines of about 45 characters.
LineList MakeBank(int perTopic, int linesPerItem) {
    LineList bank;
    for (int era = 1; era <= kEraCount; ++era)
        for (int t = 1; t <= EraTopicCount[era]; ++t) {
            bank.push_back(BankHeader(era, t));
            for (int i = 0; i < perTopic * linesPerItem; ++i)
                bank.push_back("Ot\xE1zka alebo odpove\xEF \xE8\xEDslo " + std::to_string(i) + " o d\xE1tach a \xBEu\xEFoch");
        }
    return bank;
}

LineList MakeFullTable() {
    LineList tab;
    for (int era = 1; era <= kEraCount; ++era)
        for (int t = 1; t <= EraTopicCount[era]; ++t)
            for (int kind = 1; kind <= 4; ++kind) {
                tab.push_back(ResultsHeader(era, t, kind));
                for (int r = 0; r < 10; ++r) tab.push_back("\x8Eiak " + std::to_string(r) + "|" + std::to_string(20 - r) + "|" + std::to_string(r) + "|" + std::to_string(1 + r / 3));
            }
    return tab;
}

void BM_LoadDataFiles(benchmark::State& state) {
    TTempDir dir;
    HdDir = dir.Path() + "/";
    WriteDataFile(HdDir + "test.dat", MakeBank(14, 4)); // about 60 KB
    WriteDataFile(HdDir + "spoj.dat", MakeBank(28, 1));
    WriteDataFile(HdDir + "spr.dat", MakeBank(28, 1));
    WriteDataFile(HdDir + "obr.dat", MakeBank(20, 5));
    WriteDataFile(HdDir + "tab.dat", MakeFullTable());
    int64_t bytes = 0;
    for (const char* f : {"test.dat", "spoj.dat", "spr.dat", "obr.dat", "tab.dat"})
        bytes += static_cast<int64_t>(os::ReadWholeFile(HdDir + f)->size());
    for (auto _ : state) {
        LoadDataFiles();
        benchmark::DoNotOptimize(TestData.data());
    }
    state.SetBytesProcessed(state.iterations() * bytes);
    state.counters["test.dat_bytes"] = static_cast<double>(os::ReadWholeFile(HdDir + "test.dat")->size());
}
BENCHMARK(BM_LoadDataFiles)->Unit(benchmark::kMicrosecond);

void BM_TableCycle(benchmark::State& state) {
    TTempDir dir;
    HdDir = dir.Path() + "/";
    TabData = MakeFullTable();
    TResultsStore store;
    PlayerName = "Ziak";
    RightCount = 15;
    WrongCount = 5;
    int n = 0;
    for (auto _ : state) {
        // A different table each time, so the search goes through the list.
        int topic = n++ % kTopicCount;
        EraNo = 1;
        while (topic >= EraTopicCount[EraNo]) topic -= EraTopicCount[EraNo++];
        TopicInEra = static_cast<uint8_t>(topic + 1);
        GameKind = static_cast<uint8_t>(1 + n % 4);
        store.TakeSection();
        store.AddResult();
        store.PutSection();
    }
    state.counters["tab_lines"] = static_cast<double>(TabData.size());
}
BENCHMARK(BM_TableCycle)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
