#pragma once
// Small helpers shared by the screen tests.
#include "ScreenDriver.h"
#include "TestInstall.h"
#include "Vcl.h"

#include <memory>
#include <string>

// A bitmap of one colour, optionally with a differently coloured lower-left
// pixel (the automatic transparent colour).
inline std::unique_ptr<TBitmap> SolidBitmap(int w, int h, TColor c) {
    auto b = std::make_unique<TBitmap>();
    b->SetSize(w, h);
    b->Canvas()->Brush = {c, TBrushStyle::bsSolid};
    b->Canvas()->FillRect({0, 0, w, h});
    return b;
}

// Writes a solid BMP into dir and returns its path.
inline std::string WriteBmp(const TTempDir& dir, const std::string& name, int w, int h, TColor c) {
    std::string path = dir.Path() + "/" + name;
    SolidBitmap(w, h, c)->SaveToFile(path);
    return path;
}

// A form the test owns, shown at once, hidden and gone with the test.
template <class T = TForm> std::unique_ptr<T> ShownForm() {
    auto f = std::make_unique<T>();
    f->EraseBackground = true;
    f->Show();
    return f;
}
