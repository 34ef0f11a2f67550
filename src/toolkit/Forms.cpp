/*
 * Runs the program: it takes SDL events, turns them into calls on forms and controls, and draws
 * the visible forms into one software surface that is copied to the window. HandleMessage waits
 * for an event or the next due time, and ProcessMessages then handles the queue, the timers and
 * the hint before drawing once. Changes only mark the desktop dirty or damaged; Compose clears the
 * marks and Present shows the result. Handlers can destroy forms or start another message loop, so
 * raw pointers to controls are cleared on destruction and looked up again after calls.
 */
#include "Forms.h"

#include "AppState.h"
#include "Os.h"

#include "Cp1250.h"
#include "Errors.h"
#include "ExtCtrls.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// Destruction runs in reverse order, so screenInstance goes before appInstance.
TApplication appInstance;
TScreen screenInstance;

// An empty now means real time, and an empty sleep means a real wait.
tk::TickSource& Clock() {
    static tk::TickSource clock;
    return clock;
}

// Cut to 32 bits, so it wraps after about 49.7 days. Times have to be compared by their
// difference, not by size.
std::uint32_t RealNow() {
    return std::uint32_t(SDL_GetTicks64());
}

// With no event structure passed, SDL leaves the event in the queue, where ProcessMessages finds
// it.
void RealSleep(std::uint32_t ms) {
    // Wakes early when input arrives, so waiting never delays a click.
    if (SDL_WasInit(SDL_INIT_VIDEO))
        SDL_WaitEventTimeout(nullptr, int(ms));
    else
        SDL_Delay(ms);
}

TShiftState ShiftFromMod(unsigned mod) {
    TShiftState s = 0;
    if (mod & KMOD_SHIFT) s |= ssShift;
    if (mod & KMOD_CTRL) s |= ssCtrl;
    if (mod & KMOD_ALT) s |= ssAlt;
    return s;
}

TShiftState ButtonsFromMask(Uint32 mask) {
    TShiftState s = 0;
    if (mask & SDL_BUTTON_LMASK) s |= ssLeft;
    if (mask & SDL_BUTTON_RMASK) s |= ssRight;
    if (mask & SDL_BUTTON_MMASK) s |= ssMiddle;
    return s;
}

// Any button other than right and middle counts as left.
TMouseButton ButtonFromSdl(int b) {
    return b == SDL_BUTTON_RIGHT    ? TMouseButton::mbRight
           : b == SDL_BUTTON_MIDDLE ? TMouseButton::mbMiddle
                                    : TMouseButton::mbLeft;
}

// Key codes of SDL and the virtual keys the screens know.
struct KeyMap {
    SDL_Keycode sdl;
    Word vk;
};
constexpr KeyMap kKeys[] = {
    {SDLK_BACKSPACE, VK_BACK},  {SDLK_TAB, VK_TAB},       {SDLK_RETURN, VK_RETURN},
    {SDLK_KP_ENTER, VK_RETURN}, {SDLK_ESCAPE, VK_ESCAPE}, {SDLK_SPACE, VK_SPACE},
    {SDLK_END, VK_END},         {SDLK_HOME, VK_HOME},     {SDLK_LEFT, VK_LEFT},
    {SDLK_UP, VK_UP},           {SDLK_RIGHT, VK_RIGHT},   {SDLK_DOWN, VK_DOWN},
    {SDLK_DELETE, VK_DELETE},   {SDLK_F1, VK_F1},
};

// Letters become the capital's code, so SDL's 'a' gives 0x41. Zero means the key has no
// counterpart, and KeyEvent then sends no KeyDown.
Word VirtualKey(SDL_Keycode sym) {
    for (const auto& k : kKeys)
        if (k.sdl == sym) return k.vk;
    if (sym >= 'a' && sym <= 'z') return Word(sym - 'a' + 'A');
    if (sym >= '0' && sym <= '9') return Word(sym);
    return 0;
}

// The character a key gives when no text input is running (no edit box has
// the focus): enough for "any key that produces a character".
char KeyChar(SDL_Keycode sym, unsigned mod, bool textInput) {
    // These control characters are returned even while text input runs, since TextEvent refuses
    // anything below 32.
    switch (sym) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return '\r';
    case SDLK_ESCAPE:
        return 27;
    case SDLK_BACKSPACE:
        return 8;
    case SDLK_TAB:
        return 9;
    default:
        break;
    }
    // While text input runs, printable characters arrive through TextEvent; returning them here as
    // well would enter them twice.
    if (textInput || sym < 32 || sym > 126 || (mod & (KMOD_CTRL | KMOD_ALT))) return 0;
    char c = char(sym);
    // Shift changes letters only; Shift with 1 still gives '1'.
    if ((mod & KMOD_SHIFT) && c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
    return c;
}

bool IsText(const TControl* c) {
    return c && c->CanFocus();
}

} // namespace

TApplication* Application = &appInstance;
TScreen* Screen = &screenInstance;

