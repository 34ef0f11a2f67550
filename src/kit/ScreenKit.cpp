#include "ScreenKit.h"

#include <algorithm>

void LoadPicture(TImage* image, const std::string& assetPath) {
    image->Picture->LoadFromFile(CdDir + assetPath);
}

void LoadBitmap(TBitmap* bitmap, const std::string& assetPath) {
    bitmap->LoadFromFile(CdDir + assetPath);
}

void AddToImageList(TImageList* list, const std::string& assetPath) {
    TBitmap strip;
    LoadBitmap(&strip, assetPath);
    list->Add(&strip);
}

void GiveSounds(TImageButton* button) {
    button->ClickZvuk = ClickSoundFile;
    button->OnZvuk = EnterSoundFile;
}

void GiveSounds(TExtImage* image) {
    image->ClickZvuk = ClickSoundFile;
    image->OnZvuk = EnterSoundFile;
}

void StyleLabel(TLabel* label, int pixels, TColor color) {
    label->AutoSize = false;
    label->Transparent = true;
    label->Font.Name = "MS Sans Serif";
    label->Font.Height = -pixels;
    label->Font.Color = color;
}

TImageButton* PlaceHeaderButton(TControl* parent, const Box& box) {
    TImageButton* b = Place<TImageButton>(parent, box, crHand2);
    b->IncrementalDisplay = true;
    return b;
}

void LoadHeaderButton(TImageButton* button, const std::string& normal, const std::string& hover) {
    TBitmap bmp;
    LoadBitmap(&bmp, normal);
    button->SetPict(&bmp);
    LoadBitmap(&bmp, hover);
    button->SetOnPict(&bmp);
    button->Picture->Assign(button->Pict());
    GiveSounds(button);
}

int FitText(const std::string& text, int width, const std::string& fontName) {
    constexpr int kStart = 16, kSmallest = 8;
    TFont font;
    font.Name = fontName;
    int height = kStart;
    for (; height > kSmallest; --height) {
        font.Height = -height;
        if (tk::TextWidth(font, text) <= width) break;
    }
    return height;
}

std::string ShortenToFit(const TLabel* label, const std::string& text) {
    const int width = label->Width();
    if (tk::TextWidth(label->Font, text) <= width) return text;
    std::string shown = text + "...";
    std::string body = text;
    while (!body.empty() && tk::TextWidth(label->Font, shown) > width) {
        // One character less each round: the longest beginning that fits.
        body.pop_back();
        auto notBlank = [](char c) { return c != ' '; };
        body.erase(body.begin(), std::find_if(body.begin(), body.end(), notBlank));
        body.erase(std::find_if(body.rbegin(), body.rend(), notBlank).base(), body.end());
        shown = body + "...";
    }
    return shown;
}

int ShowMessage(const std::string& utf8, unsigned flags) {
    return Application->MessageBox(utf8, kAppTitle, flags);
}
