// The desktop drawn at the output's own pixels: a window of 960 x 720 shows it
// at 1.5, one of 1440 x 1080 at 2.25. Layout stays in 640 x 480 units; text,
// pictures, shapes and hit tests are checked at the pixels of the scale.
#include "ScreenTest.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace tk::test;

namespace {

struct Output {
    int w, h;
    double scale;
};
constexpr TColor kBlue = RGB(33, 89, 140), kGreen = RGB(20, 160, 60);
constexpr Output k15{960, 720, 1.5};
constexpr Output k225{1440, 1080, 2.25};

// Known pixels of a picture at a scale: a pattern of the pixel's place, so
// a picture stretched or placed wrongly cannot match it.
std::uint32_t Known(int x, int y, int tag) {
    return 0xFF000000u | std::uint32_t((x * 7 + tag) % 256) << 16 |
           std::uint32_t((y * 5) % 256) << 8 | std::uint32_t(tag);
}

struct AtScale : testing::TestWithParam<Output> {
    std::vector<std::pair<std::string, double>> asked;
    void SetUp() override {
        SetWindowSize(GetParam().w, GetParam().h);
        ASSERT_EQ(tk::DesktopScale(), GetParam().scale);
    }
    void TearDown() override {
        tk::SetPictureProvider(nullptr);
        SetWindowSize(640, 480);
    }
    // A provider that draws every file whose name holds `tag` in the known
    // pattern, and nothing else.
    void ProvideKnown() {
        tk::SetPictureProvider([this](const std::string& path, double s, tk::ScaledPicture& out) {
            asked.emplace_back(path, s);
            auto at = path.find("known");
            if (at == std::string::npos) return false;
            const int tag = path[at + 5] - '0' + 1;
            const int w1 = 40, h1 = 30;
            out.Width = tk::ToPixels(w1, s);
            out.Height = tk::ToPixels(h1, s);
            out.Pixels.resize(size_t(out.Width) * out.Height);
            for (int y = 0; y < out.Height; ++y)
                for (int x = 0; x < out.Width; ++x)
                    out.Pixels[size_t(y) * out.Width + x] = Known(x, y, tag);
            return true;
        });
    }
    static double S() { return tk::DesktopScale(); }
};

TColor Rgb(std::uint32_t argb) {
    return tk::ColorOf(argb);
}

} // namespace

TEST_P(AtScale, DesktopIsTheOutputsSizeAndUnitsMapToItsPixels) {
    EXPECT_EQ(PixelAt(std::lround(640 * S()) - 1, std::lround(480 * S()) - 1) == clNone, false);
    EXPECT_EQ(PixelAt(std::lround(640 * S()), 0), clNone) << "the desktop ends there";
    // Two panels side by side meet without a gap and without overlap.
    auto form = ShownForm();
    form->Color = clWhite;
    auto* a = NewControl<TPanel>(form.get());
    a->Color = clRed;
    a->SetBounds(33, 17, 71, 19);
    auto* b = NewControl<TPanel>(form.get());
    b->Color = kBlue;
    b->SetBounds(104, 17, 50, 19);
    Idle();
    const int edge = tk::ToPixels(104, S());
    EXPECT_EQ(PixelAt(edge - 1, tk::ToPixels(20, S())), clRed);
    EXPECT_EQ(PixelAt(edge, tk::ToPixels(20, S())), kBlue);
    EXPECT_EQ(PixelAt(tk::ToPixels(33, S()), tk::ToPixels(17, S())), clRed);
    EXPECT_EQ(PixelAt(tk::ToPixels(33, S()) - 1, tk::ToPixels(17, S())), clWhite);
    EXPECT_EQ(PixelAt(tk::ToPixels(33, S()), tk::ToPixels(36, S())), clWhite);
}

TEST_P(AtScale, LabelLettersAreTheFontDrawnAtTheScaledSize) {
    auto form = ShownForm();
    form->Color = clWhite;
    auto* lb = NewControl<TLabel>(form.get());
    lb->Font.Height = -16;
    lb->Color = clWhite;
    lb->SetBounds(37, 51, 10, 10);
    lb->SetCaption("Dejepis pre \x9Eiakov");
    Idle();
    const int room = int(std::floor(lb->Width() * S() + 1e-9));
    const Pixels text = TextOver(lb->Font, lb->Caption(), S(), room, clWhite);
    ASSERT_GT(text.Width, 0);
    // At the scaled size: taller than the 1x text by the scale, give or take
    // the font's own rounding.
    EXPECT_NEAR(text.Height, tk::TextHeight(lb->Font) * S(), 2.0);
    const int x0 = tk::ToPixels(37, S()), y0 = tk::ToPixels(51, S());
    int differ = 0, ink = 0;
    for (int y = 0; y < text.Height; ++y)
        for (int x = 0; x < text.Width; ++x) {
            TColor want = text.At(x, y);
            ink += want != clWhite;
            differ += PixelAt(x0 + x, y0 + y) != want;
        }
    EXPECT_GT(ink, 100);
    EXPECT_EQ(differ, 0);
}