namespace tk {

void SetTickSource(TickSource source) {
    Clock() = std::move(source);
}
void ResetTickSource() {
    Clock() = {};
}
bool RealClock() {
    return !Clock().now;
}

// Can be called again at any time: an existing window returns at once, and after a failure the
// next call tries again. The window is created hidden, and ShowWindow makes it visible.
bool StartVideo() {
    auto& s = Application->S();
    if (s.window) return true;
    SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    // The desktop is composed in software and shown through the window's own
    // surface: no OpenGL, which would load a software GL driver of some 50 MB.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // Only a display the pupil can see. Left to itself SDL falls back to its
    // "offscreen" driver when no X server answers, and the program would run
    // with no window at all. A driver named in the environment (the tests'
    // "dummy") is taken as asked.
    if (os::Env("SDL_VIDEODRIVER").empty()) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,wayland");
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    s.window = SDL_CreateWindow(Application->Title.c_str(), SDL_WINDOWPOS_CENTERED,
                                SDL_WINDOWPOS_CENTERED, TScreen::kDesktopWidth,
                                TScreen::kDesktopHeight, SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE);
    if (!s.window) return false;
    // SDL can switch text input on together with video. It is stopped so that the flag is true to
    // the real state and KeyChar supplies the characters.
    SDL_StopTextInput();
    s.textInput = false;
    return true;
}

// Tries once even when ms is 0, then about every 250 ms. It measures SDL's own time, so a replaced
// tick source does not affect it.
bool StartVideoWithin(std::uint32_t ms) {
    const std::uint32_t start = SDL_GetTicks();
    while (!StartVideo()) {
        if (SDL_GetTicks() - start >= ms) return false;
        SDL_Delay(250);
    }
    return true;
}

void ShowWindow() {
    auto& s = Application->S();
    if (!StartVideo() || s.windowShown) return;
    // The title may have changed since StartVideo created the window.
    SDL_SetWindowTitle(s.window, Application->Title.c_str());
    SDL_ShowWindow(s.window);
    s.windowShown = true;
    Application->Invalidate();
}

// The cursors go first, while SDL's video is still there to free them. Pointers are cleared, so
// StartVideo could open a new window afterwards.
void Shutdown() {
    auto& s = Application->S();
    Screen->ForgetCursors();
    ShutdownFonts();
    if (s.desktop) SDL_FreeSurface(s.desktop);
    s.desktop = nullptr;
    if (s.window) SDL_DestroyWindow(s.window);
    s.window = nullptr;
    s.windowShown = false;
}

} // namespace tk

std::uint32_t GetTickCount() {
    return Clock().now ? Clock().now() : RealNow();
}

void Delay(std::uint32_t ms) {
    if (ms == 0) return;
    // The sum may wrap: from 0xFFFFFFF0, a wait of 32 ends at 0x10, and the difference is still
    // 32.
    std::uint32_t end = GetTickCount() + ms;
    // Compared as a signed distance, so the wait also ends across the wrap of
    // the 32-bit tick count.
    while (std::int32_t(end - GetTickCount()) > 0) {
        Application->ProcessMessages();
        // Handling messages may have used up the time, so it is checked again before sleeping.
        if (std::int32_t(end - GetTickCount()) <= 0) break;
        if (Clock().sleep)
            Clock().sleep(1);
        else
            RealSleep(1);
    }
}

TPoint GetCursorPos() {
    return Application->S().mouse;
}

// ---- TApplication ---------------------------------------------------------

TApplication::TApplication() : s_(std::make_unique<State>()) {}

TApplication::~TApplication() {
    // Owned forms go before the state they report to.
    while (!owned_.empty())
        owned_.pop_back();
    // TScreen tests this pointer before it asks for a cursor refresh.
    Application = nullptr;
}

// Takes ownership. The first form offered with mayBeMain becomes the main form and later ones do
// not replace it. OnCreate runs last, when the form is already registered.
void TApplication::AdoptForm(std::unique_ptr<TForm> form, bool mayBeMain) {
    TForm* raw = form.get();
    owned_.push_back(std::move(form));
    if (mayBeMain && !mainForm_) mainForm_ = raw;
    Dispatch(raw, [raw] {
        if (raw->OnCreate) raw->OnCreate(raw);
    });
}

void TApplication::FreeForm(TForm* form) {
    auto it =
        std::find_if(owned_.begin(), owned_.end(), [form](auto& p) { return p.get() == form; });
    if (it == owned_.end()) return;
    // Taken out of owned_ before it is destroyed, so code that walks the list during destruction,
    // such as ControlDestroyed, does not meet a dying form.
    std::unique_ptr<TForm> dying = std::move(*it);
    owned_.erase(it);
    dying.reset();
}

void TApplication::Run() {
    // A main form shown already keeps its place under the forms shown after it.
    if (!terminated_ && mainForm_ && !mainForm_->Visible()) mainForm_->Show();
    while (!terminated_)
        HandleMessage();
}

// Only sets the flag: Run ends after the current round, and an open message box keeps waiting for
// its answer.
void TApplication::Terminate() {
    terminated_ = true;
}

// EAbort ends silently. Other standard exceptions go to OnException or, without one, to a message
// box. Whatever the handler itself throws is swallowed, so an error there cannot start another
// round of handling.
void TApplication::HandleException(TObject* sender, std::exception_ptr e) {
    try {
        std::rethrow_exception(e);
    } catch (const EAbort&) {
    } catch (const std::exception& ex) {
        if (OnException) {
            try {
                OnException(sender, ex);
            } catch (...) {
            }
        } else {
            MessageBox(ex.what(), Title, MB_OK | MB_ICONERROR);
        }
    } catch (...) {
        if (OnException) {
            try {
                OnException(sender, Exception("Unknown error"));
            } catch (...) {
            }
        }
    }
}

// Drawing comes last, so everything the events, timers and hint changed appears in a single
// Present.
void TApplication::ProcessMessages() {
    if (SDL_WasInit(SDL_INIT_VIDEO)) {
        SDL_Event e;
        while (SDL_PollEvent(&e))
            HandleEvent(&e);
    }
    PollTimers();
    PollHint();
    if (dirty_ || s_->damaged) Present();
}

void TApplication::HandleMessage() {
    // With a replaced clock the loop must not block on real time, so it lets that clock sleep for
    // one tick instead.
    if (tk::RealClock() && SDL_WasInit(SDL_INIT_VIDEO)) {
        SDL_Event e;
        bool got = SDL_PollEvent(&e) != 0;
        if (!got) {
            if (OnIdle) Guard(this, [this] { OnIdle(this); });
            // Nothing else wakes the loop: a program waiting for the pupil
            // takes no processor. SDL turns a signal into a quit event.
            const std::uint32_t wait = NextDueIn(GetTickCount());
            // UINT32_MAX means nothing is due, so the loop sleeps until an event. The wait is
            // worked out after OnIdle, so whatever the idle handler changed already counts.
            if (wait == UINT32_MAX)
                got = SDL_WaitEvent(&e) != 0;
            else
                got = SDL_WaitEventTimeout(&e, int(std::min<std::uint32_t>(wait, INT32_MAX))) != 0;
        }
        if (got) HandleEvent(&e);
    } else if (Clock().sleep) {
        Clock().sleep(1);
    }
    // Runs also after a plain timeout, because that is when a timer or the hint has come due.
    ProcessMessages();
}

