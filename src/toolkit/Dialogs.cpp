// Message boxes, drawn in the scene as a modal form above everything else:
// an icon, the text, and OK or Yes/No. Enter chooses the first button, Esc
// the last one.
#include "AppState.h"
#include "Cp1250.h"
#include "Forms.h"

#include <algorithm>

namespace {

// The program's own look: a title bar in the screens' blue, a cream page,
// golden buttons, and text large enough for a pupil to read at a glance.
constexpr int kTitleHeight = 24;
// The constructor of TMessageForm adds these up to size the box, and its Paint places things by
// the same values, so the two must change together.
constexpr int kButtonW = 92, kButtonH = 28, kButtonGap = 12;
constexpr int kMargin = 14, kIconSize = 32, kMaxTextWidth = 440;
constexpr int kTextPixels = 15, kCaptionPixels = 14, kButtonPixels = 14;
constexpr TColor kTitleColor = RGB(33, 89, 140);
constexpr TColor kFrameColor = RGB(16, 48, 82);
constexpr TColor kPageColor = RGB(250, 245, 232);
constexpr TColor kTextColor = RGB(22, 40, 62);
constexpr TColor kButtonColor = RGB(246, 208, 98);
constexpr TColor kButtonPressed = RGB(222, 178, 64);
constexpr TColor kButtonEdge = RGB(150, 110, 30);

TFont BoxFont(int pixels, unsigned style, TColor color) {
    TFont f;
    f.Name = "MS Sans Serif";
    f.Height = -pixels;
    f.Style = style;
    f.Color = color;
    return f;
}

// The caption goes to the button unconverted, so it must already be in the code page, unlike the
// message text.
struct ButtonDef {
    const char* caption; // Windows-1250
    int result;
};

// A filled circle with a white sign: the three icons of the message boxes.
void DrawIcon(TCanvas& c, int x, int y, unsigned flags) {
    TColor fill = flags & MB_ICONERROR ? RGB(200, 40, 40) : kTitleColor;
    const char* sign = flags & MB_ICONERROR ? "X" : flags & MB_ICONQUESTION ? "?" : "i";
    c.Brush = {fill, TBrushStyle::bsSolid};
    for (int yy = 0; yy < kIconSize; ++yy)
        for (int xx = 0; xx < kIconSize; ++xx) {
            // Measured from the middle of each pixel to the middle of the icon. For the corner
            // pixel both distances are 15.5, and 480.5 is more than 16 squared, so it stays
            // unpainted.
            double dx = xx + 0.5 - kIconSize / 2.0, dy = yy + 0.5 - kIconSize / 2.0;
            if (dx * dx + dy * dy <= (kIconSize / 2.0) * (kIconSize / 2.0))
                c.SetPixel(x + xx, y + yy, fill);
        }
    TFont f;
    f.Name = "MS Sans Serif";
    f.Height = -22;
    f.Style = fsBold;
    f.Color = clWhite;
    c.Font = f;
    c.Brush.Style = TBrushStyle::bsClear;
    c.TextOut(x + (kIconSize - c.TextWidth(sign)) / 2, y + (kIconSize - c.TextHeight(sign)) / 2,
              sign);
}

// Message texts are the program's own literals, in UTF-8; drawn in the code
// page like every other text. A character it lacks shows as "?".
std::string ToCodePage(const std::string& utf8) {
    // The loop relies on DecodeUtf8 moving pos forward, also past bytes it cannot decode.
    std::string out;
    size_t pos = 0;
    while (pos < utf8.size()) {
        auto cp = DecodeUtf8(utf8, pos);
        auto byte = cp ? Cp1250FromCodepoint(*cp) : std::nullopt;
        out += byte ? char(*byte) : '?';
    }
    return out;
}

// Starts with one line, so an empty text still gives one empty line. Carriage returns are dropped,
// and "a\r\n\nb" gives "a", an empty line and "b".
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines(1);
    for (char ch : text) {
        if (ch == '\n')
            lines.emplace_back();
        else if (ch != '\r')
            lines.back() += ch;
    }
    return lines;
}

} // namespace

