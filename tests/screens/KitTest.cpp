// The program's picture buttons, the help window and the hint bubble.
#include "ScreenTest.h"

#include "ExtImage.h"
#include "ImageButton.h"
#include "Settings.h"
#include "UHelp.h"
#include "UHint.h"

#include <gtest/gtest.h>

using namespace tk::test;

namespace {

// Drives the picture button, the image control, the help window and the hint bubble with simulated
// mouse, keys and clock, and judges them by screen pixels, control state and the sound log.
// ButtonForm shows one button that is red at rest and white under the mouse, so a single pixel
// tells which picture is up. The sound log is shared by the whole program, so a test notes its
// size first and SoundsSince gives what was added after that mark. Help and hint tests point the
// global CdDir at a test installation before they build their window and put the old value back at
// the end.
struct ButtonForm : TForm {
    TImageButton* ib;
    std::unique_ptr<TBitmap> normal = SolidBitmap(91, 75, clRed);
    std::unique_ptr<TBitmap> over = SolidBitmap(91, 75, clWhite);
    ButtonForm() {
        EraseBackground = true;
        Color = clBlack;
        ib = NewControl<TImageButton>(this);
        // The button covers x 273 to 363 and y 5 to 79, so the tests use 300, 40 as a point on it
        // and 10, 300 as a point off it.
        ib->SetBounds(273, 5, 91, 75);
        ib->SetPict(normal.get());
        ib->SetOnPict(over.get());
        ib->Picture->Assign(ib->Pict());
        ib->ClickZvuk = "click.wav";
        ib->OnZvuk = "enter.wav";
    }
};

// The mark is cut to the log's present size, so a log that has been cleared since gives an empty
// list instead of an iterator past the end.
std::vector<std::string> SoundsSince(size_t mark) {
    auto& log = tk::SoundLog();
    return {log.begin() + long(std::min(mark, log.size())), log.end()};
}

} // namespace

TEST(ImageButton, SwapsPictureAndSoundsOnlyWhileActive) {
    auto form = ShownForm<ButtonForm>();
    // The pointer starts off the button, so that the next move counts as an entry.
    Move(10, 300);
    size_t mark = tk::SoundLog().size();
    Move(300, 40);
    EXPECT_EQ(Pixel(300, 40), clWhite);
    Click(300, 40);
    Move(10, 300);
    EXPECT_EQ(Pixel(300, 40), clRed);
    EXPECT_EQ(SoundsSince(mark), (std::vector<std::string>{"enter.wav", "click.wav"}));

    // Deactivated under the mouse: normal picture at once, then silence.
    Move(300, 40);
    form->ib->Deactivate();
    EXPECT_EQ(Pixel(300, 40), clRed);
    // The move back onto the button came before Deactivate and may sound, so a fresh mark is
    // needed for the silence checked below.
    mark = tk::SoundLog().size();
    int clicks = 0;
    form->ib->OnClick = [&](TObject*) { ++clicks; };
    Click(300, 40);
    EXPECT_EQ(clicks, 1) << "an inactive button still reports its click";
    Move(10, 300);
    Move(300, 40);
    EXPECT_EQ(Pixel(300, 40), clRed);
    EXPECT_TRUE(SoundsSince(mark).empty());

    // Activated: the picture waits for the next entry.
    form->ib->Activate();
    EXPECT_EQ(Pixel(300, 40), clRed);
    Move(10, 300);
    Move(300, 40);
    EXPECT_EQ(Pixel(300, 40), clWhite);
}

