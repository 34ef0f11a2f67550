#include "Controls.h"

#include "Forms.h"

#include <algorithm>
#include <cmath>
#include <cstring>

// ---- TControl -------------------------------------------------------------

TControl::TControl() = default;

TControl::~TControl() {
    // Children go first, while this control is still whole.
    while (!children_.empty())
        children_.pop_back();
    components_.clear();
    if (Application) Application->ControlDestroyed(this);
}

int TControl::Width() const {
    const_cast<TControl*>(this)->SyncSize();
    return width_;
}

int TControl::Height() const {
    const_cast<TControl*>(this)->SyncSize();
    return height_;
}

void TControl::SetBounds(int l, int t, int w, int h) {
    if (l == left_ && t == top_ && w == width_ && h == height_) return;
    bool resized = std::max(w, 0) != width_ || std::max(h, 0) != height_;
    // A control that moves inside its form changes only its old and new place.
    const bool local = parent_ && Showing() && Application;
    TRect before{};
    if (local) before = Bounds(ClientToScreen({0, 0}).X, ClientToScreen({0, 0}).Y, width_, height_);
    left_ = l;
    top_ = t;
    width_ = std::max(w, 0);
    height_ = std::max(h, 0);
    if (resized) Realign();
    if (local) {
        const TPoint at = ClientToScreen({0, 0});
        Application->InvalidateRect(before);
        Application->InvalidateRect(Bounds(at.X, at.Y, width_, height_));
    } else {
        Invalidate();
    }
}

void TControl::Realign() {
    // Left and right edges first, then the client area takes what is left.
    int left = 0, right = width_;
    for (auto& c : children_) {
        if (c->Align == TAlign::alLeft) {
            c->SetBounds(left, 0, c->width_, height_);
            left += c->width_;
        } else if (c->Align == TAlign::alRight) {
            c->SetBounds(right - c->width_, 0, c->width_, height_);
            right -= c->width_;
        }
    }
    for (auto& c : children_)
        if (c->Align == TAlign::alClient) c->SetBounds(left, 0, std::max(right - left, 0), height_);
}

void TControl::SetVisible(bool v) {
    if (visible_ == v) return;
    visible_ = v;
    Invalidate();
}

void TControl::SetEnabled(bool v) {
    if (enabled_ == v) return;
    enabled_ = v;
    Invalidate();
}

TForm* TControl::Form() {
    for (TControl* c = this; c; c = c->parent_)
        if (auto* f = dynamic_cast<TForm*>(c)) return f;
    return nullptr;
}

void TControl::BringToFront() {
    if (auto* form = dynamic_cast<TForm*>(this); form && !parent_) {
        if (Application) Application->BringFormToFront(form);
        return;
    }
    if (!parent_) return;
    auto& list = parent_->children_;
    auto it = std::find_if(list.begin(), list.end(), [this](auto& p) { return p.get() == this; });
    if (it != list.end()) std::rotate(it, it + 1, list.end());
    Invalidate();
}

void TControl::SendToBack() {
    if (!parent_) return;
    auto& list = parent_->children_;
    auto it = std::find_if(list.begin(), list.end(), [this](auto& p) { return p.get() == this; });
    if (it != list.end()) std::rotate(list.begin(), it, it + 1);
    Invalidate();
}

void TControl::Invalidate() {
    if (Application) Application->Invalidate();
}

void TControl::Repaint() {
    if (Application) Application->Repaint();
}

TPoint TControl::ClientToScreen(TPoint p) const {
    for (const TControl* c = this; c; c = c->parent_) {
        p.X += c->left_;
        p.Y += c->top_;
    }
    return p;
}

TPoint TControl::ScreenToClient(TPoint p) const {
    TPoint origin = ClientToScreen({0, 0});
    return {p.X - origin.X, p.Y - origin.Y};
}

bool TControl::Showing() const {
    for (const TControl* c = this; c; c = c->parent_)
        if (!c->visible_) return false;
    return true;
}