void TApplication::HandleEvent(const void* raw) {
    const SDL_Event& e = *static_cast<const SDL_Event*>(raw);
    switch (e.type) {
    case SDL_QUIT:
        // A signal or the session ending: the loop ends and shut-down runs.
        ++s_->quitRequests;
        Terminate();
        break;
    case SDL_WINDOWEVENT:
        switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            if (OnActivate) Dispatch(this, [this] { OnActivate(this); });
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            CancelHint();
            if (OnDeactivate) Dispatch(this, [this] { OnDeactivate(this); });
            break;
        case SDL_WINDOWEVENT_CLOSE:
            // With a main form, closing is ignored while a message box is open. Without one,
            // nothing could handle the request, so the loop ends.
            if (mainForm_ && !modalDepth_)
                Dispatch(mainForm_, [this] { mainForm_->Close(); });
            else if (!mainForm_)
                Terminate();
            break;
        case SDL_WINDOWEVENT_LEAVE:
            // No motion event arrives once the pointer is outside, so the hover would otherwise
            // stay on the last control.
            UpdateHover(nullptr);
            break;
        default:
            // Exposure, resizing and the like all lead to a full redraw.
            Invalidate();
            break;
        }
        break;
    case SDL_MOUSEMOTION:
        MouseMotionEvent(e.motion.x, e.motion.y);
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        // The second press of a double click starts no click, as it never did.
        bool doubleClick =
            e.type == SDL_MOUSEBUTTONDOWN && e.button.clicks >= 2 && e.button.clicks % 2 == 0;
        // Counted first: a click may open a message box, whose loop waits
        // for the pupil with this release handled.
        if (e.type == SDL_MOUSEBUTTONUP) ++buttonReleases_;
        // The double-click mark travels in bit 8 above the button number: 1 becomes 0x101. Only
        // even press counts are marked, so the third press of a fast series is an ordinary click
        // again.
        MouseButtonEvent(e.button.x, e.button.y, e.button.button | (doubleClick ? 0x100 : 0),
                         e.type == SDL_MOUSEBUTTONDOWN);
        break;
    }
    case SDL_KEYDOWN:
        KeyEvent(e.key.keysym.sym, e.key.keysym.mod);
        break;
    case SDL_KEYUP:
        ++keyReleases_;
        break;
    case SDL_TEXTINPUT:
        TextEvent(e.text.text);
        break;
    default:
        break;
    }
}

// Finds the topmost form under the point, then goes down into its children as far as one contains
// it. If no child does, the container itself is the result. formOut can be set although the result
// is null, namely for a disabled form.
TControl* TApplication::ControlAt(int x, int y, TForm** formOut) {
    if (formOut) *formOut = nullptr;
    for (auto it = zorder_.rbegin(); it != zorder_.rend(); ++it) {
        TForm* f = *it;
        if (!f->Visible() || !f->BoundsRect().Contains(x, y)) continue;
        // While a box is open, a point outside it hits nothing rather than the forms underneath.
        if (modalDepth_ && f->Layer() < 2) return nullptr;
        if (formOut) *formOut = f;
        if (!f->Enabled()) return nullptr;
        TControl* c = f;
        int lx = x - f->Left(), ly = y - f->Top();
        for (bool descended = true; descended;) {
            descended = false;
            const auto& kids = c->Controls();
            // Windowed children are tried first, as PaintContent draws them last and so on top.
            // Within a pass the last child is tried first, for the same reason.
            for (int pass = 0; pass < 2 && !descended; ++pass) {
                bool windowed = pass == 0;
                for (auto k = kids.rbegin(); k != kids.rend(); ++k) {
                    TControl* child = k->get();
                    // A disabled child is passed over, so the mouse reaches whatever lies beneath
                    // it.
                    if (child->IsWindowed() != windowed || !child->Visible() || !child->Enabled())
                        continue;
                    int cx = lx - child->Left(), cy = ly - child->Top();
                    if (cx < 0 || cy < 0 || cx >= child->Width() || cy >= child->Height()) continue;
                    // A shaped control is hit only inside its shape.
                    if (!child->InRegion(cx, cy)) continue;
                    c = child;
                    lx = cx;
                    ly = cy;
                    descended = true;
                    break;
                }
            }
        }
        return c;
    }
    return nullptr;
}

void TApplication::MouseMotionEvent(int wx, int wy) {
    TPoint p = Screen->WindowToDesktop(wx, wy);
    s_->mouse = p;
    TControl* target = ControlAt(p.X, p.Y);
    UpdateHover(target);
    // During a drag the capturing control receives the moves even when the pointer is over another
    // one or outside the desktop, so local may be negative.
    TControl* to = capture_ ? capture_ : target;
    if (!to) return;
    TPoint local = to->ScreenToClient(p);
    TShiftState shift =
        ShiftFromMod(SDL_GetModState()) | ButtonsFromMask(SDL_GetMouseState(nullptr, nullptr));
    // The button that started the capture is reported as held, whatever SDL's own button state
    // says.
    if (capture_)
        shift |= captureButton_ == TMouseButton::mbLeft    ? ssLeft
                 : captureButton_ == TMouseButton::mbRight ? ssRight
                                                           : ssMiddle;
    Dispatch(to, [&] { to->MouseMove(shift, local.X, local.Y); });
}

