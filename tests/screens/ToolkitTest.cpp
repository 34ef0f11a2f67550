// The form library: composition of the desktop, mouse and keyboard routing,
// the edit box, timers and waiting, tooltips, shaped panels, message boxes.
#include "ScreenTest.h"

#include "Errors.h"

#include <gtest/gtest.h>

using namespace tk::test;

namespace {

// Differs from both clWhite and clRed, so a pixel read back tells which layer of the desktop was
// painted there.
constexpr TColor kBlue = RGB(33, 89, 140);

// Collects the events of several controls in one list, so their order across controls can be
// compared too. The handlers keep a pointer to the recorder: it must stay alive, and at the same
// address, while input can still reach the wired controls.
struct Recorder {
    std::vector<std::string> events;
    void Wire(TControl* c, const std::string& name) {
        c->OnClick = [this, name](TObject*) { events.push_back(name + ".click"); };
        // Coordinates are those the handler gets, relative to the control: a press at 20,30 on a
        // control placed at 10,10 is logged as "down@10,20". The right button adds an "R"; a
        // release is logged without its button.
        c->OnMouseDown = [this, name](TObject*, TMouseButton b, TShiftState, int x, int y) {
            events.push_back(name + ".down" + (b == TMouseButton::mbRight ? "R" : "") + "@" +
                             std::to_string(x) + "," + std::to_string(y));
        };
        c->OnMouseUp = [this, name](TObject*, TMouseButton, TShiftState, int x, int y) {
            events.push_back(name + ".up@" + std::to_string(x) + "," + std::to_string(y));
        };
    }
};

// The log pointer is followed unchecked, so set it before the pointer can move over the image.
struct HoverImage : TImage {
    std::vector<std::string>* log = nullptr;
    void MouseEnter() override { log->push_back("enter"); }
    void MouseLeave() override { log->push_back("leave"); }
};

} // namespace

TEST(Desktop, LaterFormCoversEarlierAndTransparentPicturesShowWhatIsBeneath) {
    auto back = ShownForm();
    back->Color = kBlue;
    // Made by hand because ShownForm turns EraseBackground on, and the holes in the picture have
    // to show the form behind, not a background of this form.
    auto top = std::make_unique<TForm>();
    top->SetBounds(100, 100, 50, 40);
    auto* img = NewControl<TImage>(top.get());
    img->SetBounds(0, 0, 50, 40);
    auto pic = SolidBitmap(50, 40, clRed);
    pic->Canvas()->SetPixel(0, 39, clWhite); // the lower-left pixel: the transparent colour
    // White like the corner pixel, but well inside the picture: with the form at 100,100 it is
    // seen on the desktop at 110,110, opaque at first and then as a hole.
    pic->Canvas()->SetPixel(10, 10, clWhite);
    img->Picture->Assign(pic.get());
    top->Show();
    EXPECT_EQ(Pixel(5, 5), kBlue);
    EXPECT_EQ(Pixel(120, 120), clRed);
    EXPECT_EQ(Pixel(110, 110), clWhite) << "opaque picture keeps white";
    img->Transparent = true;
    img->Invalidate();
    EXPECT_EQ(Pixel(110, 110), kBlue) << "white is see-through now";
    EXPECT_EQ(Pixel(120, 120), clRed);
    back->Show(); // shown last: on top again
    EXPECT_EQ(Pixel(120, 120), kBlue);
}

// The order of showing works against the form under test: the help form is shown first, so by
// order alone the red one would cover it. Hiding it then proves that the red form was there
// beneath.
TEST(Desktop, StayOnTopFormStaysAboveLaterForms) {
    auto help = std::make_unique<TForm>();
    help->EraseBackground = true;
    help->Color = clWhite;
    help->FormStyle = TFormStyle::fsStayOnTop;
    help->Show();
    auto screen = ShownForm();
    screen->Color = clRed;
    EXPECT_EQ(Pixel(320, 240), clWhite);
    help->Hide();
    EXPECT_EQ(Pixel(320, 240), clRed);
}

