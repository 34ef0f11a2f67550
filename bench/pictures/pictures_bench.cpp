// The photo dialog opened for a row as the pupil does it: the photograph (a
// busy 494 x 336 JPEG) read and decoded from its file, copied into the
// background, the options fitted, the dialog composed and presented. The
// decoding alone is measured beside it.
#include "Cp1250.h"
#include "Os.h"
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
}
BENCHMARK(BM_OpenPhotoDialog)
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