// A press captures the control under it, and the release goes to that same control. A click needs
// a left press that was not the second of a double click, and a release inside the control.
void TApplication::MouseButtonEvent(int wx, int wy, int sdlButton, bool down) {
    bool doubleClick = sdlButton & 0x100;
    TMouseButton button = ButtonFromSdl(sdlButton & 0xFF);
    TShiftState shift = ShiftFromMod(SDL_GetModState());
    TPoint p = Screen->WindowToDesktop(wx, wy);
    s_->mouse = p;
    TForm* form = nullptr;
    TControl* target = ControlAt(p.X, p.Y, &form);
    if (down) {
        CancelHint();
        hintArmed_ = false;
        UpdateHover(target);
        if (!target) return;
        // Forms of layer 2 and above are not activated by a press.
        if (form && form != active_ && form->Layer() < 2) Activate(form);
        if (IsText(target) && form) form->SetActiveControl(target);
        // Set before MouseDown, so a handler that opens a message box can have the capture cleared
        // without it being set again afterwards.
        capture_ = target;
        captureButton_ = button;
        clickPending_ = button == TMouseButton::mbLeft && !doubleClick;
        TPoint local = target->ScreenToClient(p);
        Dispatch(target, [&] { target->MouseDown(button, shift, local.X, local.Y); });
        return;
    }
    TControl* to = capture_ ? capture_ : target;
    bool click = capture_ && clickPending_ && button == TMouseButton::mbLeft;
    // Cleared before any handler runs: the click may open a message box whose own loop handles
    // further mouse events.
    capture_ = nullptr;
    clickPending_ = false;
    if (to) {
        TPoint local = to->ScreenToClient(p);
        // If the click destroys the control, ControlDestroyed clears this pointer and the release
        // is not sent to freed memory.
        s_->watch = to;
        // The click comes before the release event, as the screens expect.
        if (click && local.X >= 0 && local.Y >= 0 && local.X < to->Width() &&
            local.Y < to->Height())
            Dispatch(to, [&] { to->Click(); });
        if (s_->watch) Dispatch(to, [&] { to->MouseUp(button, shift, local.X, local.Y); });
        s_->watch = nullptr;
    }
    // Looked up afresh, since the handlers may have hidden, moved or destroyed what was under the
    // pointer.
    UpdateHover(ControlAt(p.X, p.Y));
}

void TApplication::UpdateHover(TControl* target) {
    const bool moved = target != hovered_;
    hovered_ = target;
    // While the mouse is held only the capturing control hears of entering
    // and leaving; once it is released, the control under the pointer hears
    // at once, so a drop lands on a control that shows its hover state.
    TControl* heard = capture_ ? (target == capture_ ? capture_ : nullptr) : target;
    if (heard != entered_) {
        TControl* old = entered_;
        // Changed before the handlers run, so an event handled inside MouseLeave sees the new
        // state.
        entered_ = heard;
        if (old) Dispatch(old, [old] { old->MouseLeave(); });
        // MouseLeave may have changed entered_ or destroyed the new control, so it is compared
        // again before use.
        if (heard && entered_ == heard) Dispatch(heard, [heard] { heard->MouseEnter(); });
    }
    // Moving within one control restarts neither the hint's delay nor the cursor search.
    if (!moved) return;
    CancelHint();
    hintArmed_ = true;
    hoverSince_ = GetTickCount();
    UpdateCursor();
}

void TApplication::RefreshCursor() {
    // Equals no cursor in use, so UpdateCursor cannot take its early way out and sets the cursor
    // anew.
    s_->shownCursor = crDefault - 1000;
    UpdateCursor();
}

// The screen's own cursor wins. Otherwise it is that of the nearest control, from the hovered one
// up through its parents, that sets one, and failing that the arrow.
void TApplication::UpdateCursor() {
    TCursor c = Screen->Cursor();
    if (c == crDefault) {
        c = crArrow;
        for (TControl* x = hovered_; x; x = x->Parent())
            if (x->Cursor != crDefault) {
                c = x->Cursor;
                break;
            }
    }
    // Without video shownCursor is left alone, so the cursor is still set once video has started.
    if (c == s_->shownCursor || !SDL_WasInit(SDL_INIT_VIDEO)) return;
    s_->shownCursor = c;
    if (c == crNone) {
        SDL_ShowCursor(SDL_DISABLE);
        return;
    }
    Screen->ApplyCursor(c);
    SDL_ShowCursor(SDL_ENABLE);
}

void TApplication::KeyEvent(int sym, unsigned mod) {
    TForm* form = ActiveForm();
    if (!form || !form->Enabled()) return;
    TShiftState shift = ShiftFromMod(mod);
    Word key = VirtualKey(sym);
    // KeyDown receives the key by reference. A previewing form can set it to 0, and the focused
    // control then does not get it.
    if (key) {
        if (form->KeyPreview) Dispatch(form, [&] { form->KeyDown(key, shift); });
        TControl* focus = form->ActiveControl();
        if (key && focus && focus->Showing() && focus->Enabled())
            Dispatch(focus, [&] { focus->KeyDown(key, shift); });
    }
    char ch = KeyChar(sym, mod, s_->textInput);
    if (!ch) return;
    // Looked up again, because the KeyDown handlers may have closed the form or opened another.
    form = ActiveForm();
    if (!form || !form->Enabled()) return;
    if (form->KeyPreview) Dispatch(form, [&] { form->KeyPress(ch); });
    TControl* focus = form->ActiveControl();
    // The focused control gets the character. Without a usable one the form does, unless
    // KeyPreview has already given it the character.
    if (ch && focus && focus->Showing() && focus->Enabled())
        Dispatch(focus, [&] { focus->KeyPress(ch); });
    else if (ch && !form->KeyPreview)
        Dispatch(form, [&] { form->KeyPress(ch); });
}

