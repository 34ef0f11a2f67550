// The game log: appending one finished game to a log that already holds a
// school's years of answers must not read or rewrite the files; reading a log
// of random bytes (a damaged file) must stay fast.
#include "DataFiles.h"
#include "GameLog.h"
#include "Os.h"
#include "Settings.h"
#include "TestInstall.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

GameRow Game(int n) {
    GameRow g;
    g.Game = NewGameId();
    g.Time = "2026-03-05T09:41:07+01:00";
    g.Computer = "ucebna-3";
    g.Name = "Nováková Jana " + std::to_string(n % 30);
    g.Pupil = "jana novakova " + std::to_string(n % 30);
    g.Class = "7.A";
    g.Topic = "3-12";
    g.Kind = 't';
    g.Count = 20;
    g.Right = 15;
    g.Wrong = 5;
    g.Grade = 2;
    return g;
}

std::vector<AnswerRow> Answers(const GameRow& g) {
    std::vector<AnswerRow> rows;
    for (int i = 0; i < g.Count; ++i)
        rows.push_back({g.Game, ItemKey(std::to_string(i)),
                        "Ktorý panovník vydal Zlatú bulu sicílsku v roku 1212? " + std::to_string(i),
                        i < g.Right, "Fridrich II."});
    return rows;
}

// A log of `games` games of 20 items: 50,000 of them are 1,000,000 answer
// rows, about 110 MB.
void FillLog(const std::string& dir, int gameCount = 50000) {
    std::string games = std::string(kGamesLogHeader) + "\r\n";
    std::string answers = std::string(kAnswersLogHeader) + "\r\n";
    for (int n = 0; n < gameCount; ++n) {
        GameRow g = Game(n);
        games += GameRowLine(g);
        for (const AnswerRow& a : Answers(g))
            answers += AnswerRowLine(a);
    }
    if (os::WriteFileAtomic(dir + kGamesLogName, games) ||
        os::WriteFileAtomic(dir + kAnswersLogName, answers))
        std::abort();
}

// The append of one game of 20 items under the data directory's lock, each
// file synced; the argument is the answer rows the log holds already (an
// empty log shows what the lock and the syncs cost alone).
void BM_AppendGame(benchmark::State& state) {
    TTempDir dir;
    HdDir = dir.Path() + "/";
    FillLog(HdDir, static_cast<int>(state.range(0) / 20));
    ForgetQueuedGameLogs();
    int n = 0;
    for (auto _ : state) {
        GameRow g = Game(n++);
        QueueGameLog(g, Answers(g));
        os::FileLock lock = LockDataDirectory();
        if (!lock.Held() || AppendQueuedGameLogs()) state.SkipWithError("cannot append");
    }
}
BENCHMARK(BM_AppendGame)->Arg(0)->Arg(1000000)->Unit(benchmark::kMillisecond);

// The floor under any crash-safe append on this disk: one byte appended and
// synced, as a report record is.
void BM_AppendOneSyncedByte(benchmark::State& state) {
    TTempDir dir;
    for (auto _ : state)
        if (os::AppendWhole(dir.Path() + "/x", "x")) state.SkipWithError("cannot append");
}
BENCHMARK(BM_AppendOneSyncedByte)->Unit(benchmark::kMillisecond);

void BM_ReadFiftyMegabytesOfRandomBytes(benchmark::State& state) {
    std::mt19937 gen(50);
    std::string bytes(50u << 20, '\0');
    for (char& c : bytes)
        c = static_cast<char>(gen());
    for (auto _ : state) {
        GamesLog log = ParseGamesLog(bytes);
        benchmark::DoNotOptimize(log.Skipped);
    }
}
BENCHMARK(BM_ReadFiftyMegabytesOfRandomBytes)->Unit(benchmark::kMillisecond);

void BM_ReadAMillionAnswers(benchmark::State& state) {
    TTempDir dir;
    FillLog(dir.Path() + "/");
    std::string text = *os::ReadWholeFile(dir.Path() + "/" + kAnswersLogName);
    for (auto _ : state) {
        AnswersLog log = ParseAnswersLog(text);
        benchmark::DoNotOptimize(log.Rows.data());
    }
}
BENCHMARK(BM_ReadAMillionAnswers)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
