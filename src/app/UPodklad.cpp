#include "UPodklad.h"

TPodklad* Podklad = nullptr;

TPodklad::TPodklad() {
    Color = clBlack;
    EraseBackground = true;
    Cursor = 1;
    Maximize();
    SetEnabled(false);
}
