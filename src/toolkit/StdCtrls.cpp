#include "StdCtrls.h"

#include "Forms.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace {

// Splits at CR LF, CR or LF.
std::vector<std::string> Paragraphs(const std::string& text) {
    std::vector<std::string> out(1);
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\r' || c == '\n') {
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            out.emplace_back();
        } else {
            out.back() += c;
        }
    }
    return out;
}

// Greedy word wrap; a single word wider than the width stays on its own line.
std::vector<std::string> Wrap(const TFont& font, const std::string& para, int width) {
    std::vector<std::string> lines;
    std::string line;
    size_t i = 0;
    while (i < para.size()) {
        size_t end = para.find(' ', i);
        if (end == std::string::npos) end = para.size();
        std::string word = para.substr(i, end - i);
        std::string candidate = line.empty() ? word : line + " " + word;
        if (!line.empty() && tk::TextWidth(font, candidate) > width) {
            lines.push_back(line);
            line = word;
        } else {
            line = candidate;
        }
        i = end + 1;
    }
    lines.push_back(line);
    return lines;
}

} // namespace

struct TLabel::Rendered {
    std::string caption;
    TFont font;
    int width = -1;
    bool wrap = false;
    int lineHeight = 0;
    std::vector<std::string> lines;
    std::vector<SDL_Surface*> surfaces;
    int widest = 0;
    // The lines at the scale the desktop was last drawn at.
    double scale = 0;
    int scaledWidth = -1;
    std::vector<SDL_Surface*> scaled;
    void FreeScaled() {
        for (auto* s : scaled)
            if (s) SDL_FreeSurface(s);
        scaled.clear();
        scale = 0;
    }
    void Free() {
        for (auto* s : surfaces)
            if (s) SDL_FreeSurface(s);
        surfaces.clear();
        FreeScaled();
    }
    ~Rendered() { Free(); }
};

TLabel::TLabel() : rendered_(std::make_unique<Rendered>()) {}
TLabel::~TLabel() = default;

void TLabel::SetCaption(const std::string& text) {
    if (text == caption_) return;
    caption_ = text;
    SyncSize();
    Invalidate();
}

std::vector<std::string> TLabel::Lines() const {
    std::vector<std::string> lines;
    for (const auto& para : Paragraphs(caption_)) {
        if (WordWrap) {
            for (auto& l : Wrap(Font, para, StoredWidth()))
                lines.push_back(std::move(l));
        } else {
            lines.push_back(para);
        }
    }
    return lines;
}

void TLabel::Render() {
    Rendered& r = *rendered_;
    int width = WordWrap ? StoredWidth() : 0;
    if (r.caption == caption_ && r.font == Font && r.width == width && r.wrap == WordWrap) return;
    r.Free();
    r.caption = caption_;
    r.font = Font;
    r.width = width;
    r.wrap = WordWrap;
    r.lines = Lines();
    r.lineHeight = tk::TextHeight(Font);
    r.widest = 0;
    for (const auto& line : r.lines) {
        SDL_Surface* s = tk::RenderText(Font, line);
        if (s) SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_BLEND);
        r.surfaces.push_back(s);
        r.widest = std::max(r.widest, tk::TextWidth(Font, line));
    }
}

void TLabel::SyncSize() {
    if (!AutoSize) return;
    Render();
    const Rendered& r = *rendered_;
    int w = WordWrap ? StoredWidth() : r.widest;
    int h = r.lineHeight * int(std::max<size_t>(r.lines.size(), 1));
    if (w != StoredWidth() || h != StoredHeight()) SetBounds(Left(), Top(), w, h);
}

void TLabel::Paint(TCanvas& canvas) {
    Render();
    Rendered& r = *rendered_;
    int w = Width(), h = Height();
    if (!Transparent) {
        canvas.Brush = {Color, TBrushStyle::bsSolid};
        canvas.FillRect({0, 0, w, h});
    }
    int total = r.lineHeight * int(r.lines.size());
    int y = Layout == TTextLayout::tlCenter   ? (h - total) / 2
            : Layout == TTextLayout::tlBottom ? h - total
                                              : 0;
    SDL_Surface* target = canvas.Surface();
    const double scale = canvas.Scale();
    if (scale != 1.0 && (r.scale != scale || r.scaledWidth != w)) {
        // Each line at the font's size x s, within the room it has in the
        // control at these pixels (never wider than a 1x line fits).
        r.FreeScaled();
        r.scale = scale;
        r.scaledWidth = w;
        for (const auto& line : r.lines) {
            int lw = tk::TextWidth(Font, line);
            int x = Alignment == TAlignment::taCenter         ? (w - lw) / 2
                    : Alignment == TAlignment::taRightJustify ? w - lw
                                                              : 0;
            int room = Alignment == TAlignment::taCenter         ? w
                       : Alignment == TAlignment::taRightJustify ? x + lw
                                                                 : w - x;
            room = std::max(room, lw);
            SDL_Surface* s =
                tk::RenderTextAt(Font, line, scale, int(std::floor(room * scale + 1e-9)));
            if (s) SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_BLEND);
            r.scaled.push_back(s);
        }
    }
    SDL_Rect saved;
    SDL_GetClipRect(target, &saved);
    TRect clip = canvas.PixelClip();
    SDL_Rect c{clip.Left, clip.Top, clip.Width(), clip.Height()};
    SDL_SetClipRect(target, &c);
    for (size_t i = 0; i < r.lines.size(); ++i, y += r.lineHeight) {
        SDL_Surface* s = scale == 1.0 ? r.surfaces[i] : r.scaled[i];
        if (!s) continue;
        int lw = tk::TextWidth(Font, r.lines[i]);
        int x = Alignment == TAlignment::taCenter         ? (w - lw) / 2
                : Alignment == TAlignment::taRightJustify ? w - lw
                                                          : 0;
        int px = canvas.PixelX(x);
        if (scale != 1.0) {
            if (Alignment == TAlignment::taCenter)
                px = (canvas.PixelX(0) + canvas.PixelX(w) - s->w) / 2;
            else if (Alignment == TAlignment::taRightJustify)
                px = canvas.PixelX(x + lw) - s->w;
        }
        SDL_Rect d{px, canvas.PixelY(y), s->w, s->h};
        SDL_BlitSurface(s, nullptr, target, &d);
    }
    SDL_SetClipRect(target, &saved);
}