namespace {

// Even-odd rule at the pixel centres, in units: (x + 0.5) / scale.
void RasterPolygon(const std::vector<TPoint>& pts, double scale, int w, int h, std::uint8_t* out,
                   int stride) {
    const size_t n = pts.size();
    if (n == 0) return;
    for (int y = 0; y < h; ++y) {
        double cy = (y + 0.5) / scale;
        for (int x = 0; x < w; ++x) {
            double cx = (x + 0.5) / scale;
            bool inside = false;
            for (size_t i = 0, j = n - 1; i < n; j = i++) {
                const TPoint& a = pts[i];
                const TPoint& b = pts[j];
                if ((a.Y > cy) != (b.Y > cy) &&
                    cx < double(b.X - a.X) * (cy - a.Y) / double(b.Y - a.Y) + a.X)
                    inside = !inside;
            }
            out[size_t(y) * stride + x] = inside ? 255 : 0;
        }
    }
}

// Coverage of each pixel from 4 x 4 samples, so the curved ends are drawn
// with a smooth edge; the mouse hits a pixel at least half covered.
void RasterRoundRect(int x1, int y1, int x2, int y2, int ew, int eh, double scale, int w, int h,
                     std::uint8_t* out, int stride) {
    double rx = ew / 2.0, ry = eh / 2.0;
    auto inside = [&](double cx, double cy) {
        // Distance into the corner ellipse, if the point lies in a corner.
        double ex = cx < x1 + rx ? x1 + rx : (cx > x2 - rx ? x2 - rx : cx);
        double ey = cy < y1 + ry ? y1 + ry : (cy > y2 - ry ? y2 - ry : cy);
        double dx = rx > 0 ? (cx - ex) / rx : 0, dy = ry > 0 ? (cy - ey) / ry : 0;
        return dx * dx + dy * dy <= 1.0;
    };
    constexpr int kSamples = 4;
    const int top = std::max(int(std::floor(y1 * scale)), 0),
              bottom = std::min(int(std::ceil(y2 * scale)), h);
    const int left = std::max(int(std::floor(x1 * scale)), 0),
              right = std::min(int(std::ceil(x2 * scale)), w);
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            int hits = 0;
            for (int sy = 0; sy < kSamples; ++sy)
                for (int sx = 0; sx < kSamples; ++sx) {
                    const double ux = (x + (sx + 0.5) / kSamples) / scale,
                                 uy = (y + (sy + 0.5) / kSamples) / scale;
                    hits += ux >= x1 && ux < x2 && uy >= y1 && uy < y2 && inside(ux, uy);
                }
            out[size_t(y) * stride + x] =
                static_cast<std::uint8_t>(hits * 255 / (kSamples * kSamples));
        }
    }
}

} // namespace

void TControl::SetPolygonRegion(const std::vector<TPoint>& pts) {
    int w = width_ + 1, h = height_ + 1;
    region_.assign(size_t(w) * h, 0);
    regionW_ = w;
    shape_ = {};
    shape_.polygon = pts;
    scaledMask_.clear();
    RasterPolygon(pts, 1.0, w, h, region_.data(), w);
    Invalidate();
}

void TControl::SetRoundRectRegion(int x1, int y1, int x2, int y2, int ew, int eh) {
    int w = std::max(width_, x2) + 1, h = std::max(height_, y2) + 1;
    region_.assign(size_t(w) * h, 0);
    regionW_ = w;
    shape_ = {};
    shape_.round = true;
    shape_.x1 = x1;
    shape_.y1 = y1;
    shape_.x2 = x2;
    shape_.y2 = y2;
    shape_.ew = ew;
    shape_.eh = eh;
    scaledMask_.clear();
    RasterRoundRect(x1, y1, x2, y2, ew, eh, 1.0, w, h, region_.data(), w);
    Invalidate();
}

