#pragma once
// Text controls. Captions and texts are Windows-1250.
#include "Controls.h"

#include <cstdint>

struct SDL_Surface;

class TLabel : public TControl {
  public:
    TLabel();
    ~TLabel() override;

    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& text);

    TFont Font;
    TColor Color = clBtnFace;
    TAlignment Alignment = TAlignment::taLeftJustify;
    TTextLayout Layout = TTextLayout::tlTop;
    bool WordWrap = false;
    bool Transparent = false;
    bool AutoSize = true;

    void Paint(TCanvas& canvas) override;
    void SyncSize() override;

    // The lines the caption is drawn in (after word wrapping), for tests.
    std::vector<std::string> Lines() const;

  private:
    void Render();
    std::string caption_;
    struct Rendered;
    std::unique_ptr<Rendered> rendered_;
};

class TEdit : public TControl {
  public:
    TEdit();
    ~TEdit() override;

    const std::string& Text() const { return text_; }
    // Raises OnChange when the text differs.
    void SetText(const std::string& text);
    int SelStart() const { return caret_; }
    void SetSelStart(int pos);

    TFont Font;
    TColor Color = clWhite;
    int MaxLength = 0; // 0 = no limit
    TNotifyEvent OnChange;

    bool IsWindowed() const override { return true; }
    bool CanFocus() const override { return true; }
    void Paint(TCanvas& canvas) override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void KeyDown(Word& key, TShiftState shift) override;
    void KeyPress(char& key) override;
    void TextInput(const std::string& utf8) override;
    void FocusChanged(bool focused) override;
    bool Focused() const { return focused_; }

  private:
    void Change(std::string text, int caret);
    std::string text_;
    int caret_ = 0;
    int scroll_ = 0;
    bool focused_ = false;
};
