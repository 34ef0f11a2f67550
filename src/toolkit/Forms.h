#pragma once
// The application object, the screen object and the message loop. One SDL
// window shows the program's 640 x 480 desktop, composed in software from the
// visible forms, bottom to top.
#include "Controls.h"

#include <cstdint>
#include <exception>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct SDL_Surface;

using TExceptionEvent = std::function<void(TObject* Sender, const std::exception& E)>;

// Message box flags and answers, with their classic values.
constexpr unsigned MB_OK = 0x0, MB_YESNO = 0x4;
constexpr unsigned MB_ICONERROR = 0x10, MB_ICONQUESTION = 0x20, MB_ICONINFORMATION = 0x40;
constexpr int IDOK = 1, IDYES = 6, IDNO = 7;

class TApplication : public TObject {
  public:
    TApplication();
    ~TApplication() override;

    std::string Title; // UTF-8; the window's title and every message box caption
    TExceptionEvent OnException;
    TNotifyEvent OnActivate;
    TNotifyEvent OnDeactivate;
    // The loop has handled all input and is about to sleep until more comes
    // or a timer is due: the program waits for the pupil.
    TNotifyEvent OnIdle;
    bool ShowHint = true;
    unsigned HintPause = 500;
    unsigned HintHidePause = 2500;

    // Creates a form owned by the application; the first one made this way is
    // the main form. Its creation event runs inside the exception guard.
    template <class T> T* CreateForm(T*& ref) {
        ref = Adopt(std::make_unique<T>(), true);
        return ref;
    }
    // Creates a form owned by the application that is not the main form.
    template <class T, class... Args> T* NewForm(Args&&... args) {
        return Adopt(std::make_unique<T>(std::forward<Args>(args)...), false);
    }
    template <class T> T* Adopt(std::unique_ptr<T> form, bool mayBeMain) {
        T* raw = form.get();
        AdoptForm(std::move(form), mayBeMain);
        return raw;
    }
    void AdoptForm(std::unique_ptr<TForm> form, bool mayBeMain);
    // Destroys a form the application owns.
    void FreeForm(TForm* form);
    TForm* MainForm() const { return mainForm_; }
    void SetMainForm(TForm* f) { mainForm_ = f; }

    // Shows the main form, then dispatches until Terminate.
    void Run();
    void Terminate();
    bool Terminated() const { return terminated_; }
    // Handles every pending input, due timers and repaints, then returns.
    void ProcessMessages();
    // Sleeps until input arrives or a timer or the hint is due, then handles
    // what there is.
    void HandleMessage();
    // Milliseconds until the next timer or change of the hint is due;
    // UINT32_MAX when nothing is.
    std::uint32_t NextDueIn(std::uint32_t now) const;
    // Mouse buttons and keys released so far, as the loop handled them.
    unsigned long ButtonReleases() const { return buttonReleases_; }
    unsigned long KeyReleases() const { return keyReleases_; }

    // Text and caption in UTF-8 (they are the program's own literals); LF
    // breaks lines. Returns IDOK, IDYES or IDNO.
    int MessageBox(const std::string& text, const std::string& caption, unsigned flags);

    // Runs screen code the way the loop does: the silent abort is dropped,
    // every other error goes to OnException.
    // Afterwards the desktop is composed anew, unless the handler repainted
    // it itself (a drag step) and changed nothing since.
    template <class F> void Dispatch(TObject* sender, F&& f) {
        const unsigned composed = composeCount_;
        Guard(sender, std::forward<F>(f));
        if (composeCount_ == composed) Invalidate();
    }
    // The same without asking for a repaint (painting itself goes through it).
    template <class F> void Guard(TObject* sender, F&& f) {
        try {
            f();
        } catch (...) {
            HandleException(sender, std::current_exception());
        }
    }
    void HandleException(TObject* sender, std::exception_ptr e);

    void Invalidate() { dirty_ = true; }
    // Only this part of the desktop (units) changed: a control moved.
    void InvalidateRect(const TRect& r);
    void Repaint();         // compose and present now
    SDL_Surface* Desktop(); // the composed desktop (composed first when out of date)
    void Compose();

    // Forms currently visible, bottom to top.
    const std::vector<TForm*>& VisibleForms() const { return zorder_; }
    TForm* ActiveForm() const;

    // Toolkit side.
    void FormShown(TForm* f);
    void FormHidden(TForm* f);
    void BringFormToFront(TForm* f);
    void FormDestroyed(TForm* f);
    void ControlDestroyed(TControl* c);
    void RegisterTimer(TTimer* t);
    void UnregisterTimer(TTimer* t);
    void SetFocusedControl(TForm* form, TControl* c);
    void Activate(TForm* f);
    TControl* HoveredControl() const { return hovered_; }
    TControl* CaptureControl() const { return capture_; }
    bool HintShowing() const { return hintShown_; }
    void CancelHint();
    void RefreshCursor();

    struct State; // the loop's private state
    State& S() { return *s_; }