void TApplication::TextEvent(const char* utf8) {
    std::string_view text(utf8);
    size_t pos = 0;
    while (pos < text.size()) {
        auto cp = DecodeUtf8(text, pos);
        // An undecodable piece is skipped; the loop relies on DecodeUtf8 having moved pos.
        if (!cp) continue;
        auto byte = Cp1250FromCodepoint(*cp);
        // A character the code page cannot hold is refused.
        if (!byte || *byte < 32) continue;
        char ch = char(*byte);
        // Looked up for each character, since the previous one may have changed the active form.
        TForm* form = ActiveForm();
        if (!form || !form->Enabled()) return;
        if (form->KeyPreview) Dispatch(form, [&] { form->KeyPress(ch); });
        TControl* focus = form->ActiveControl();
        if (ch && focus && focus->Showing() && focus->Enabled())
            Dispatch(focus, [&] { focus->KeyPress(ch); });
    }
}

// Milliseconds until something must be done: 0 for at once, UINT32_MAX for nothing. HandleMessage
// sleeps for this long, so any new timed work has to be counted here or it will come late.
std::uint32_t TApplication::NextDueIn(std::uint32_t now) const {
    std::uint32_t wait = UINT32_MAX;
    for (TTimer* t : timers_)
        wait = std::min(wait, t->DueIn(now));
    auto left = [now](std::uint32_t since, std::uint32_t pause) {
        // Shown at 1000 with a pause of 500, a hint has 300 left at 1200. The unsigned difference
        // stays right across the wrap of the tick count.
        const std::uint32_t gone = now - since;
        return gone >= pause ? 0 : pause - gone;
    };
    // A hint that is no longer wanted is due for removal now, hence the 0.
    if (hintShown_)
        wait = std::min(wait, HintWanted() ? left(hintSince_, HintHidePause) : 0);
    else if (hintArmed_ && HintWanted())
        wait = std::min(wait, left(hoverSince_, HintPause));
    // Waiting drawing must not be held up by a sleep.
    return dirty_ || s_->damaged ? 0 : wait;
}

void TApplication::PollTimers() {
    std::uint32_t now = GetTickCount();
    // A timer's handler may register or remove timers, which would upset a loop over timers_
    // itself. The copy can hold a timer already removed, so each is looked up in the live list
    // before it is polled.
    std::vector<TTimer*> due = timers_;
    for (TTimer* t : due)
        if (std::find(timers_.begin(), timers_.end(), t) != timers_.end()) t->Poll(now);
}

void TApplication::CancelHint() {
    if (hintShown_) Invalidate();
    hintShown_ = false;
}

bool TApplication::HintWanted() const {
    return hovered_ && ShowHint && hovered_->ShowHint && !hovered_->Hint.empty() && !capture_;
}

void TApplication::PollHint() {
    std::uint32_t now = GetTickCount();
    bool wanted = HintWanted();
    if (hintShown_ && (!wanted || now - hintSince_ >= HintHidePause)) {
        CancelHint();
        // Disarmed, so the hint does not come back until the pointer moves to another control.
        hintArmed_ = false;
    } else if (!hintShown_ && hintArmed_ && wanted && now - hoverSince_ >= HintPause) {
        hintShown_ = true;
        hintSince_ = now;
        // Copied, so the text on screen does not depend on the control living on.
        hintText_ = hovered_->Hint;
        // In desktop units, 20 below the pointer, to keep it clear of the cursor.
        hintAt_ = {s_->mouse.X, s_->mouse.Y + 20};
        Invalidate();
    }
}

// Falls back to the topmost enabled form when the active one is gone or hidden. zorder_ runs from
// bottom to top, hence the reverse search.
TForm* TApplication::ActiveForm() const {
    if (active_ && active_->Visible()) return active_;
    for (auto it = zorder_.rbegin(); it != zorder_.rend(); ++it)
        if ((*it)->Enabled()) return *it;
    return nullptr;
}

void TApplication::Activate(TForm* f) {
    active_ = f;
    SetFocusedControl(f, f ? f->ActiveControl() : nullptr);
}