// ---- TEdit ----------------------------------------------------------------

namespace {
constexpr int kEditMargin = 2;
}

TEdit::TEdit() {
    Cursor = crDefault;
}
TEdit::~TEdit() = default;

void TEdit::SetText(const std::string& text) {
    Change(text, int(text.size()));
}

void TEdit::SetSelStart(int pos) {
    caret_ = std::clamp(pos, 0, int(text_.size()));
    Invalidate();
}

void TEdit::Change(std::string text, int caret) {
    caret = std::clamp(caret, 0, int(text.size()));
    bool changed = text != text_;
    text_ = std::move(text);
    caret_ = caret;
    Invalidate();
    if (changed && OnChange) OnChange(this);
}

void TEdit::Paint(TCanvas& canvas) {
    int w = Width(), h = Height();
    canvas.Brush = {Color, TBrushStyle::bsSolid};
    canvas.FillRect({0, 0, w, h});
    int lh = tk::TextHeight(Font);
    int caretX = tk::TextWidth(Font, text_.substr(0, size_t(caret_)));
    // Keep the caret inside the box.
    if (caretX - scroll_ > w - 2 * kEditMargin) scroll_ = caretX - (w - 2 * kEditMargin);
    if (caretX - scroll_ < 0) scroll_ = caretX;
    int y = (h - lh) / 2;
    canvas.Font = Font;
    canvas.Brush.Style = TBrushStyle::bsClear;
    canvas.TextOut(kEditMargin - scroll_, y, text_);
    if (focused_) {
        canvas.Brush = {Font.Color, TBrushStyle::bsSolid};
        canvas.FillRect(Bounds(kEditMargin + caretX - scroll_, y, 1, lh));
    }
}

void TEdit::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
    if (TForm* f = Form()) {
        f->SetActiveControl(this);
        f->SetFocus();
    }
    // The caret goes to the character boundary nearest the click.
    int best = 0, bestDist = 1 << 30;
    for (int i = 0; i <= int(text_.size()); ++i) {
        int d =
            std::abs(kEditMargin + tk::TextWidth(Font, text_.substr(0, size_t(i))) - scroll_ - x);
        if (d < bestDist) {
            bestDist = d;
            best = i;
        }
    }
    caret_ = best;
    Invalidate();
    TControl::MouseDown(button, shift, x, y);
}

void TEdit::KeyDown(Word& key, TShiftState) {
    switch (key) {
    case VK_LEFT:
        SetSelStart(caret_ - 1);
        break;
    case VK_RIGHT:
        SetSelStart(caret_ + 1);
        break;
    case VK_HOME:
        SetSelStart(0);
        break;
    case VK_END:
        SetSelStart(int(text_.size()));
        break;
    case VK_DELETE:
        if (caret_ < int(text_.size()))
            Change(text_.substr(0, size_t(caret_)) + text_.substr(size_t(caret_) + 1), caret_);
        break;
    default:
        break;
    }
}

void TEdit::KeyPress(char& key) {
    unsigned char c = static_cast<unsigned char>(key);
    if (c == VK_BACK) {
        if (caret_ > 0)
            Change(text_.substr(0, size_t(caret_ - 1)) + text_.substr(size_t(caret_)), caret_ - 1);
        return;
    }
    if (c < 32 || c == 127) return;
    if (MaxLength > 0 && int(text_.size()) >= MaxLength) return;
    Change(text_.substr(0, size_t(caret_)) + key + text_.substr(size_t(caret_)), caret_ + 1);
}

void TEdit::TextInput(const std::string&) {}

void TEdit::FocusChanged(bool focused) {
    focused_ = focused;
    Invalidate();
}