TEST(ImageButton, ReleasedOverAnotherButtonThatOneShowsItsHoverPictureAtOnce) {
    auto form = ShownForm<ButtonForm>();
    TImageButton* other = NewControl<TImageButton>(form.get());
    // 273 + 91 = 364, so the second button touches the first without a gap, and 400, 40 lies on
    // it.
    other->SetBounds(364, 5, 91, 75);
    other->SetPict(form->normal.get());
    other->SetOnPict(form->over.get());
    other->Picture->Assign(other->Pict());
    other->OnZvuk = "other.wav";
    Move(10, 300);
    Press(300, 40);
    Move(400, 40);
    EXPECT_EQ(Pixel(400, 40), clRed) << "while the first holds the mouse the second does not hear";
    size_t mark = tk::SoundLog().size();
    // The release ends the first button's hold on the mouse. The second then gets its entry
    // without a further move, and the first adds no click sound because the release was not over
    // it.
    Release(400, 40);
    EXPECT_EQ(Pixel(400, 40), clWhite);
    EXPECT_EQ(Pixel(300, 40), clRed);
    EXPECT_EQ(SoundsSince(mark), std::vector<std::string>{"other.wav"});
    Move(10, 300);
    EXPECT_EQ(Pixel(400, 40), clRed);
}

TEST(ImageButton, DeactivatingInItsOwnPressSilencesThatClick) {
    auto form = ShownForm<ButtonForm>();
    Move(300, 40);
    form->ib->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, int, int) {
        form->ib->Deactivate();
    };
    // The mark is taken after the entry, so the enter sound does not count and the press and
    // release are judged alone.
    size_t mark = tk::SoundLog().size();
    Press(300, 40);
    tk::test::Release(300, 40);
    EXPECT_TRUE(SoundsSince(mark).empty());
    EXPECT_EQ(Pixel(300, 40), clRed);
}

TEST(ExtImage, SoundsAndEventsOnlyWhenEnabled) {
    auto form = ShownForm();
    auto* img = NewControl<TExtImage>(form.get());
    img->SetBounds(526, 457, 94, 23);
    std::vector<std::string> events;
    img->OnMouseEnter = [&](TObject*) { events.push_back("enter"); };
    img->OnMouseLeave = [&](TObject*) { events.push_back("leave"); };
    img->OnClick = [&](TObject*) { events.push_back("click"); };
    Move(10, 10);
    size_t mark = tk::SoundLog().size();
    Click(530, 460); // no sounds set: events without sound
    Move(10, 10);
    EXPECT_EQ(events, (std::vector<std::string>{"enter", "click", "leave"}));
    EXPECT_TRUE(SoundsSince(mark).empty());

    img->OnZvuk = "enter.wav";
    img->ClickZvuk = "click.wav";
    events.clear();
    Click(530, 460);
    Move(10, 10);
    // The mark from the start still serves, because the first click and leave added nothing to the
    // log.
    EXPECT_EQ(SoundsSince(mark), (std::vector<std::string>{"enter.wav", "click.wav"}));

    img->SetEnabled(false);
    events.clear();
    mark = tk::SoundLog().size();
    Click(530, 460);
    Move(10, 10);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(SoundsSince(mark).empty());
}

class HelpWindow : public testing::Test {
  protected:
    void SetUp() override {
        // CdDir is switched before the window is constructed, so a path it takes from there while
        // being built leads to the test installation. Members are destroyed in reverse order, so
        // the window goes before the installation does.
        savedCd = CdDir;
        CdDir = install.CdDir;
        help = std::make_unique<TwndHelp>();
    }
    void TearDown() override { CdDir = savedCd; }
    std::string savedCd;
    TTestInstallation install;
    std::unique_ptr<TwndHelp> help;
};

TEST_F(HelpWindow, TitleHidesItselfAtTheEleventhTickAndAgainAfterARestart) {
    help->ShowHelp(0);
    ASSERT_TRUE(help->Visible());
    Advance(10 * 1000);
    EXPECT_TRUE(help->Visible());
    EXPECT_EQ(help->TitleTicks, 10);
    Advance(1000);
    EXPECT_FALSE(help->Visible());
    EXPECT_FALSE(help->Cas->Enabled());

    help->ShowHelp(0);
    // Six ticks, a new ShowHelp and ten more make sixteen. A count that ran on would have closed
    // the window at the fifth of those ten, so being visible after them shows that it began again
    // from zero.
    Advance(6 * 1000);
    help->ShowHelp(0);
    Advance(10 * 1000);
    EXPECT_TRUE(help->Visible()) << "the count starts anew";
    Advance(1000);
    EXPECT_FALSE(help->Visible());
}

