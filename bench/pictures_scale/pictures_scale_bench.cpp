// The program's pictures at 1920 x 1080 (scale 2.25): the title and the
// menu's pictures drawn with cairo and pango (the first call of the process
// also starts fontconfig and pango), and the same read back from the cache;
// the whole tree drawn into the cache, with its size on disk.
#include "AssetFiles.h"
#include "GameKinds.h"
#include "PictureProvider.h"
#include "Selection.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr double kScale = 2.25;
const std::string kTree = std::string(ORVALDA_BUILD_ASSETS) + "/";

struct TempDir {
    fs::path path;
    TempDir() {
        std::string t = (fs::temp_directory_path() / "orvalda-bench-XXXXXX").string();
        path = ::mkdtemp(t.data());
    }
    ~TempDir() { fs::remove_all(path); }
    void Empty() {
        for (const auto& e : fs::directory_iterator(path))
            fs::remove_all(e.path());
    }
};

std::vector<std::string> MenuPictures() {
    std::vector<std::string> out = {Asset::MenuBackground, Asset::MenuKonec, Asset::MenuKonecHover};
    for (int era = 1; era <= kEraCount; ++era) {
        out.push_back(EraPicture(era, false));
        out.push_back(EraPicture(era, true));
        for (int topic = 1; topic <= EraTopicCount[era]; ++topic) {
            out.push_back(TopicPicture(era, topic, false));
            out.push_back(TopicPicture(era, topic, true));
        }
    }
    return out;
}

// What the setup screen of one topic shows: its background, the kind tiles,
// the counts with their arrows, the samples and the button strips.
std::vector<std::string> SetupPictures() {
    std::vector<std::string> out = {SetupBackground(3, 2), Asset::Pokracuj, Asset::Tiskni,
                                    Asset::Pokr1, Asset::Tisk1};
    for (const GameKindInfo& k : GameKinds()) {
        out.push_back(k.Tile.Normal);
        out.push_back(k.Tile.Chosen);
        out.push_back(KindSample(k.Number));
    }
    for (int count : {5, 10, 15, 20}) {
        out.push_back(CountArrow(count));
        out.push_back(CountButton(count, false));
        out.push_back(CountButton(count, true));
    }
    return out;
}

bool Get(const tk::PictureProvider& provider, const std::string& asset) {
    tk::ScaledPicture p;
    const bool ok = provider(kTree + asset, kScale, p);
    benchmark::DoNotOptimize(p.Pixels.data());
    return ok;
}

// Runs first: the process has not drawn a letter yet.
void BM_TitleFirstInProcess(benchmark::State& state) {
    TempDir cache;
    for (auto _ : state) {
        if (!Get(MakePictureProvider(kTree, cache.path.string()), Asset::Title))
            state.SkipWithError("the title is not drawn");
    }
}
BENCHMARK(BM_TitleFirstInProcess)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_TitleDrawn(benchmark::State& state) {
    TempDir cache;
    for (auto _ : state) {
        state.PauseTiming();
        cache.Empty();
        state.ResumeTiming();
        if (!Get(MakePictureProvider(kTree, cache.path.string()), Asset::Title))
            state.SkipWithError("the title is not drawn");
    }
}
BENCHMARK(BM_TitleDrawn)->Unit(benchmark::kMillisecond);

void BM_TitleFromCache(benchmark::State& state) {
    TempDir cache;
    Get(MakePictureProvider(kTree, cache.path.string()), Asset::Title);
    for (auto _ : state) {
        PictureProviderCounts counts;
        Get(MakePictureProvider(kTree, cache.path.string(), &counts), Asset::Title);
        if (counts.CacheReads != 1) state.SkipWithError("not read from the cache");
    }
}
BENCHMARK(BM_TitleFromCache)->Unit(benchmark::kMillisecond);

void BM_MenuPicturesDrawn(benchmark::State& state) {
    TempDir cache;
    const auto pictures = MenuPictures();
    for (auto _ : state) {
        state.PauseTiming();
        cache.Empty();
        state.ResumeTiming();
        const auto provider = MakePictureProvider(kTree, cache.path.string());
        for (const std::string& p : pictures)
            if (!Get(provider, p)) state.SkipWithError(p.c_str());
    }
    state.counters["pictures"] = double(pictures.size());
}
BENCHMARK(BM_MenuPicturesDrawn)->Unit(benchmark::kMillisecond);

void BM_MenuPicturesFromCache(benchmark::State& state) {
    TempDir cache;
    const auto pictures = MenuPictures();
    {
        const auto provider = MakePictureProvider(kTree, cache.path.string());
        for (const std::string& p : pictures)
            Get(provider, p);
    }
    for (auto _ : state) {
        const auto provider = MakePictureProvider(kTree, cache.path.string());
        for (const std::string& p : pictures)
            if (!Get(provider, p)) state.SkipWithError(p.c_str());
    }
}
BENCHMARK(BM_MenuPicturesFromCache)->Unit(benchmark::kMillisecond);

void BM_SetupPicturesDrawn(benchmark::State& state) {
    TempDir cache;
    const auto pictures = SetupPictures();
    for (auto _ : state) {
        state.PauseTiming();
        cache.Empty();
        state.ResumeTiming();
        const auto provider = MakePictureProvider(kTree, cache.path.string());
        for (const std::string& p : pictures)
            if (!Get(provider, p)) state.SkipWithError(p.c_str());
    }
    state.counters["pictures"] = double(pictures.size());
}
BENCHMARK(BM_SetupPicturesDrawn)->Unit(benchmark::kMillisecond);

// Every picture and cursor of the tree, drawn one by one as the program asks.
void BM_WholeTreeIntoCache(benchmark::State& state) {
    TempDir cache;
    uintmax_t bytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        cache.Empty();
        state.ResumeTiming();
        const auto provider = MakePictureProvider(kTree, cache.path.string());
        for (const AssetFile& f : AssetFiles())
            if (f.Type == AssetType::Bitmap || f.Type == AssetType::Cursor)
                if (!Get(provider, f.Path)) state.SkipWithError(f.Path.c_str());
        state.PauseTiming();
        bytes = 0;
        for (const auto& e : fs::recursive_directory_iterator(cache.path))
            if (e.is_regular_file()) bytes += e.file_size();
        state.ResumeTiming();
    }
    state.counters["cache_MB"] = double(bytes) / 1e6;
}
BENCHMARK(BM_WholeTreeIntoCache)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
