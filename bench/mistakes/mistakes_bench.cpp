// Finding a pupil's open mistakes in a topic and kind in a school's log of
// 1,000,000 answer rows: 50,000 games of 20 items, 30 pupils, 20 topics,
// four kinds.
#include "GameLog.h"
#include "OpenMistakes.h"
#include "Os.h"
#include "Settings.h"
#include "TestInstall.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <thread>

namespace {

constexpr int kGames = 50000, kItems = 20, kPupils = 30, kTopics = 20, kBankItems = 60;
const char kKinds[] = "tsro";

std::string Pupil(int p) {
    return "ziak " + std::to_string(p) + " novak";
}
std::string Topic(int t) {
    return std::to_string(1 + t / 4) + "-" + std::to_string(1 + t % 4);
}
std::string Key(int t, int k, int item) {
    return ItemKey(Topic(t) + kKinds[k] + std::to_string(item));
}

struct School {
    TTempDir dir;
    School() {
        HdDir = dir.Path() + "/";
        setenv("XDG_CACHE_HOME", (dir.Path() + "/cache").c_str(), 1);
        std::string games = std::string(kGamesLogHeader) + "\r\n";
        std::string answers = std::string(kAnswersLogHeader) + "\r\n";
        unsigned seed = 12345;
        auto next = [&seed] { return seed = seed * 1103515245u + 12345u, seed >> 8; };
        for (int g = 0; g < kGames; ++g) {
            GameRow row;
            row.Game = NewGameId();
            row.Time = "2026-03-05T09:41:07+01:00";
            row.Computer = "ucebna-3";
            row.Name = row.Pupil = Pupil(static_cast<int>(next() % kPupils));
            const int t = static_cast<int>(next() % kTopics), k = static_cast<int>(next() % 4);
            row.Topic = Topic(t);
            row.Kind = kKinds[k];
            for (int i = 0; i < kItems; ++i) {
                const bool right = next() % 3 != 0;
                (right ? row.Right : row.Wrong)++;
                answers +=
                    AnswerRowLine({row.Game, Key(t, k, static_cast<int>(next() % kBankItems)),
                                   "Výrok o dejinách Slovenska číslo " + std::to_string(i), right,
                                   right ? "áno" : "nie"});
            }
            row.Count = kItems;
            row.Grade = 3;
            games += GameRowLine(row);
        }
        if (os::WriteFileAtomic(HdDir + kGamesLogName, games) ||
            os::WriteFileAtomic(HdDir + kAnswersLogName, answers))
            std::abort();
    }
    std::unordered_set<std::string> Bank(int t, int k) const {
        std::unordered_set<std::string> bank;
        for (int i = 0; i < kBankItems; ++i)
            bank.insert(Key(t, k, i));
        return bank;
    }
};

School& TheSchool() {
    static School school;
    return school;
}

void Find(benchmark::State& state, bool keepIndex, bool atOnce = false) {
    School& school = TheSchool();
    int n = 0;
    size_t found = 0;
    if (keepIndex) FindOpenMistakes(Pupil(0), Topic(0), 't', school.Bank(0, 0));
    for (auto _ : state) {
        if (!keepIndex) {
            state.PauseTiming();
            std::filesystem::remove_all(school.dir.Path() + "/cache");
            state.ResumeTiming();
        }
        const int t = n % kTopics, k = n / kTopics % 4;
        auto open =
            atOnce
                ? FindOpenMistakesAtOnce(Pupil(n % kPupils), Topic(t), kKinds[k], school.Bank(t, k))
                      .value_or(std::vector<std::string>{})
                : FindOpenMistakes(Pupil(n % kPupils), Topic(t), kKinds[k], school.Bank(t, k));
        found += open.size();
        benchmark::DoNotOptimize(open);
        ++n;
    }
    state.counters["mistakes"] = benchmark::Counter(static_cast<double>(found) / n);
}

// The index in the cache is up to date.
void BM_OpenMistakes(benchmark::State& state) {
    Find(state, true);
}
// The same on the setup screen's path, which never builds the index itself.
void BM_OpenMistakesAtOnce(benchmark::State& state) {
    Find(state, true, true);
}
// No index yet: the first look after an update or a cleared cache.
void BM_OpenMistakesWithoutIndex(benchmark::State& state) {
    Find(state, false);
}

// No index yet, brought up to date in the background as the program does at
// its start: the time until a look-up finds it ready.
void BM_IndexRefresh(benchmark::State& state) {
    School& school = TheSchool();
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(school.dir.Path() + "/cache");
        state.ResumeTiming();
        RefreshMistakesIndex();
        while (MistakesIndexBusy())
            std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
}

} // namespace

BENCHMARK(BM_OpenMistakes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenMistakesAtOnce)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IndexRefresh)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_OpenMistakesWithoutIndex)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_MAIN();
