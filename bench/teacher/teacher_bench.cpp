// The teacher's overview of a school year: 30 pupils of one class, 200
// games each, 20 items a game, every game in the log and in the report as
// the program writes them; and a log of random bytes.
#include "Cp1250.h"
#include "GameLog.h"
#include "Os.h"
#include "Overview.h"
#include "Page.h"
#include "Report.h"
#include "Selection.h"
#include "TestInstall.h"
#include "Workbook.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <random>

namespace {

constexpr int kPupils = 30, kGamesEach = 200, kItemsEach = 20;

const char* kFirst[] = {"Jana",  "Peter", "Eva",    "Martin",   "Zuzana",
                        "Tomáš", "Lucia", "Michal", "Katarína", "Ján"};
const char* kLast[] = {"Nováková", "Horváth", "Kováčová", "Varga", "Tóthová", "Baláž"};

std::string PupilName(int p) {
    return std::string(kFirst[p % 10]) + " " + kLast[p % 6] +
           (p >= 10 ? " " + std::to_string(p) : "");
}

// Writes the year into `dir` (with a trailing "/").
void WriteSchoolYear(const std::string& dir) {
    std::mt19937 rng(7);
    std::string list = "# 7.A\n";
    for (int p = 0; p < kPupils; ++p)
        list += PupilName(p) + "\n";
    os::MakeDirectories(dir + "triedy");
    os::WriteFileAtomic(dir + "triedy/7.A.txt", list);

    std::vector<GameRow> games;
    std::vector<AnswerRow> answers;
    std::string report;
    const std::time_t start = 1788000000; // September
    for (int p = 0; p < kPupils; ++p)
        for (int g = 0; g < kGamesEach; ++g) {
            const int topic = 1 + int(rng() % kTopicCount), kind = 1 + int(rng() % 4);
            int era = kEraCount;
            while (EraTopicBase[era] >= topic)
                --era;
            GameRow row;
            row.Game = NewGameId();
            const std::time_t when = start + std::time_t(g) * 86400 + p * 60;
            row.Time = LogTimeText(when);
            row.Computer = "ucebna-" + std::to_string(p % 4);
            row.Name = PupilName(p);
            row.Pupil = row.Name;
            row.Class = "7.A";
            row.Topic = std::to_string(era) + "-" + std::to_string(topic - EraTopicBase[era]);
            row.Kind = KindLetter(kind)[0];
            row.Count = kItemsEach;
            for (int i = 0; i < kItemsEach; ++i) {
                const int item = int(rng() % 40);
                const bool right = rng() % 4 != 0;
                right ? ++row.Right : ++row.Wrong;
                answers.push_back(
                    {row.Game,
                     ItemKey("t" + std::to_string(topic) + "k" + std::to_string(kind) + "i" +
                             std::to_string(item)),
                     "Otázka " + std::to_string(item) + " o téme " + std::to_string(topic), right,
                     right ? "správna odpoveď" : "odpoveď " + std::to_string(rng() % 3)});
            }
            row.Grade = row.Wrong <= 2    ? 1
                        : row.Wrong <= 5  ? 2
                        : row.Wrong <= 9  ? 3
                        : row.Wrong <= 13 ? 4
                                          : 5;
            std::tm tm{};
            localtime_r(&when, &tm);
            char date[16], time[8];
            std::strftime(date, sizeof date, "%d.%m.%Y", &tm);
            std::strftime(time, sizeof time, "%H:%M", &tm);
            report += ReportRecord(PadRight(*Utf8ToCp1250(row.Name), 35), PadLeft(date, 10),
                                   PadLeft(time, 5), topic, kind, row.Right, row.Wrong, row.Grade);
            games.push_back(std::move(row));
        }
    os::WriteFileAtomic(dir + kGamesLogName, GamesLogText(games));
    os::WriteFileAtomic(dir + kAnswersLogName, AnswersLogText(answers));
    os::WriteFileAtomic(dir + "Vysledky.dat", report);
}

void BM_OverviewOfSchoolYear(benchmark::State& state) {
    TTempDir tmp;
    const std::string dir = tmp.Path() + "/";
    WriteSchoolYear(dir);
    size_t pageBytes = 0, bookBytes = 0;
    for (auto _ : state) {
        std::string why;
        auto data = overview::Load(dir, {}, why);
        if (!data) state.SkipWithError(why.c_str());
        std::string page = overview::PageHtml(*data, {});
        auto book = overview::WorkbookBytes(*data, why);
        if (!book) state.SkipWithError(why.c_str());
        pageBytes = page.size();
        bookBytes = book ? book->size() : 0;
    }
    state.counters["page_MB"] = double(pageBytes) / 1e6;
    state.counters["workbook_MB"] = double(bookBytes) / 1e6;
}
BENCHMARK(BM_OverviewOfSchoolYear)->Unit(benchmark::kMillisecond)->Iterations(3);

// The reading alone, of the same year: the rest is writing the page and the workbook.
void BM_ReadingOfSchoolYear(benchmark::State& state) {
    TTempDir tmp;
    const std::string dir = tmp.Path() + "/";
    WriteSchoolYear(dir);
    for (auto _ : state) {
        std::string why;
        benchmark::DoNotOptimize(overview::Load(dir, {}, why));
    }
}
BENCHMARK(BM_ReadingOfSchoolYear)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_OverviewOfRandomLog(benchmark::State& state) {
    TTempDir tmp;
    const std::string dir = tmp.Path() + "/";
    std::mt19937_64 rng(11);
    std::string bytes(50u << 20, '\0');
    for (size_t i = 0; i + 8 <= bytes.size(); i += 8) {
        const uint64_t v = rng();
        std::memcpy(&bytes[i], &v, 8);
    }
    os::WriteFileAtomic(dir + kGamesLogName, bytes);
    for (auto _ : state) {
        std::string why;
        auto data = overview::Load(dir, {}, why);
        benchmark::DoNotOptimize(overview::PageHtml(*data, {}));
    }
}
BENCHMARK(BM_OverviewOfRandomLog)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