class TMsgButton : public TControl {
  public:
    std::string Caption;
    bool Default = false;
    bool pressed = false;
    void Paint(TCanvas& c) override {
        TRect r{0, 0, Width(), Height()};
        c.Brush = {pressed ? kButtonPressed : kButtonColor, TBrushStyle::bsSolid};
        c.FillRect(r);
        c.FrameRect(r, kButtonEdge);
        // The default button, chosen by Enter, wears a second frame.
        if (Default) c.FrameRect({1, 1, r.Right - 1, r.Bottom - 1}, kButtonEdge);
        c.Font = BoxFont(kButtonPixels, fsBold, kTextColor);
        c.Brush.Style = TBrushStyle::bsClear;
        int off = pressed ? 1 : 0;
        c.TextOut((Width() - c.TextWidth(Caption)) / 2 + off,
                  (Height() - c.TextHeight(Caption)) / 2 + off, Caption);
    }
    void MouseDown(TMouseButton b, TShiftState s, int x, int y) override {
        // Set before the base class runs, so whatever it calls already finds the button pressed.
        // Only the left button presses it.
        pressed = b == TMouseButton::mbLeft;
        TControl::MouseDown(b, s, x, y);
    }
    void MouseUp(TMouseButton b, TShiftState s, int x, int y) override {
        pressed = false;
        TControl::MouseUp(b, s, x, y);
    }
};

// Works out its whole layout once, in the constructor, from the wrapped text. It does not close
// itself: a click or key only stores a result, which TApplication::MessageBox waits for.
class TMessageForm : public TForm {
  public:
    TMessageForm(const std::string& text, const std::string& caption, unsigned flags)
        : flags_(flags) {
        KeyPreview = true;
        EraseBackground = true;
        Color = kPageColor;
        Font = BoxFont(kTextPixels, 0, kTextColor);
        Caption = ToCodePage(caption);
        // A canvas without a target, used only to measure text before the form is shown.
        TCanvas measure;
        measure.Font = Font;
        lines_ = Wrap(measure, SplitLines(ToCodePage(text)));
        lineHeight_ = measure.TextHeight("W");
        int textW = 0;
        for (auto& l : lines_)
            textW = std::max(textW, measure.TextWidth(l));
        measure.Font = BoxFont(kCaptionPixels, fsBold, clWhite);
        // The 10 is the caption's left offset in Paint.
        textW = std::max(textW, measure.TextWidth(Caption) + 10);
        // The low four bits of the flags select the buttons and the higher ones the icon.
        bool yesNo = (flags & 0xF) == MB_YESNO;
        std::vector<ButtonDef> buttons =
            yesNo ? std::vector<ButtonDef>{{"\xC1no", IDYES}, {"Nie", IDNO}}
                  : std::vector<ButtonDef>{{"OK", IDOK}};
        // The order of the list matters: the first button answers Enter and Space, the last one
        // Esc. With a single button both are OK.
        cancel_ = buttons.back().result;
        default_ = buttons.front().result;
        int buttonsW = int(buttons.size()) * kButtonW + int(buttons.size() - 1) * kButtonGap;
        int textH = std::max(kIconSize, lineHeight_ * int(lines_.size()));
        // The wider of text and buttons decides. Yes and No take 196, so the box is at least 228
        // wide, and text over 150 makes it wider.
        int w =
            std::max(kMargin + kIconSize + kMargin + textW + kMargin, buttonsW + 2 * kMargin) + 4;
        int h = 2 + kTitleHeight + kMargin + textH + kMargin + kButtonH + kMargin + 2;
        SetBounds((TScreen::kDesktopWidth - w) / 2, (TScreen::kDesktopHeight - h) / 2, w, h);
        // Text shorter than the icon is centred beside it; taller text starts at the icon's top.
        textTop_ = 2 + kTitleHeight + kMargin + (textH - lineHeight_ * int(lines_.size())) / 2;
        int x = (w - buttonsW) / 2;
        for (const auto& def : buttons) {
            auto* b = NewControl<TMsgButton>(this);
            b->Caption = def.caption;
            b->Default = def.result == default_;
            b->SetBounds(x, h - 2 - kMargin - kButtonH, kButtonW, kButtonH);
            int result = def.result;
            // Storing the result leaves the box alive, so the mouse release that follows the click
            // still reaches the button.
            b->OnClick = [this, result](TObject*) { result_ = result; };
            x += kButtonW + kButtonGap;
        }
    }

    // BringFormToFront sorts by this number, and while a box is open ControlAt ignores forms below
    // 2.
    int Layer() const override { return 2; }
    int Result() const { return result_; }
    int CancelResult() const { return cancel_; }

