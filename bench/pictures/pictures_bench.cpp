// The photo dialog opened for a row as the pupil does it: the photograph (a
// busy 494 x 336 JPEG) read and decoded from its file, copied into the
// background, the options fitted, the dialog composed and presented, at
// 640 x 480 and on a 1920 x 1080 display, where the dialog is drawn at 2.25
// from the tree's large photograph. The decoding alone is measured beside it.
#include "AssetFiles.h"
#include "Cp1250.h"
#include "Os.h"
#include "PictureProvider.h"
#include "ScreenDriver.h"
#include "Settings.h"
#include "TestInstall.h"
#include "UFoto.h"
#include "UObrazky.h"

#include "JpegDecode.h"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

const std::string kFixtures = std::string(ORVALDA_TEST_FIXTURES) + "/foto/";

void BM_OpenPhotoDialog(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
    tk::test::SetWindowSize(width, height);
    TTestInstallation install;
    install.Activate();
    if (!LoadSettings()) {
        state.SkipWithError("no installation");
        return;
    }
    SetSoundFiles();
    TTempDir root;
    std::string foto;
    CdDir = LinkedAssetsWithOwnPhotos(root, foto);
    std::filesystem::copy_file(kFixtures + "detail.jpg", foto + "detail.jpg");
    // Its large twin, as the tree has one for every photograph: a real
    // photograph of the tree at 988 x 672 stands in for it.
    std::filesystem::create_directories(foto + Asset::FotoLargeFolder);
    std::filesystem::copy_file(BuildAssetDir() + "/BMP/foto/" + Asset::FotoLargeFolder +
                                   "/akvadukt.jpg",
                               foto + Asset::FotoLargeFolder + "/detail.jpg");
    TTempDir cache;
    tk::SetPictureProvider(MakePictureProvider(CdDir, cache.Path()));

    wndObrazky = Application->NewForm<TwndObrazky>();
    wndFoto = Application->NewForm<TwndFoto>();
    TOtazkaObrazky& item = wndObrazky->Item(1);
    item.Question = *Utf8ToCp1250("Ktorá stavba je na obrázku a v ktorom storočí ju postavili?");
    item.Options = {*Utf8ToCp1250("Pyramída v Gíze"), *Utf8ToCp1250("Koloseum v Ríme"),
                    *Utf8ToCp1250("Hradisko Devín nad sútokom Moravy a Dunaja")};
    item.Correct = 0;
    item.PhotoFile = "detail.jpg";
    wndFoto->Show();
    for (auto _ : state) {
        wndFoto->OpenItem(1, item);
        wndFoto->Repaint();
    }
    Application->FreeForm(wndFoto);
    Application->FreeForm(wndObrazky);
    wndFoto = nullptr;
    wndObrazky = nullptr;
    tk::SetPictureProvider({});
    tk::test::SetWindowSize(640, 480);
    state.SetLabel(std::to_string(width) + "x" + std::to_string(height));
}
BENCHMARK(BM_OpenPhotoDialog)
    ->Args({640, 480})
    ->Args({1920, 1080})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_DecodePhotograph(benchmark::State& state) {
    auto bytes = os::ReadWholeFile(kFixtures + "detail.jpg");
    if (!bytes) {
        state.SkipWithError("no photograph");
        return;
    }
    tk::JpegPixels pixels;
    for (auto _ : state) {
        bool ok = tk::DecodeJpeg(reinterpret_cast<const unsigned char*>(bytes->data()),
                                 bytes->size(), 8192, pixels);
        benchmark::DoNotOptimize(ok);
    }
}
BENCHMARK(BM_DecodePhotograph)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    tk::test::Start();
    benchmark::RunSpecifiedBenchmarks();
    tk::test::Stop();
    return 0;
}