void TApplication::SetFocusedControl(TForm* form, TControl*) {
    // Text input runs only while an edit box of the active form has the focus,
    // so that other keys reach the screens as plain keys.
    TForm* active = ActiveForm();
    bool want = active && active == form && IsText(active->ActiveControl());
    // Called for a form that is not active, it still decides by the active form's focus.
    if (!want && active && active != form) want = IsText(active->ActiveControl());
    // Without video the flag stays false, so KeyChar goes on supplying characters.
    if (want == s_->textInput || !SDL_WasInit(SDL_INIT_VIDEO)) {
        s_->textInput = want && SDL_WasInit(SDL_INIT_VIDEO);
        return;
    }
    s_->textInput = want;
    if (want)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

void TApplication::FormShown(TForm* f) {
    // Removed first, so a form shown twice stands in the list once.
    zorder_.erase(std::remove(zorder_.begin(), zorder_.end(), f), zorder_.end());
    zorder_.push_back(f);
    BringFormToFront(f);
    tk::ShowWindow();
    Invalidate();
}

namespace {
// The pictures of a hidden form at the scale are made again when it shows:
// those loaded from files and not drawn on are let go at once.
void DropScaledPictures(TControl* c) {
    if (auto* image = dynamic_cast<TImage*>(c)) {
        const TBitmap* bmp = image->Picture->Graphic();
        if (bmp && bmp->DrawnAgainCheaply()) bmp->DropScaled();
    }
    for (const auto& child : c->Controls())
        DropScaledPictures(child.get());
}
} // namespace

// After this nothing may point into the hidden form: capture, hover and entered state are dropped
// if they lie anywhere below it.
void TApplication::FormHidden(TForm* f) {
    zorder_.erase(std::remove(zorder_.begin(), zorder_.end(), f), zorder_.end());
    DropScaledPictures(f);
    auto inside = [f](TControl* c) {
        for (; c; c = c->Parent())
            if (c == f) return true;
        return false;
    };
    if (inside(capture_)) capture_ = nullptr;
    if (inside(entered_)) entered_ = nullptr;
    if (inside(hovered_)) {
        hovered_ = nullptr;
        CancelHint();
    }
    if (active_ == f) {
        // Cleared first, so ActiveForm picks the topmost of the remaining forms; f has already
        // left zorder_.
        active_ = nullptr;
        Activate(ActiveForm());
    }
    Invalidate();
}

void TApplication::BringFormToFront(TForm* f) {
    auto it = std::find(zorder_.begin(), zorder_.end(), f);
    if (it == zorder_.end()) return;
    // Moves the form to the end and keeps the others in order: A, B, C with B raised becomes A, C,
    // B. The stable sort then puts higher layers back on top without disturbing the order within a
    // layer.
    std::rotate(it, it + 1, zorder_.end());
    std::stable_sort(zorder_.begin(), zorder_.end(),
                     [](TForm* a, TForm* b) { return a->Layer() < b->Layer(); });
    Invalidate();
}

void TApplication::FormDestroyed(TForm* f) {
    // Does the same clean-up as hiding, so no list or pointer keeps the form.
    FormHidden(f);
    if (mainForm_ == f) mainForm_ = nullptr;
    if (active_ == f) active_ = nullptr;
}

// Clears the raw pointers held here to a control that is going away. A new member that points to a
// control needs a line here too.
void TApplication::ControlDestroyed(TControl* c) {
    if (hovered_ == c) hovered_ = nullptr;
    if (entered_ == c) entered_ = nullptr;
    if (capture_ == c) capture_ = nullptr;
    if (s_->watch == c) s_->watch = nullptr;
    // Both lists are needed: a message box lives on the stack and is only in zorder_, while a
    // hidden form is only in owned_.
    for (TForm* f : zorder_)
        f->ForgetControl(c);
    for (auto& f : owned_)
        if (f) f->ForgetControl(c);
}

void TApplication::RegisterTimer(TTimer* t) {
    timers_.push_back(t);
}
void TApplication::UnregisterTimer(TTimer* t) {
    timers_.erase(std::remove(timers_.begin(), timers_.end(), t), timers_.end());
}

// ---- Composition ----------------------------------------------------------

namespace {

// Where a control paints: the surface, the scale of its pixels and, for the
// scratch of a shaped control, the pixel shift of that scratch.
struct PaintTarget {
    SDL_Surface* surface;
    double scale;
    int shiftX, shiftY;
};

void PaintTree(TControl* c, const PaintTarget& t, int x, int y, const TRect& clip);

// Draws the control, then its plain children, then its windowed ones on top. ControlAt searches in
// the opposite order, so the two must agree.
void PaintContent(TControl* c, const PaintTarget& t, int x, int y, const TRect& clip) {
    TCanvas canvas;
    canvas.Target(t.surface, x, y, clip);
    canvas.SetScale(t.scale, t.shiftX, t.shiftY);
    Application->Guard(c, [&] { c->Paint(canvas); });
    for (int pass = 0; pass < 2; ++pass) {
        bool windowed = pass == 1;
        for (const auto& child : c->Controls())
            if (child->IsWindowed() == windowed)
                PaintTree(child.get(), t, x + child->Left(), y + child->Top(), clip);
    }
}

void PaintTree(TControl* c, const PaintTarget& t, int x, int y, const TRect& clip) {
    if (!c->Visible()) return;
    int w = c->Width(), h = c->Height();
    // Children are cut to the visible part of their parent; a control with nothing left is skipped
    // with all its children.
    TRect r{std::max(x, clip.Left), std::max(y, clip.Top), std::min(x + w, clip.Right),
            std::min(y + h, clip.Bottom)};
    if (r.Left >= r.Right || r.Top >= r.Bottom) return;
    if (!c->HasRegion()) {
        PaintContent(c, t, x, y, r);
        return;
    }
    // A shaped control paints into a copy of what lies beneath, and only its
    // shape is copied back, with the coverage of its edge at these pixels.
    const double s = t.scale;
    const int px = tk::ToPixels(x, s) + t.shiftX, py = tk::ToPixels(y, s) + t.shiftY;
    // The size is the difference of two converted edges, not a converted width, so neighbouring
    // controls meet without a gap or overlap.
    const int pw = tk::ToPixels(x + w, s) + t.shiftX - px,
              ph = tk::ToPixels(y + h, s) + t.shiftY - py;
    if (pw <= 0 || ph <= 0) return;
    // One scratch surface serves every shaped control of a frame.
    static SDL_Surface* scratch = nullptr;
    if (!scratch || scratch->w < pw || scratch->h < ph) {
        const int sw = std::max(pw, scratch ? scratch->w : 0),
                  sh = std::max(ph, scratch ? scratch->h : 0);
        if (scratch) SDL_FreeSurface(scratch);
        scratch = tk::NewSurface(sw, sh);
    }
    SDL_Surface* tmp = scratch;
    SDL_Rect src{px, py, pw, ph};
    SDL_Rect whole{0, 0, pw, ph};
    SDL_SetClipRect(tmp, &whole);
    SDL_BlitSurface(t.surface, &src, tmp, nullptr);
    // The shift moves the control's top left corner to 0,0 of the scratch, while its coordinates
    // stay those of the desktop.
    PaintContent(c, {tmp, s, -tk::ToPixels(x, s), -tk::ToPixels(y, s)}, x, y, r);
    int stride = pw;
    const std::uint8_t* mask = c->RegionMaskAt(s, pw, ph, stride);
    SDL_Rect saved;
    SDL_GetClipRect(t.surface, &saved);
    const int cl = tk::ToPixels(r.Left, s) + t.shiftX, ct = tk::ToPixels(r.Top, s) + t.shiftY;
    SDL_Rect cr{cl, ct, tk::ToPixels(r.Right, s) + t.shiftX - cl,
                tk::ToPixels(r.Bottom, s) + t.shiftY - ct};
    // Only the part inside the clip may change. The earlier clip is put back afterwards for the
    // controls still to be drawn.
    SDL_SetClipRect(t.surface, &cr);
    tk::BlitMasked(tmp, pw, ph, t.surface, px, py, mask, stride);
    SDL_SetClipRect(t.surface, &saved);
}

// A form over the whole desktop that fills its colour first, or whose own
// opaque picture covers all of it.
bool PaintsWholeDesktop(const TForm* f) {
    // Answering no when in doubt only costs drawing, but a wrong yes would leave stale pixels,
    // because Compose then skips everything beneath.
    if (!f->Visible() || f->HasRegion() || f->Left() > 0 || f->Top() > 0 ||
        f->Left() + f->Width() < TScreen::kDesktopWidth ||
        f->Top() + f->Height() < TScreen::kDesktopHeight)
        return false;
    if (f->EraseBackground) return true;
    for (const auto& c : f->Controls()) {
        const auto* image = dynamic_cast<const TImage*>(c.get());
        if (!image || !image->Visible() || image->Transparent || image->HasRegion() ||
            image->Left() > 0 || image->Top() > 0)
            continue;
        const TBitmap* bmp = image->Picture->Bitmap();
        // An unstretched picture covers no more than the smaller of the control and the bitmap.
        const int w = image->Stretch ? image->Width() : std::min(image->Width(), bmp->Width());
        const int h = image->Stretch ? image->Height() : std::min(image->Height(), bmp->Height());
        if (!bmp->Empty() && image->Left() + w >= f->Width() && image->Top() + h >= f->Height())
            return true;
    }
    return false;
}

std::vector<std::string> HintLines(const std::string& text) {
    std::vector<std::string> lines(1);
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            // A carriage return with a line feed counts as one break; either of them alone also
            // counts.
            if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            lines.emplace_back();
        } else {
            lines.back() += text[i];
        }
    }
    return lines;
}

} // namespace