TEST(Desktop, LabelAlignsWrapsAndSizesItself) {
    auto form = ShownForm();
    form->Color = clWhite;
    auto* lb = NewControl<TLabel>(form.get());
    lb->Font.Height = -16;
    lb->Transparent = true;
    lb->SetCaption("Dejepis");
    int w = lb->Width();
    EXPECT_EQ(w, tk::TextWidth(lb->Font, "Dejepis"));
    lb->SetCaption("Dejepis pre \x9Eiakov"); // "žiakov" in Windows-1250
    EXPECT_GT(lb->Width(), w);

    // With AutoSize left on, the label would set its own width from the text, and the widths given
    // below would not decide where the lines break.
    lb->AutoSize = false;
    lb->WordWrap = true;
    // The exact width of the first two words is the boundary: at that width both stay on the first
    // line, one pixel less sends "pre" down to the second.
    int fits = tk::TextWidth(lb->Font, "Dejepis pre");
    lb->SetBounds(0, 0, fits, 60);
    EXPECT_EQ(lb->Lines(), (std::vector<std::string>{"Dejepis pre", "\x9Eiakov"}));
    lb->SetBounds(0, 0, fits - 1, 60);
    EXPECT_EQ(lb->Lines(), (std::vector<std::string>{"Dejepis", "pre \x9Eiakov"}));

    // Right alignment puts the ink at the right edge of the label.
    lb->WordWrap = false;
    // One narrow letter, so that its leftmost ink lies close to its right end and the check below
    // can be tight.
    lb->SetCaption("I");
    lb->Alignment = TAlignment::taRightJustify;
    lb->Layout = TTextLayout::tlCenter;
    lb->SetBounds(0, 0, 200, 40);
    Idle();
    // Columns are searched from the left, so the first pixel that is not white gives the left edge
    // of the ink. If nothing was painted the value stays -1 and the check fails.
    int inkLeft = -1;
    for (int x = 0; x < 200 && inkLeft < 0; ++x)
        for (int y = 0; y < 40; ++y)
            if (Pixel(x, y) != clWhite) {
                inkLeft = x;
                break;
            }
    // The label ends at x = 200, so the letter has to begin within the last 14 columns, 186 to
    // 199.
    EXPECT_GT(inkLeft, 185);
}

TEST(Mouse, PressCapturesAndClickComesBeforeRelease) {
    auto form = ShownForm();
    auto* a = NewControl<TImage>(form.get());
    a->SetBounds(10, 10, 50, 50);
    auto* b = NewControl<TImage>(form.get());
    b->SetBounds(100, 10, 50, 50);
    Recorder r;
    r.Wire(a, "a");
    r.Wire(b, "b");
    form->OnMouseMove = nullptr;

    Click(20, 30);
    EXPECT_EQ(r.events, (std::vector<std::string>{"a.down@10,20", "a.click", "a.up@10,20"}));

    r.events.clear();
    Move(20, 30);
    Press(20, 30);
    Move(120, 30); // captured: the release goes to a, outside it, and is no click
    Release(120, 30);
    // Still measured from a, whose left edge is at 10: 120 - 10 = 110, far beyond its width of 50.
    // Nothing is logged for b, although the pointer was over it.
    EXPECT_EQ(r.events, (std::vector<std::string>{"a.down@10,20", "a.up@110,20"}));

    r.events.clear();
    Click(120, 30, TMouseButton::mbRight);
    // The right button gives a press and a release but no click.
    EXPECT_EQ(r.events, (std::vector<std::string>{"b.downR@20,20", "b.up@20,20"}));
}

TEST(Mouse, EnterAndLeaveFollowThePointerButOnlyTheCaptureHearsDuringAPress) {
    auto form = ShownForm();
    std::vector<std::string> la, lb;
    auto* a = NewControl<HoverImage>(form.get());
    a->log = &la;
    a->SetBounds(10, 10, 50, 50);
    auto* b = NewControl<HoverImage>(form.get());
    b->log = &lb;
    b->SetBounds(100, 10, 50, 50);
    // Starts away from both images, so the first enter is caused by the move that follows and not
    // by where an earlier test left the pointer.
    Move(300, 300);
    Move(20, 20);
    Move(120, 20);
    EXPECT_EQ(la, (std::vector<std::string>{"enter", "leave"}));
    EXPECT_EQ(lb, (std::vector<std::string>{"enter"}));
    Press(120, 20);
    Move(20, 20); // b is captured: a hears nothing
    Move(120, 20);
    Release(120, 20);
    EXPECT_EQ(la, (std::vector<std::string>{"enter", "leave"}));
    // The captured image still hears the pointer leave and come back while the button is down:
    // that is the second pair, after the enter from before the press.
    EXPECT_EQ(lb, (std::vector<std::string>{"enter", "leave", "enter"}));
}

TEST(Mouse, DisabledFormTakesNoInputAndWindowedControlsLieAbovePictures) {
    auto form = ShownForm();
    auto* panel = NewControl<TPanel>(form.get());
    panel->SetBounds(0, 0, 100, 100);
    auto* img = NewControl<TImage>(form.get()); // created later, still beneath the panel
    img->SetBounds(0, 0, 100, 100);
    Recorder r;
    r.Wire(panel, "panel");
    r.Wire(img, "img");
    Click(50, 50);
    // The first event is enough: had the picture been on top, the list would begin with
    // "img.down".
    EXPECT_EQ(r.events.front(), "panel.down@50,50");
    r.events.clear();
    form->SetEnabled(false);
    Click(50, 50);
    EXPECT_TRUE(r.events.empty());
}