  private:
    void HandleEvent(const void* sdlEvent);
    void MouseButtonEvent(int x, int y, int sdlButton, bool down);
    void MouseMotionEvent(int x, int y);
    void KeyEvent(int sym, unsigned mod);
    void TextEvent(const char* utf8);
    void UpdateHover(TControl* target);
    void UpdateCursor();
    void PollTimers();
    void PollHint();
    bool HintWanted() const;
    void Present();
    TControl* ControlAt(int x, int y, TForm** form = nullptr);

    std::unique_ptr<State> s_;
    std::vector<std::unique_ptr<TForm>> owned_;
    std::vector<TForm*> zorder_;
    std::vector<TTimer*> timers_;
    TForm* mainForm_ = nullptr;
    TForm* active_ = nullptr;
    TControl* hovered_ = nullptr; // under the pointer
    TControl* entered_ = nullptr; // has heard it entered and not yet that it left
    TControl* capture_ = nullptr;
    TMouseButton captureButton_ = TMouseButton::mbLeft;
    bool clickPending_ = false;
    std::string hintText_;
    bool terminated_ = false;
    bool dirty_ = true;
    unsigned composeCount_ = 0;
    bool hintShown_ = false;
    bool hintArmed_ = false;
    std::uint32_t hoverSince_ = 0;
    std::uint32_t hintSince_ = 0;
    TPoint hintAt_{};
    int modalDepth_ = 0;
    unsigned long buttonReleases_ = 0;
    unsigned long keyReleases_ = 0;
    friend class TMessageForm;
};

struct TDisplayMode {
    int BitsPerPixel = 0;
    int Width = 0;
    int Height = 0;
};

class TScreen : public TObject {
  public:
    static constexpr int kDesktopWidth = 640;
    static constexpr int kDesktopHeight = 480;
    int Width() const { return kDesktopWidth; }
    int Height() const { return kDesktopHeight; }

    // The screen-wide cursor: crDefault lets each control's own cursor show,
    // crNone hides the pointer.
    TCursor Cursor() const { return cursor_; }
    void SetCursor(TCursor c);

    // Cursor registry. A file that is missing or damaged leaves the number on
    // the given stock cursor.
    void LoadCursorFile(TCursor number, const std::string& path, TCursor stock);
    bool CursorFromFile(TCursor number) const;
    TPoint CursorHotSpot(TCursor number) const;

    // The real display, and showing the desktop on it. The program's desktop
    // is never changed: filling the display shows it scaled up, full screen.
    TDisplayMode DisplayMode() const;
    bool DisplayCanShow(int width, int height) const;
    void FillDisplay();
    void LeaveDisplay(); // leaves full screen and minimises
    bool FillsDisplay() const;
    // Makes a window larger than the display as large as the display, so the
    // desktop, drawn smaller, is seen whole.
    void FitWindowToDisplay();
    // A plain 640 x 480 window that never fills the display (development).
    void SetWindowedOnly(bool w) { windowedOnly_ = w; }
    bool WindowedOnly() const { return windowedOnly_; }

    // Window pixels <-> desktop pixels.
    TPoint WindowToDesktop(int x, int y) const;
    TPoint DesktopToWindow(int x, int y) const;

    struct CursorEntry;
    CursorEntry* CursorFor(TCursor number);
    void ApplyCursor(TCursor number);
    void ForgetCursors();
    TScreen();
    ~TScreen() override;

  private:
    TCursor cursor_ = crDefault;
    bool windowedOnly_ = false;
    std::map<TCursor, std::unique_ptr<CursorEntry>> cursors_;
};

extern TApplication* Application;
extern TScreen* Screen;

// Milliseconds since the program started (32 bits, wrapping).
std::uint32_t GetTickCount();
// Waits at least `ms` milliseconds while dispatching everything that arrives.
void Delay(std::uint32_t ms);
// The pointer's place in the desktop.
TPoint GetCursorPos();

namespace tk {
// The clock of the loop; tests replace it so that waits need no real time.
struct TickSource {
    std::function<std::uint32_t()> now;
    std::function<void(std::uint32_t ms)> sleep;
};
void SetTickSource(TickSource source);
void ResetTickSource();
bool RealClock();
// Makes sure the SDL video subsystem and the window exist (hidden).
bool StartVideo();
// StartVideo, tried again for up to `ms` milliseconds: a display that fails
// for a moment at log-in still gets the program.
bool StartVideoWithin(std::uint32_t ms);
// Every message box shown (kept for the screen tests), and a hook called once
// each box is on the desktop.
struct MessageRecord {
    std::string text;
    std::string caption;
    unsigned flags = 0;
};
using MessageHook = std::function<void(TForm* box)>;
MessageHook& MessageBoxHook();
std::vector<MessageRecord>& MessageLog();
void ShowWindow();
void Shutdown();
// The scale at which an output of width x height shows the 640 x 480 desktop:
// as large as fits, any real number.
double OutputScale(int width, int height);
} // namespace tk
