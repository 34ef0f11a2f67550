// One full frame of a typical screen (background, ten transparent labels, ten
// pictures) composed and presented, and the measuring of a line of text.
#include "Cp1250.h"
#include "ScreenDriver.h"
#include "Vcl.h"

#include <benchmark/benchmark.h>

namespace {

std::unique_ptr<TForm> TypicalScreen() {
    auto form = std::make_unique<TForm>();
    auto* bg = NewControl<TImage>(form.get());
    bg->SetBounds(0, 0, 640, 480);
    bg->Picture->Bitmap()->SetSize(640, 480);
    for (int i = 0; i < 10; ++i) {
        auto* lb = NewControl<TLabel>(form.get());
        lb->AutoSize = false;
        lb->Transparent = true;
        lb->Layout = TTextLayout::tlCenter;
        lb->Font.Height = -16;
        lb->SetBounds(19, 106 + 36 * i, 517, 20);
        lb->SetCaption(*Utf8ToCp1250("Kto bol prvým kráľom Uhorska a kedy bol korunovaný?"));
        auto* pic = NewControl<TImage>(form.get());
        pic->SetBounds(605, 101 + 36 * i, 32, 32);
        pic->Transparent = true;
        pic->Picture->Bitmap()->SetSize(32, 32);
    }
    form->Show();
    return form;
}

void BM_ComposeAndPresentFrame(benchmark::State& state) {
    auto form = TypicalScreen();
    for (auto _ : state)
        form->Repaint();
}
BENCHMARK(BM_ComposeAndPresentFrame)->Unit(benchmark::kMicrosecond);

void BM_TextWidthOfSlovakLine(benchmark::State& state) {
    TFont font;
    font.Height = -16;
    // 60 characters with diacritics, in Windows-1250.
    std::string line =
        *Utf8ToCp1250("Žiaci sa učia o Veľkej Morave, o ríši a o svätých Cyrilovi!!");
    for (auto _ : state)
        benchmark::DoNotOptimize(tk::TextWidth(font, line));
}
BENCHMARK(BM_TextWidthOfSlovakLine)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    tk::test::Start();
    benchmark::RunSpecifiedBenchmarks();
    tk::test::Stop();
    return 0;
}