TEST(Mouse, ShapedPanelNeitherPaintsNorTakesTheMouseOutsideItsShape) {
    auto form = ShownForm();
    form->Color = kBlue;
    auto* oval = NewControl<TPanel>(form.get());
    oval->Color = clWhite;
    oval->SetBounds(232, 126, 359, 20);
    // The region is given relative to the panel, while pixels and clicks are given on the desktop;
    // hence the additions to 232 and 126 below.
    oval->SetRoundRectRegion(0, 0, 360, 21, 20, 20);
    Recorder r;
    r.Wire(oval, "oval");
    EXPECT_EQ(Pixel(232, 126), kBlue) << "rounded corner";
    EXPECT_EQ(Pixel(232 + 180, 126 + 10), clWhite);
    Click(232, 126);
    EXPECT_TRUE(r.events.empty());
    Click(232 + 180, 126 + 10);
    // Press, click and release.
    EXPECT_EQ(r.events.size(), 3u);

    // The 16-point outline: its lower left end is not the mirror of the upper.
    oval->SetPolygonRegion({{0, 7},
                            {1, 5},
                            {5, 1},
                            {7, 0},
                            {351, 0},
                            {353, 1},
                            {357, 6},
                            {358, 9},
                            {358, 11},
                            {356, 15},
                            {353, 18},
                            {349, 20},
                            {7, 19},
                            {5, 18},
                            {1, 14},
                            {0, 12}});
    EXPECT_TRUE(oval->InRegion(10, 10));
    EXPECT_FALSE(oval->InRegion(0, 0));
    // The left edge runs straight from y = 7 to y = 12, so 0,8 belongs to the shape. At y = 13 the
    // outline is already slanting towards 1,14 and has left x = 0.
    EXPECT_TRUE(oval->InRegion(0, 8));
    EXPECT_FALSE(oval->InRegion(0, 13));
    EXPECT_FALSE(oval->InRegion(355, 19));
}

TEST(Keyboard, EditTypesSlovakAndRefusesWhatTheCodePageLacks) {
    auto form = ShownForm();
    auto* ed = NewControl<TEdit>(form.get());
    ed->SetBounds(399, 419, 193, 20);
    ed->Font.Height = -16;
    int changes = 0;
    ed->OnChange = [&](TObject*) { ++changes; };
    // The click gives the box the focus, which the typing below depends on.
    Click(450, 425);
    ASSERT_TRUE(ed->Focused());
    Type("Žiak ж");
    EXPECT_EQ(ed->Text(), "\x8Eiak ");
    // Five characters were taken, the space among them, and each is one change. The Cyrillic
    // letter is missing from Windows-1250: it is dropped and raises no change.
    EXPECT_EQ(changes, 5);
    // Backspace takes the space and Delete at the start takes the first letter, leaving "iak". End
    // and Left put the caret before the "k", where the new letter goes in, so the caret ends at 3.
    // Two deletions and one insertion make 5 + 3 = 8 changes; moving the caret adds none.
    Key(VK_BACK);
    Key(VK_HOME);
    Key(VK_DELETE);
    Key(VK_END);
    Key(VK_LEFT);
    Type("ô");
    EXPECT_EQ(ed->Text(), "ia\xF4k");
    EXPECT_EQ(ed->SelStart(), 3);
    EXPECT_EQ(changes, 8);
    ed->SetText("ia\xF4k");
    EXPECT_EQ(changes, 8) << "same text, no change";
    ed->SetText("");
    EXPECT_EQ(changes, 9);
}

TEST(Keyboard, KeyPreviewSeesPlainKeysWhenNoEditHasTheFocus) {
    auto form = ShownForm();
    form->KeyPreview = true;
    std::string keys;
    form->OnKeyPress = [&](TObject*, char& k) { keys += k; };
    Key(VK_SPACE);
    // A key code, not a character: without Shift the key types a small "a".
    Key('A');
    Key(VK_RETURN);
    Key(VK_LEFT); // no character
    EXPECT_EQ(keys, " a\r");
}