TEST_F(HelpWindow, HelpPagesStayUntilAKeyOrAClick) {
    help->ShowHelp(2);
    // Thirty seconds is well past the eleven ticks that close the title.
    Advance(30 * 1000);
    EXPECT_TRUE(help->Visible());
    TColor shown = Pixel(320, 240);
    help->ShowHelp(99); // not a page: the last picture stays
    EXPECT_TRUE(help->Visible());
    EXPECT_EQ(Pixel(320, 240), shown);
    Key('X');
    EXPECT_FALSE(help->Visible());

    help->ShowHelp(-1);
    Click(320, 240, TMouseButton::mbRight);
    EXPECT_FALSE(help->Visible());

    help->ShowHelp(0);
    Key(VK_SPACE);
    EXPECT_FALSE(help->Visible());
    EXPECT_FALSE(help->Cas->Enabled());
}

TEST_F(HelpWindow, DisabledTitleCannotBeClosedButItsTimerRuns) {
    help->ShowHelp(0);
    help->SetEnabled(false);
    Key(VK_SPACE);
    Click(320, 240);
    EXPECT_TRUE(help->Visible());
    Advance(3000);
    EXPECT_EQ(help->TitleTicks, 3);
    help->SetEnabled(true);
    // The window gets the focus back explicitly before the next key is sent.
    help->SetFocus();
    Key(VK_RETURN);
    EXPECT_FALSE(help->Visible());
}

TEST(HintBubble, WidthFollowsTheTextAndThePointerEndsBesideTheMarker) {
    TTestInstallation install;
    const std::string savedCd = CdDir;
    CdDir = install.CdDir;
    auto screen = ShownForm();
    screen->Color = RGB(33, 89, 140);
    auto* marker = NewControl<TImage>(screen.get());
    marker->SetBounds(601, 152, 32, 32);
    auto hint = std::make_unique<TwndHint>();
    Application->Dispatch(hint.get(), [&] { hint->OnCreate(hint.get()); });
    // The texts are Windows-1250 bytes. The second is split because a hex escape takes in every
    // hex digit after it: \xFD followed directly by b, or \xBE by a, would be read as one longer
    // number.
    for (const char* text : {"Spr\xE1vne tvrdenie", "Ch\xFD"
                                                    "bn\xE9 tvrdenie a ove\xBE"
                                                    "a dlh\xFD text"}) {
        hint->ShowBubble(text, marker, screen.get());
        int w = tk::TextWidth(hint->Text->Font, text);
        // For a text 100 pixels wide the bubble is 130 wide. Its right edge is at 601 + 7 = 608,
        // so its left is at 478, and it grows to the left while the pointer end stays by the
        // marker.
        EXPECT_EQ(hint->Width(), w + 30);
        EXPECT_EQ(hint->Left() + hint->Width(), 601 + 7);
        EXPECT_EQ(hint->Top(), 152 + 23);
        EXPECT_EQ(hint->Height(), 34);
        EXPECT_EQ(hint->Pozadi->Width(), hint->Width() - 27);
        EXPECT_EQ(hint->RPozadi->Left(), hint->Width() - 17);
    }
    // The see-through colour of each picture lets the screen show through.
    TBitmap* mid = hint->Pozadi->Picture->Bitmap();
    TColor clear = mid->Canvas()->Pixel(1, 1);
    int seeThrough = 0;
    // A row counts when the picture has the clear colour there and the screen shows the form's
    // colour at the same place. The remainder keeps column 5 inside a picture narrower than that.
    // One such row is enough.
    for (int y = 0; y < 34; ++y)
        if (mid->Canvas()->Pixel(5 % mid->Width(), y) == clear &&
            Pixel(hint->Left() + hint->Pozadi->Left() + 5, hint->Top() + y) == RGB(33, 89, 140))
            ++seeThrough;
    EXPECT_GT(seeThrough, 0);
    hint->Hide();
    CdDir = savedCd;
}