const std::uint8_t* TControl::RegionMaskAt(double scale, int w, int h, int& stride) const {
    // Drawn once at each scale, a little larger than the control can cover
    // wherever it lies (its pixel size varies by one with its place).
    const int mw = int(std::ceil(regionW_ * scale)) + 1,
              mh = int(std::ceil(double(region_.size() / std::max<size_t>(regionW_, 1)) * scale)) +
                   1;
    const int needW = std::max(mw, w), needH = std::max(mh, h);
    if (scaledMask_.empty() || scaledScale_ != scale || scaledW_ < needW || scaledH_ < needH) {
        scaledMask_.assign(size_t(needW) * needH, 0);
        scaledScale_ = scale;
        scaledW_ = needW;
        scaledH_ = needH;
        if (scale == 1.0) {
            const size_t rw = size_t(regionW_);
            for (size_t yy = 0; yy < size_t(needH) && (yy + 1) * rw <= region_.size(); ++yy)
                std::memcpy(&scaledMask_[yy * size_t(needW)], &region_[yy * rw],
                            std::min(rw, size_t(needW)));
        } else if (shape_.round) {
            RasterRoundRect(shape_.x1, shape_.y1, shape_.x2, shape_.y2, shape_.ew, shape_.eh, scale,
                            needW, needH, scaledMask_.data(), needW);
        } else {
            RasterPolygon(shape_.polygon, scale, needW, needH, scaledMask_.data(), needW);
        }
    }
    stride = scaledW_;
    return scaledMask_.data();
}

bool TControl::InRegion(int x, int y) const {
    if (region_.empty()) return true;
    if (x < 0 || y < 0 || x >= regionW_) return false;
    size_t i = size_t(y) * regionW_ + x;
    return i < region_.size() && region_[i] >= 128;
}

std::uint8_t TControl::RegionCoverage(int x, int y) const {
    if (region_.empty()) return 255;
    if (x < 0 || y < 0 || x >= regionW_) return 0;
    size_t i = size_t(y) * regionW_ + x;
    return i < region_.size() ? region_[i] : 0;
}

void TControl::Paint(TCanvas&) {}

void TControl::Click() {
    if (OnClick) OnClick(this);
}

void TControl::MouseDown(TMouseButton b, TShiftState s, int x, int y) {
    if (OnMouseDown) OnMouseDown(this, b, s, x, y);
}

void TControl::MouseMove(TShiftState s, int x, int y) {
    if (OnMouseMove) OnMouseMove(this, s, x, y);
}

void TControl::MouseUp(TMouseButton b, TShiftState s, int x, int y) {
    if (OnMouseUp) OnMouseUp(this, b, s, x, y);
}

void TControl::KeyDown(Word&, TShiftState) {}
void TControl::KeyPress(char&) {}

void TControl::InsertControl(std::unique_ptr<TControl> child) {
    child->parent_ = this;
    children_.push_back(std::move(child));
    Invalidate();
}

std::unique_ptr<TControl> TControl::RemoveControl(TControl* child) {
    auto it = std::find_if(children_.begin(), children_.end(),
                           [child](auto& p) { return p.get() == child; });
    if (it == children_.end()) return nullptr;
    std::unique_ptr<TControl> out = std::move(*it);
    children_.erase(it);
    out->parent_ = nullptr;
    Invalidate();
    return out;
}

void TControl::InsertComponent(std::unique_ptr<TObject> component) {
    components_.push_back(std::move(component));
}

// ---- TForm ----------------------------------------------------------------

TForm::TForm() {
    TControl::SetVisible(false);
    SetBounds(0, 0, TScreen::kDesktopWidth, TScreen::kDesktopHeight);
}

TForm::~TForm() {
    if (Application) Application->FormDestroyed(this);
}

void TForm::CenterOnDesktop() {
    SetBounds((TScreen::kDesktopWidth - Width()) / 2, (TScreen::kDesktopHeight - Height()) / 2,
              Width(), Height());
}

void TForm::Maximize() {
    SetBounds(0, 0, TScreen::kDesktopWidth, TScreen::kDesktopHeight);
}