TEST(Waiting, TimerFiresOnTheMovedClockAndDelayDispatchesClicks) {
    auto form = ShownForm();
    auto* t = NewComponent<TTimer>(form.get());
    t->SetInterval(1000);
    int ticks = 0;
    t->OnTimer = [&](TObject*) { ++ticks; };
    Advance(999);
    EXPECT_EQ(ticks, 0);
    Advance(1);
    EXPECT_EQ(ticks, 1);
    // The clock goes from 1000 to 3500 in one step and passes 2000 and 3000, so both ticks have to
    // come, not one for the whole step.
    Advance(2500);
    EXPECT_EQ(ticks, 3);
    t->SetEnabled(false);

    auto* img = NewControl<TImage>(form.get());
    img->SetBounds(0, 0, 10, 10);
    int clicks = 0;
    img->OnClick = [&](TObject*) { ++clicks; };
    Move(5, 5);
    Press(5, 5);
    // Only queued here, so the click can come from nothing but the dispatching inside Delay.
    QueueRelease(5, 5); // arrives while a handler waits
    std::uint32_t start = Ticks();
    Delay(100);
    EXPECT_GE(Ticks() - start, 100u);
    EXPECT_EQ(clicks, 1);
    start = Ticks();
    Delay(0);
    // A delay of zero must not move the clock.
    EXPECT_EQ(Ticks(), start);
}

TEST(Tooltip, ShowsAfterThePauseWithItsLinesAndAPressHidesIt) {
    auto form = ShownForm();
    form->Color = kBlue;
    auto* marker = NewControl<TImage>(form.get());
    marker->SetBounds(601, 120, 32, 32);
    marker->Hint = "       Kliknut\xEDm\r\n   na hodnotenie";
    marker->ShowHint = true;
    // Begins off the marker, so the next move counts as entering it and starts the pause.
    Move(10, 10);
    Move(610, 130);
    // Checks both sides of the limit: one short of the pause shows nothing, two more take it just
    // past.
    Advance(Application->HintPause - 1);
    EXPECT_FALSE(Application->HintShowing());
    Advance(2);
    EXPECT_TRUE(Application->HintShowing());
    Press(610, 130);
    EXPECT_FALSE(Application->HintShowing());
    tk::test::Release(610, 130);
    Advance(Application->HintPause + 10);
    EXPECT_FALSE(Application->HintShowing()) << "not again until the mouse enters again";
    marker->ShowHint = false;
    // Leaves and enters again, which would bring the hint back if ShowHint were still on; without
    // this the check would pass for the wrong reason.
    Move(10, 10);
    Move(610, 130);
    Advance(Application->HintPause + 10);
    EXPECT_FALSE(Application->HintShowing());
}

TEST(MessageBoxes, AnswerByKeyAndAreLogged) {
    struct Case {
        unsigned flags;
        Word key;
        int expected;
    };
    // Enter picks Yes and Escape picks No. A box with only an OK button answers Escape with IDOK,
    // as there is nothing to cancel.
    for (const Case& c : {Case{MB_YESNO | MB_ICONQUESTION, VK_RETURN, IDYES},
                          Case{MB_YESNO | MB_ICONQUESTION, VK_ESCAPE, IDNO},
                          Case{MB_OK | MB_ICONERROR, VK_ESCAPE, IDOK},
                          Case{MB_OK | MB_ICONINFORMATION, VK_RETURN, IDOK}}) {
        // Set before the box opens, because MessageBox returns only once it has been answered.
        AnswerMessageBoxesWith(c.key);
        EXPECT_EQ(
            Application->MessageBox("Chcete naozaj ukončiť aplikáciu?", "Orvalda Kronela", c.flags),
            c.expected);
        EXPECT_EQ(tk::MessageLog().back().flags, c.flags);
    }
    AnswerMessageBoxesWith(VK_ESCAPE);
    // This test shows no form of its own and starts on an empty desktop, so a form found here
    // could only be a message box.
    EXPECT_TRUE(Application->VisibleForms().empty()) << "the box is gone";
}

TEST(Dispatch, SilentAbortIsDroppedAndOtherErrorsGoToTheHook) {
    std::vector<std::string> seen;
    Application->OnException = [&](TObject*, const std::exception& e) { seen.push_back(e.what()); };
    Application->Dispatch(nullptr, [] { throw EAbort(); });
    Application->Dispatch(nullptr, [] { throw EFOpenError("x.bmp"); });
    Application->Dispatch(nullptr, [] { throw std::runtime_error("conversion"); });
    // The hook refers to the local list, so it is removed before the ASSERT below, which may leave
    // the test at once.
    Application->OnException = nullptr;
    ASSERT_EQ(seen.size(), 2u);
    // A search allowed to match only at position 0: the message must begin with these words,
    // whatever follows them.
    EXPECT_EQ(seen[0].rfind("Cannot open file", 0), 0u);
    EXPECT_EQ(seen[1], "conversion");
}