namespace tk {

double OutputScale(int width, int height) {
    if (width <= 0 || height <= 0) return 1.0;
    // The smaller ratio keeps the proportions: a window twice as wide as the desktop but equally
    // high gives 1.
    return std::min(double(width) / TScreen::kDesktopWidth,
                    double(height) / TScreen::kDesktopHeight);
}

} // namespace tk

void TApplication::InvalidateRect(const TRect& r) {
    auto& s = *s_;
    // A desktop that is dirty already will be redrawn whole, so the rectangle adds nothing.
    if (dirty_ || r.Left >= r.Right || r.Top >= r.Bottom) return;
    // One rectangle enclosing all damage is kept: 0,0 to 10,10 and 50,50 to 60,60 together give
    // 0,0 to 60,60.
    s.damage = s.damaged
                   ? TRect{std::min(s.damage.Left, r.Left), std::min(s.damage.Top, r.Top),
                           std::max(s.damage.Right, r.Right), std::max(s.damage.Bottom, r.Bottom)}
                   : r;
    s.damaged = true;
}

void TApplication::Compose() {
    auto& s = *s_;
    // The desktop at the output's own pixels.
    int ww = 0, wh = 0;
    if (s.window) SDL_GetWindowSize(s.window, &ww, &wh);
    const double scale = tk::OutputScale(ww, wh);
    const int dw = std::max(1, tk::ToPixels(TScreen::kDesktopWidth, scale)),
              dh = std::max(1, tk::ToPixels(TScreen::kDesktopHeight, scale));
    // Compared before the new scale is stored, since afterwards the two would be equal.
    const bool rescaled = scale != tk::DesktopScale();
    tk::SetDesktopScale(scale);
    // Dropping a surface of the wrong size also rules out a partial compose, which needs the old
    // pixels.
    if (s.desktop && (s.desktop->w != dw || s.desktop->h != dh)) {
        SDL_FreeSurface(s.desktop);
        s.desktop = nullptr;
    }
    // Only the damaged part when nothing else changed: what a whole compose
    // gives there, the rest of the desktop as it is.
    const bool partial = !dirty_ && s.damaged && s.desktop && !hintShown_;
    if (!s.desktop) s.desktop = tk::NewSurface(dw, dh);
    TRect all{0, 0, TScreen::kDesktopWidth, TScreen::kDesktopHeight};
    if (partial) {
        TRect d = s.damage;
        all = {std::max(d.Left, 0), std::max(d.Top, 0), std::min(d.Right, all.Right),
               std::min(d.Bottom, all.Bottom)};
    }
    // The marks are cleared before painting, so a change made by a Paint handler is kept for the
    // next round.
    dirty_ = false;
    s.damaged = false;
    s.picturesSeen = tk::PictureChanges();
    ++composeCount_;
    const TRect px{tk::ToPixels(all.Left, scale), tk::ToPixels(all.Top, scale),
                   tk::ToPixels(all.Right, scale), tk::ToPixels(all.Bottom, scale)};
    if (!partial || s.presentWhole) {
        s.presentWhole = !partial;
        s.presentArea = px;
    } else if (s.unpresented) {
        const TRect& a = s.presentArea;
        s.presentArea = {std::min(a.Left, px.Left), std::min(a.Top, px.Top),
                         std::max(a.Right, px.Right), std::max(a.Bottom, px.Bottom)};
    } else {
        s.presentArea = px;
    }
    s.unpresented = true;
    SDL_Rect area{px.Left, px.Top, px.Width(), px.Height()};
    if (all.Left >= all.Right || all.Top >= all.Bottom) return;
    SDL_SetClipRect(s.desktop, partial ? &area : nullptr);
    // A copy, so the list holds still while Paint handlers run.
    std::vector<TForm*> forms = zorder_;
    // What lies under a form that paints the whole desktop is never seen.
    size_t first = forms.size();
    // Searched from the top down, so drawing begins at the highest form that covers everything.
    for (size_t i = forms.size(); i-- > 0;)
        if (PaintsWholeDesktop(forms[i])) {
            first = i;
            break;
        }
    if (first == forms.size()) {
        // No form covers the desktop, so it is cleared to black and all forms are drawn.
        SDL_FillRect(s.desktop, partial ? &area : nullptr, 0xFF000000);
        first = 0;
    }
    const PaintTarget target{s.desktop, scale, 0, 0};
    for (size_t i = first; i < forms.size(); ++i)
        PaintTree(forms[i], target, forms[i]->Left(), forms[i]->Top(), all);
    if (hintShown_) {
        // The standard tooltip: pale yellow, black frame and text.
        TCanvas c;
        c.Target(s.desktop);
        c.SetScale(scale);
        c.Font = TFont{};
        auto lines = HintLines(hintText_);
        int lh = c.TextHeight("W"), w = 0;
        for (auto& l : lines)
            w = std::max(w, c.TextWidth(l));
        TRect r = Bounds(hintAt_.X, hintAt_.Y, w + 8, lh * int(lines.size()) + 4);
        // A hint over the right edge is pushed left. One over the bottom goes above the pointer:
        // with the pointer at 100 it was to start at 120 and now ends at 96.
        if (r.Right > all.Right) r = Bounds(all.Right - r.Width(), r.Top, r.Width(), r.Height());
        if (r.Bottom > all.Bottom)
            r = Bounds(r.Left, hintAt_.Y - 24 - r.Height(), r.Width(), r.Height());
        c.Brush = {clInfoBk, TBrushStyle::bsSolid};
        c.FillRect(r);
        c.FrameRect(r, clBlack);
        c.Brush.Style = TBrushStyle::bsClear;
        for (size_t i = 0; i < lines.size(); ++i)
            c.TextOut(r.Left + 4, r.Top + 2 + int(i) * lh, lines[i]);
    }
    SDL_SetClipRect(s.desktop, nullptr);
    // Cursors drawn from files are made again at the new scale.
    if (rescaled) RefreshCursor();
}