TEST_P(AtScale, TextThatFitsItsLabelAt1xFitsAtTheScale) {
    auto form = ShownForm();
    form->Color = clWhite;
    const char* texts[] = {"Dejepis pre \x9Eiakov",
                           "Mm",
                           "iiiiiiiiiiiiiiiiiiiiiiiiiii",
                           "WWWWWWWWW",
                           "Star\xE1 Gr\xE9"
                           "cko a R\xED"
                           "m",
                           "1234567890"};
    int stepped = 0;
    auto* lb = NewControl<TLabel>(form.get());
    lb->Color = clWhite;
    lb->SetBounds(20, 200, 10, 10);
    for (int height : {-11, -13, -16, -21}) {
        for (const char* t : texts) {
            lb->SetCaption("");
            lb->Font.Height = height;
            lb->SetCaption(t);
            Idle();
            const int left = tk::ToPixels(20, S()), right = tk::ToPixels(20 + lb->Width(), S());
            stepped += tk::TextWidthAt(lb->Font, t, S()) > right - left;
            // No ink left or right of the label's pixels.
            const int top = tk::ToPixels(200, S()), bottom = tk::ToPixels(200 + lb->Height(), S());
            for (int y = top; y < bottom; ++y) {
                for (int x = left - 6; x < left; ++x)
                    ASSERT_EQ(PixelAt(x, y), clWhite) << t << " " << height;
                for (int x = right; x < right + 6; ++x)
                    ASSERT_EQ(PixelAt(x, y), clWhite) << t << " " << height;
            }
        }
    }
    // The table holds texts that are wider at the plain scaled size, so the
    // stepping down is what keeps them inside.
    EXPECT_GT(stepped, 0);
}

TEST_P(AtScale, PictureFromTheProviderShowsItsPixelsAtTheMappedPlace) {
    TTempDir dir;
    const std::string path = WriteBmp(dir, "known1.bmp", 40, 30, clRed);
    ProvideKnown();
    auto form = ShownForm();
    auto* img = NewControl<TImage>(form.get());
    img->SetBounds(101, 77, 40, 30);
    img->Picture->LoadFromFile(path);
    Idle();
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked.back(), std::make_pair(path, S()));
    const int x0 = tk::ToPixels(101, S()), y0 = tk::ToPixels(77, S());
    int differ = 0;
    for (int y = 0; y < tk::ToPixels(30, S()); ++y)
        for (int x = 0; x < tk::ToPixels(40, S()); ++x)
            differ += PixelAt(x0 + x, y0 + y) != Rgb(Known(x, y, 2));
    EXPECT_EQ(differ, 0);
    // The bitmap itself stays the 1x file.
    EXPECT_EQ(img->Picture->Bitmap()->Width(), 40);
    EXPECT_EQ(img->Picture->Bitmap()->Canvas()->Pixel(5, 5), clRed);
}

TEST_P(AtScale, PictureTheProviderDoesNotDrawIsTheFileStretchedSmoothly) {
    TTempDir dir;
    // Black and white halves: the stretch is smooth where they meet.
    auto pic = SolidBitmap(40, 30, clBlack);
    pic->Canvas()->Brush.Color = clWhite;
    pic->Canvas()->FillRect({20, 0, 40, 30});
    const std::string path = dir.Path() + "/plain.bmp";
    pic->SaveToFile(path);
    ProvideKnown();
    auto form = ShownForm();
    auto* img = NewControl<TImage>(form.get());
    img->SetBounds(100, 80, 40, 30);
    img->Picture->LoadFromFile(path);
    Idle();
    const Pixels expected = Stretched(*pic, tk::ToPixels(40, S()), tk::ToPixels(30, S()));
    const int x0 = tk::ToPixels(100, S()), y0 = tk::ToPixels(80, S());
    int differ = 0, grey = 0;
    for (int y = 0; y < expected.Height; ++y)
        for (int x = 0; x < expected.Width; ++x) {
            TColor want = expected.At(x, y);
            grey += want != clBlack && want != clWhite;
            differ += PixelAt(x0 + x, y0 + y) != want;
        }
    EXPECT_EQ(differ, 0);
    EXPECT_GT(grey, 0);
}

