#pragma once
// The photo dialog of the picture tasks: for one row of the picture screen it
// shows the photograph, the question above it and the three options below.
// In answer mode a click on an option marks it and offers the continue button;
// in review mode it shows the right option and the wrong choice, and nothing
// can be changed. The choice goes straight into the row's item, which the
// picture screen owns and hands over with the row.
#include "GameFrame.h"
#include "ItemDraw.h"

#include <array>
#include <memory>

class TwndFoto : public TForm {
  public:
    TwndFoto();

    TLabel* Otazka = nullptr;
    TExtImage* Pokr = nullptr;
    TImageList* imglstPokr = nullptr;
    // Moznost1..Moznost3 and the markers Flag1..Flag3 just right of them.
    std::array<TLabel*, 3> OptionLabels{};
    std::array<TImage*, 3> Flags{};

    // The row 1..10 of the picture screen whose item is shown, and the item.
    int ItemNo = 0;
    PictureItem* Item = nullptr;
    // Review mode: the options take no click.
    bool Review = false;
    // The continue button has been offered for the item now shown.
    bool Answered = false;
    std::unique_ptr<TBitmap> OkMark, KoMark, SelMark;
    // The background with the photograph copied into it; the whole window is
    // painted from it.
    std::unique_ptr<TBitmap> Backdrop;

    void FormCreate(TObject* Sender);
    void FormPaint(TObject* Sender);

    // Fills the dialog for a row in answer mode. The photograph is read and
    // decoded from its file every time; a photograph that is missing, cannot
    // be decoded or is not named by a plain file name throws the file-open
    // error, and the dialog stays as it was.
    void OpenItem(int row, PictureItem& item);
    // Marks the earlier choice of the item opened.
    void ShowChoice();
    // Review mode: the right option, and the wrong choice if there was one.
    void ShowSolution();

    void LabelClick(TObject* Sender);
    void PokrClick(TObject* Sender);

  private:
    void ClearFlags();
    void ShowFlag(int option, const TBitmap* mark);
    void SetOptionCursors(TCursor cursor);
    // Pokr at the last frame of its appearing sequence, enabled.
    void ShowPokrAtOnce();
};

extern TwndFoto* wndFoto;