// Brings the surface up to date without showing it in the window.
SDL_Surface* TApplication::Desktop() {
    if (dirty_ || s_->damaged || !s_->desktop) Compose();
    return s_->desktop;
}

// Draws and shows at once, without waiting for the message loop.
void TApplication::Repaint() {
    auto& s = *s_;
    // Nothing changed since the last compose, and it is on the screen: it
    // counts as composed (a drag step repaints the control, then the form).
    if (!dirty_ && !s.damaged && s.desktop && !s.unpresented &&
        s.picturesSeen == tk::PictureChanges()) {
        ++composeCount_;
        return;
    }
    Compose();
    Present();
}

void TApplication::Present() {
    auto& s = *s_;
    if (dirty_ || s.damaged) Compose();
    // Until the window is shown, the composed desktop stays marked as not yet presented.
    if (!s.window || !s.windowShown) return;
    SDL_Surface* ws = SDL_GetWindowSurface(s.window);
    if (!ws) return;
    SDL_Surface* d = s.desktop;
    // The desktop is drawn at the window's own pixels: centred, black bars
    // around it where the window is not 4:3.
    const int x0 = std::max(0, (ws->w - d->w) / 2), y0 = std::max(0, (ws->h - d->h) / 2);
    const int cw = std::min(d->w, ws->w - x0), ch = std::min(d->h, ws->h - y0);
    // After a change of the window's size its surface has to be filled afresh, bars included.
    const bool whole = s.presentWhole || s.lastPresentW != ws->w || s.lastPresentH != ws->h;
    s.lastPresentW = ws->w;
    s.lastPresentH = ws->h;
    // The part of the desktop to copy: all of it, or what was composed since.
    TRect part{0, 0, cw, ch};
    if (!whole) {
        const TRect& a = s.presentArea;
        part = {std::max(a.Left, 0), std::max(a.Top, 0), std::min(a.Right, cw),
                std::min(a.Bottom, ch)};
    }
    s.unpresented = false;
    s.presentWhole = false;
    s.presentArea = {};
    if (whole) {
        const Uint32 black = SDL_MapRGB(ws->format, 0, 0, 0);
        // A 1000 by 600 surface with an 800 by 600 desktop gets bars 100 wide at left and right;
        // the two of no height are skipped.
        SDL_Rect bars[4] = {{0, 0, ws->w, y0},
                            {0, y0 + ch, ws->w, ws->h - y0 - ch},
                            {0, y0, x0, ch},
                            {x0 + cw, y0, ws->w - x0 - cw, ch}};
        for (const SDL_Rect& b : bars)
            if (b.w > 0 && b.h > 0) SDL_FillRect(ws, &b, black);
    }
    if (part.Left < part.Right && part.Top < part.Bottom) {
        // The window's pixels usually differ from ours only in the unused
        // alpha byte: then rows are copied as they are.
        const SDL_PixelFormat* a = ws->format;
        const SDL_PixelFormat* b = d->format;
        if (a->BytesPerPixel == 4 && a->Rmask == b->Rmask && a->Gmask == b->Gmask &&
            a->Bmask == b->Bmask && SDL_LockSurface(ws) == 0) {
            // Copied row by row, because the two surfaces may have different pitches.
            for (int y = part.Top; y < part.Bottom; ++y)
                std::memcpy(static_cast<Uint8*>(ws->pixels) + (y0 + y) * ws->pitch +
                                (x0 + part.Left) * 4,
                            static_cast<const Uint8*>(d->pixels) + y * d->pitch + part.Left * 4,
                            size_t(part.Width()) * 4);
            SDL_UnlockSurface(ws);
        } else {
            SDL_Rect from{part.Left, part.Top, part.Width(), part.Height()};
            SDL_Rect to{x0 + part.Left, y0 + part.Top, part.Width(), part.Height()};
            SDL_BlitSurface(d, &from, ws, &to);
        }
    }
    if (whole) {
        SDL_UpdateWindowSurface(s.window);
    } else if (part.Left < part.Right && part.Top < part.Bottom) {
        SDL_Rect r{x0 + part.Left, y0 + part.Top, part.Width(), part.Height()};
        SDL_UpdateWindowSurfaceRects(s.window, &r, 1);
    }
}