TEST_P(AtScale, TransparentColourOfAStretchedPictureStaysSeeThrough) {
    auto form = ShownForm();
    form->Color = kBlue;
    auto* img = NewControl<TImage>(form.get());
    img->SetBounds(100, 80, 40, 30);
    // Red with a white hole; the lower-left pixel makes white see-through.
    auto pic = SolidBitmap(40, 30, clRed);
    pic->Canvas()->Brush.Color = clWhite;
    pic->Canvas()->FillRect({10, 10, 30, 20});
    pic->Canvas()->SetPixel(0, 29, clWhite);
    img->Picture->Assign(pic.get());
    img->Transparent = true;
    Idle();
    const int x0 = tk::ToPixels(100, S()), y0 = tk::ToPixels(80, S());
    int white = 0;
    for (int y = 0; y < tk::ToPixels(30, S()); ++y)
        for (int x = 0; x < tk::ToPixels(40, S()); ++x)
            white += PixelAt(x0 + x, y0 + y) == clWhite;
    EXPECT_EQ(white, 0) << "no fringe of the see-through colour";
    EXPECT_EQ(Pixel(120, 15 + 80), kBlue);
    EXPECT_EQ(Pixel(105, 85), clRed);
}

TEST_P(AtScale, HitTestsFollowTheDrawnEdgesAtTheScale) {
    auto form = ShownForm();
    form->Color = clWhite;
    auto* button = NewControl<TPanel>(form.get());
    button->Color = clRed;
    button->SetBounds(101, 53, 37, 23);
    std::vector<TPoint> downs;
    button->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int x, int y) {
        downs.push_back({x, y});
    };
    Idle();
    const double s = S();
    const int left = tk::ToPixels(101, s), right = tk::ToPixels(138, s);
    const int top = tk::ToPixels(53, s), bottom = tk::ToPixels(76, s);
    const int midY = (top + bottom) / 2, midX = (left + right) / 2;
    struct Case {
        int px, py;
        bool inside;
    };
    const Case cases[] = {{left, midY, true},       {left - 1, midY, false},
                          {right - 1, midY, true},  {right, midY, false},
                          {midX, top, true},        {midX, top - 1, false},
                          {midX, bottom - 1, true}, {midX, bottom, false}};
    for (const Case& c : cases) {
        // What is drawn and what takes the mouse agree.
        EXPECT_EQ(PixelAt(c.px, c.py) == clRed, c.inside) << c.px << "," << c.py;
        downs.clear();
        PressPixel(c.px, c.py);
        ReleasePixel(c.px, c.py);
        EXPECT_EQ(downs.size(), c.inside ? 1u : 0u) << c.px << "," << c.py;
    }
    // The place in units the screen hears.
    downs.clear();
    PressPixel(right - 1, bottom - 1);
    ReleasePixel(right - 1, bottom - 1);
    ASSERT_EQ(downs.size(), 1u);
    EXPECT_EQ(downs[0].X, 36);
    EXPECT_EQ(downs[0].Y, 22);
    EXPECT_EQ(GetCursorPos().X, 137);
}

TEST_P(AtScale, DraggedOvalFollowsWithASmoothEdge) {
    auto form = ShownForm();
    form->Color = clWhite;
    auto* oval = NewControl<TPanel>(form.get());
    oval->Color = kBlue;
    oval->SetBounds(100, 100, 81, 31);
    oval->SetRoundRectRegion(0, 0, 82, 32, 20, 20);
    TPoint grab{};
    oval->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int x, int y) { grab = {x, y}; };
    oval->OnMouseMove = [&](TObject*, TShiftState shift, int x, int y) {
        if (!(shift & ssLeft)) return;
        // As the games do it: moved, then painted at once.
        oval->SetBounds(oval->Left() + x - grab.X, oval->Top() + y - grab.Y, 81, 31);
        oval->Repaint();
        form->Repaint();
    };
    // Only the oval's old and new places are composed at each step: the
    // desktop is what a whole compose gives.
    auto band = [&] {
        std::vector<TColor> px;
        for (int y = tk::ToPixels(90, S()); y < tk::ToPixels(190, S()); ++y)
            for (int x = tk::ToPixels(90, S()); x < tk::ToPixels(270, S()); ++x)
                px.push_back(PixelAt(x, y));
        return px;
    };
    Press(140, 115);
    for (int step = 1; step <= 5; ++step) {
        Move(140 + step * 13, 115 + step * 7);
        const auto stepped = band();
        Application->Invalidate();
        EXPECT_TRUE(stepped == band()) << "step " << step;
    }
    Release(205, 150);
    EXPECT_EQ(oval->Left(), 165);
    EXPECT_EQ(oval->Top(), 135);
    const double s = S();
    // Inside at its new place, the old place cleared.
    EXPECT_EQ(Pixel(205, 150), kBlue);
    EXPECT_EQ(Pixel(120, 110), clWhite);
    // Along the round end the pixels of the scale are partly covered: shades
    // between blue and white, drawn at these pixels (more of them than at 1x).
    int shades = 0;
    const int x0 = tk::ToPixels(165, s), y0 = tk::ToPixels(135, s);
    for (int y = y0; y < tk::ToPixels(135 + 31, s); ++y)
        for (int x = x0; x < x0 + tk::ToPixels(12, s); ++x) {
            TColor c = PixelAt(x, y);
            shades += c != kBlue && c != clWhite;
        }
    int shades1x = 0;
    for (int y = 0; y < 31; ++y)
        for (int x = 0; x < 12; ++x) {
            const int c = oval->RegionCoverage(x, y);
            shades1x += c > 0 && c < 255;
        }
    EXPECT_GT(shades1x, 0);
    EXPECT_GT(shades, shades1x);
    // Corner pixel well outside the round end stays the background.
    EXPECT_EQ(PixelAt(x0, y0), clWhite);
}

