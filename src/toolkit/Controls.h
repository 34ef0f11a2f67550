#pragma once
// Controls and forms. A control is owned by its parent (or, for components
// such as timers and image lists, by its owner); screens keep plain pointers
// to the controls they built, under the designer's names.
#include "Graphics.h"
#include "Types.h"

#include <memory>
#include <string>
#include <vector>

class TForm;

class TControl : public TObject {
  public:
    TControl();
    ~TControl() override;
    TControl(const TControl&) = delete;
    TControl& operator=(const TControl&) = delete;

    // Place in the parent's client area (a form's place is in the desktop).
    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const;
    int Height() const;
    TRect BoundsRect() const { return Bounds(left_, top_, Width(), Height()); }
    void SetLeft(int v) { SetBounds(v, top_, width_, height_); }
    void SetTop(int v) { SetBounds(left_, v, width_, height_); }
    void SetWidth(int v) { SetBounds(left_, top_, v, height_); }
    void SetHeight(int v) { SetBounds(left_, top_, width_, v); }
    virtual void SetBounds(int l, int t, int w, int h);
    // Places the children that are aligned to an edge or to the client area.
    void Realign();

    bool Visible() const { return visible_; }
    virtual void SetVisible(bool v);
    bool Enabled() const { return enabled_; }
    virtual void SetEnabled(bool v);

    TCursor Cursor = crDefault;
    int Tag = 0;
    std::string Hint; // Windows-1250; CR LF breaks lines
    bool ShowHint = false;
    TAlign Align = TAlign::alNone;

    TNotifyEvent OnClick;
    TMouseEvent OnMouseDown;
    TMouseEvent OnMouseUp;
    TMouseMoveEvent OnMouseMove;

    TControl* Parent() const { return parent_; }
    TForm* Form();
    const std::vector<std::unique_ptr<TControl>>& Controls() const { return children_; }
    const std::vector<std::unique_ptr<TObject>>& Components() const { return components_; }

    // Z-order among the siblings of the same kind (windowed controls always
    // lie above pictures and labels).
    void BringToFront();
    void SendToBack();

    void Invalidate();
    // Composes and presents at once, before any other message is handled.
    void Repaint();
    void Update() { Repaint(); }

    // Desktop coordinates of the program's 640 x 480 desktop.
    TPoint ClientToScreen(TPoint p) const;
    TPoint ScreenToClient(TPoint p) const;
    bool Showing() const; // visible together with all its parents

    // A window shape: outside it the control neither paints nor takes the mouse.
    void SetPolygonRegion(const std::vector<TPoint>& points); // alternate fill
    void SetRoundRectRegion(int x1, int y1, int x2, int y2, int ellipseW, int ellipseH);
    void ClearRegion() {
        region_.clear();
        shape_ = {};
        scaledMask_.clear();
    }
    bool HasRegion() const { return !region_.empty(); }
    bool InRegion(int x, int y) const;
    // How much of a pixel the shape covers, 0..255 (255 without a shape).
    std::uint8_t RegionCoverage(int x, int y) const;
    const std::vector<std::uint8_t>& RegionMask() const { return region_; }
    int RegionWidth() const { return regionW_; } // bytes in a row of the mask
    // The coverage drawn again at a scale from what defines the shape: at
    // least w x h bytes (the control's pixels at that scale), rows `stride`
    // bytes apart.
    const std::uint8_t* RegionMaskAt(double scale, int w, int h, int& stride) const;

    virtual bool IsWindowed() const { return false; }
    virtual bool CanFocus() const { return false; }

    // Toolkit side: painting and the messages of the loop.
    virtual void Paint(TCanvas& canvas);
    virtual void Click();
    virtual void MouseEnter() {}
    virtual void MouseLeave() {}
    virtual void MouseDown(TMouseButton button, TShiftState shift, int x, int y);
    virtual void MouseMove(TShiftState shift, int x, int y);
    virtual void MouseUp(TMouseButton button, TShiftState shift, int x, int y);
    virtual void KeyDown(Word& key, TShiftState shift);
    virtual void KeyPress(char& key);
    virtual void TextInput(const std::string&) {}
    virtual void FocusChanged(bool) {}
    // Autosizing controls bring their size up to date here.
    virtual void SyncSize() {}