    void Paint(TCanvas& c) override {
        TForm::Paint(c);
        TRect r{0, 0, Width(), Height()};
        c.FrameRect(r, kFrameColor);
        c.FrameRect({1, 1, r.Right - 1, r.Bottom - 1}, kFrameColor);
        c.Brush = {kTitleColor, TBrushStyle::bsSolid};
        c.FillRect({2, 2, Width() - 2, 2 + kTitleHeight});
        c.Font = BoxFont(kCaptionPixels, fsBold, clWhite);
        c.Brush.Style = TBrushStyle::bsClear;
        c.TextOut(10, 2 + (kTitleHeight - c.TextHeight(Caption)) / 2, Caption);
        if (flags_ & (MB_ICONERROR | MB_ICONQUESTION | MB_ICONINFORMATION))
            DrawIcon(c, 2 + kMargin, 2 + kTitleHeight + kMargin, flags_);
        c.Font = Font;
        c.Brush.Style = TBrushStyle::bsClear;
        int x = 2 + kMargin + kIconSize + kMargin;
        for (size_t i = 0; i < lines_.size(); ++i)
            c.TextOut(x, textTop_ + int(i) * lineHeight_, lines_[i]);
    }

    // Arrives here because KeyPreview is set. Zero in result_ means no answer yet, so a button's
    // result must not be zero.
    void KeyDown(Word& key, TShiftState) override {
        if (key == VK_RETURN || key == VK_SPACE) result_ = default_;
        if (key == VK_ESCAPE) result_ = cancel_;
    }

  private:
    // Adds words to a line until the next one would pass kMaxTextWidth. A single word wider than
    // that is not split; it stands alone and widens the box.
    static std::vector<std::string> Wrap(TCanvas& m, const std::vector<std::string>& paras) {
        std::vector<std::string> out;
        for (const auto& para : paras) {
            std::string line;
            size_t i = 0;
            // Runs at least once, so an empty paragraph keeps its blank line.
            do {
                size_t end = para.find(' ', i);
                if (end == std::string::npos) end = para.size();
                std::string word = para.substr(i, end - i);
                std::string candidate = line.empty() ? word : line + " " + word;
                if (!line.empty() && m.TextWidth(candidate) > kMaxTextWidth) {
                    out.push_back(line);
                    line = word;
                } else {
                    line = candidate;
                }
                i = end + 1;
            } while (i < para.size());
            out.push_back(line);
        }
        return out;
    }

    unsigned flags_;
    std::vector<std::string> lines_;
    int lineHeight_ = 13;
    int textTop_ = 0;
    int result_ = 0;
    int cancel_ = IDOK;
    int default_ = IDOK;
};

namespace tk {

// Returned by reference, so a caller installs a hook by assignment. MessageBox calls it once the
// box is drawn and before waiting.
MessageHook& MessageBoxHook() {
    static MessageHook hook;
    return hook;
}

std::vector<MessageRecord>& MessageLog() {
    static std::vector<MessageRecord> log;
    return log;
}

} // namespace tk

// Runs its own message loop and returns only when the box is answered or a quit is requested.
// Handlers, timers and other boxes can therefore run inside this call.
int TApplication::MessageBox(const std::string& text, const std::string& caption, unsigned flags) {
    auto& log = tk::MessageLog();
    log.push_back({text, caption, flags});
    // Keeps the last 64 messages by dropping the oldest.
    if (log.size() > 64) log.erase(log.begin());
    tk::ShowWindow();
    TMessageForm box(text, caption, flags);
    TForm* previous = active_;
    // The press that led here may still hold the mouse. Without this, mouse events would go to
    // that control and not to the box.
    capture_ = nullptr;
    // A count, not a flag, so a box opened from another box leaves the first one modal when it
    // closes.
    ++modalDepth_;
    box.Show();
    Repaint();
    if (auto& hook = tk::MessageBoxHook()) hook(&box);
    // A quit request (a signal) ends the box; Terminate alone does not, so a
    // second error during start-up is still shown.
    unsigned quits = s_->quitRequests;
    // Compared with the count taken just before, so a quit requested earlier does not close this
    // box at once.
    while (!box.Result() && s_->quitRequests == quits)
        HandleMessage();
    --modalDepth_;
    // A box ended by a quit request has no result and answers as if cancelled.
    int result = box.Result() ? box.Result() : box.CancelResult();
    box.Hide();
    capture_ = nullptr;
    if (previous && previous->Visible()) Activate(previous);
    Invalidate();
    return result;
}