TEST_P(AtScale, ModifiedPictureIsCrispAndSurvivesAChangeOfScale) {
    TTempDir dir;
    const std::string a = WriteBmp(dir, "known1.bmp", 40, 30, clRed);
    const std::string b = WriteBmp(dir, "known2.bmp", 40, 30, kGreen);
    ProvideKnown();
    auto form = ShownForm();
    auto* img = NewControl<TImage>(form.get());
    img->SetBounds(200, 100, 40, 30);
    img->Picture->LoadFromFile(b);
    Idle(); // drawn once: the companion exists and follows the change below
    TBitmap title;
    title.LoadFromFile(a);
    img->Picture->Bitmap()->Canvas()->CopyRect({10, 6, 30, 26}, title.Canvas(), {4, 2, 24, 22});
    img->Invalidate();
    // At 1x the copy is the file's pixels.
    EXPECT_EQ(img->Picture->Bitmap()->Canvas()->Pixel(12, 8), clRed);
    EXPECT_EQ(img->Picture->Bitmap()->Canvas()->Pixel(5, 5), kGreen);
    auto check = [&](const char* when) {
        const double s = S();
        const int x0 = tk::ToPixels(200, s), y0 = tk::ToPixels(100, s);
        int differ = 0;
        for (int y = 0; y < tk::ToPixels(30, s); ++y)
            for (int x = 0; x < tk::ToPixels(40, s); ++x) {
                const bool copied = x >= tk::ToPixels(10, s) && x < tk::ToPixels(30, s) &&
                                    y >= tk::ToPixels(6, s) && y < tk::ToPixels(26, s);
                // The copied part comes from the title's own pixels at the scale.
                const TColor want = copied
                                        ? Rgb(Known(x - tk::ToPixels(10, s) + tk::ToPixels(4, s),
                                                    y - tk::ToPixels(6, s) + tk::ToPixels(2, s), 2))
                                        : Rgb(Known(x, y, 3));
                differ += PixelAt(x0 + x, y0 + y) != want;
            }
        EXPECT_EQ(differ, 0) << when;
    };
    check("followed");
    // Another scale: drawn again from the same operations, and the source
    // bitmap may be gone by then.
    title.Clear();
    const Output other = GetParam().scale == 1.5 ? k225 : k15;
    SetWindowSize(other.w, other.h);
    ASSERT_EQ(S(), other.scale);
    check("after the change of scale");
}

TEST_P(AtScale, ProviderIsNeverAskedAt1x) {
    TTempDir dir;
    const std::string path = WriteBmp(dir, "known1.bmp", 40, 30, clRed);
    ProvideKnown();
    SetWindowSize(640, 480);
    auto form = ShownForm();
    auto* img = NewControl<TImage>(form.get());
    img->SetBounds(10, 10, 40, 30);
    img->Picture->LoadFromFile(path);
    Idle();
    EXPECT_TRUE(asked.empty());
    EXPECT_EQ(Pixel(15, 15), clRed);
}

INSTANTIATE_TEST_SUITE_P(Scales, AtScale, testing::Values(k15, k225),
                         [](const testing::TestParamInfo<Output>& i) {
                             return i.param.scale == 1.5 ? std::string("s1_5")
                                                         : std::string("s2_25");
                         });