    void InsertControl(std::unique_ptr<TControl> child);
    std::unique_ptr<TControl> RemoveControl(TControl* child);
    void InsertComponent(std::unique_ptr<TObject> component);

    // Forms and layering.
    virtual int Layer() const { return 0; }

  protected:
    // The stored size, without bringing an automatic size up to date.
    int StoredWidth() const { return width_; }
    int StoredHeight() const { return height_; }
    void SetSizeQuietly(int w, int h) {
        width_ = w;
        height_ = h;
    }

  private:
    TControl* parent_ = nullptr;
    std::vector<std::unique_ptr<TControl>> children_;
    std::vector<std::unique_ptr<TObject>> components_;
    int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    bool visible_ = true;
    bool enabled_ = true;
    std::vector<std::uint8_t> region_; // width_ x height_ bytes, empty = none
    int regionW_ = 0;
    // What defines the shape: a polygon, or a rectangle with round corners.
    struct Shape {
        std::vector<TPoint> polygon;
        bool round = false;
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0, ew = 0, eh = 0;
    } shape_;
    mutable std::vector<std::uint8_t> scaledMask_;
    mutable double scaledScale_ = 0;
    mutable int scaledW_ = 0, scaledH_ = 0;
};

// Creates a control with `parent` as its owner and parent.
template <class T, class... Args> T* NewControl(TControl* parent, Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    parent->InsertControl(std::move(c));
    return raw;
}

// Creates a component (timer, image list, bitmap) owned by `owner`.
template <class T, class... Args> T* NewComponent(TControl* owner, Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    owner->InsertComponent(std::move(c));
    return raw;
}

enum class TFormStyle { fsNormal, fsStayOnTop };
enum class TCloseAction { caNone, caHide, caFree, caMinimize };

using TCloseEvent = std::function<void(TObject* Sender, TCloseAction& Action)>;
using TCloseQueryEvent = std::function<void(TObject* Sender, bool& CanClose)>;

// A top-level window of the program: by default 640 x 480, borderless and
// centred on the desktop. It does not fill its background unless told to,
// since every screen paints a full background picture.
class TForm : public TControl {
  public:
    TForm();
    ~TForm() override;

    std::string Caption;
    TColor Color = RGB(33, 89, 140);
    TFont Font;
    TFormStyle FormStyle = TFormStyle::fsNormal;
    bool KeyPreview = false;
    bool EraseBackground = false;

    TNotifyEvent OnCreate;
    TNotifyEvent OnShow;
    // At every Show, also of a form shown already that comes to the front
    // again (a screen returned to from the one above it).
    TNotifyEvent OnActivate;
    TNotifyEvent OnHide;
    TNotifyEvent OnPaint;
    TCloseEvent OnClose;
    TCloseQueryEvent OnCloseQuery;
    TKeyEvent OnKeyDown;
    TKeyPressEvent OnKeyPress;

    void Show(); // visible and on top of the forms of its layer
    void Hide();
    void Close(); // close query, close event, hidden; the main form ends the loop
    void SetVisible(bool v) override;
    void SetFocus();
    // Covers the whole desktop.
    void Maximize();
    void CenterOnDesktop();

    TControl* ActiveControl() const { return activeControl_; }
    void SetActiveControl(TControl* c);

    // Draws on the composed desktop at the form's place; valid for measuring
    // at any time, and for drawing while the form paints.
    TCanvas* Canvas();

    bool IsWindowed() const override { return true; }
    int Layer() const override { return FormStyle == TFormStyle::fsStayOnTop ? 1 : 0; }
    void Paint(TCanvas& canvas) override;
    void KeyDown(Word& key, TShiftState shift) override;
    void KeyPress(char& key) override;

    void ForgetControl(TControl* c);

  private:
    TControl* activeControl_ = nullptr;
    std::unique_ptr<TCanvas> canvas_;
    bool painting_ = false;
};

// Periodic event; fires from the message loop only.
class TTimer : public TObject {
  public:
    TTimer();
    ~TTimer() override;
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool v);
    unsigned Interval() const { return interval_; }
    void SetInterval(unsigned ms);
    TNotifyEvent OnTimer;

    // Toolkit side: fires when due.
    void Poll(std::uint32_t now);
    std::uint32_t DueIn(std::uint32_t now) const;

  private:
    bool enabled_ = true;
    unsigned interval_ = 1000;
    std::uint32_t started_ = 0;
};