void TForm::SetVisible(bool v) {
    if (Visible() == v) return;
    TControl::SetVisible(v);
    if (!Application) return;
    if (v) {
        Application->FormShown(this);
        if (OnShow) OnShow(this);
    } else {
        Application->FormHidden(this);
        if (OnHide) OnHide(this);
    }
}

void TForm::Show() {
    SetVisible(true);
    if (Application) {
        Application->BringFormToFront(this);
        Application->Activate(this);
    }
    if (OnActivate) OnActivate(this);
}

void TForm::Hide() {
    SetVisible(false);
}

void TForm::Close() {
    bool canClose = true;
    if (OnCloseQuery) OnCloseQuery(this, canClose);
    if (!canClose) return;
    TCloseAction action = TCloseAction::caHide;
    if (OnClose) OnClose(this, action);
    if (action == TCloseAction::caNone) return;
    Hide();
    if (Application && Application->MainForm() == this) Application->Terminate();
}

void TForm::SetFocus() {
    if (Application) Application->Activate(this);
}

void TForm::SetActiveControl(TControl* c) {
    if (activeControl_ == c) return;
    TControl* old = activeControl_;
    activeControl_ = c;
    if (old) old->FocusChanged(false);
    if (c) c->FocusChanged(true);
    if (Application) Application->SetFocusedControl(this, c);
}

void TForm::ForgetControl(TControl* c) {
    if (activeControl_ == c) activeControl_ = nullptr;
}

TCanvas* TForm::Canvas() {
    if (!canvas_) {
        canvas_ = std::make_unique<TCanvas>();
        canvas_->Font = Font;
    }
    if (painting_) return canvas_.get();
    SDL_Surface* desk = Application ? Application->Desktop() : nullptr;
    TRect clip = BoundsRect();
    clip = {std::max(clip.Left, 0), std::max(clip.Top, 0),
            std::min(clip.Right, TScreen::kDesktopWidth),
            std::min(clip.Bottom, TScreen::kDesktopHeight)};
    canvas_->Target(desk, Left(), Top(), clip);
    canvas_->SetScale(tk::DesktopScale());
    return canvas_.get();
}

void TForm::Paint(TCanvas& canvas) {
    if (EraseBackground) {
        canvas.Brush = {Color, TBrushStyle::bsSolid};
        canvas.FillRect({0, 0, Width(), Height()});
    }
    if (OnPaint) {
        if (!canvas_) {
            canvas_ = std::make_unique<TCanvas>();
            canvas_->Font = Font;
        }
        canvas_->TargetLike(canvas);
        painting_ = true;
        try {
            OnPaint(this);
        } catch (...) {
            painting_ = false;
            throw;
        }
        painting_ = false;
    }
}

void TForm::KeyDown(Word& key, TShiftState shift) {
    if (OnKeyDown) OnKeyDown(this, key, shift);
}

void TForm::KeyPress(char& key) {
    if (OnKeyPress) OnKeyPress(this, key);
}

// ---- TTimer ---------------------------------------------------------------

TTimer::TTimer() {
    started_ = GetTickCount();
    if (Application) Application->RegisterTimer(this);
}

TTimer::~TTimer() {
    if (Application) Application->UnregisterTimer(this);
}

void TTimer::SetEnabled(bool v) {
    if (v && !enabled_) started_ = GetTickCount();
    enabled_ = v;
}

void TTimer::SetInterval(unsigned ms) {
    interval_ = ms;
    started_ = GetTickCount();
}

void TTimer::Poll(std::uint32_t now) {
    if (!enabled_ || interval_ == 0 || now - started_ < interval_) return;
    started_ = now;
    // A tick that changes nothing on the screen composes nothing: what it
    // changes asks for its own repaint. The title counts its seconds so.
    if (OnTimer) Application->Guard(this, [this] { OnTimer(this); });
}

std::uint32_t TTimer::DueIn(std::uint32_t now) const {
    if (!enabled_ || interval_ == 0) return UINT32_MAX;
    std::uint32_t gone = now - started_;
    return gone >= interval_ ? 0 : interval_ - gone;
}
