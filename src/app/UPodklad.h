#pragma once
// The black backdrop under every screen: it covers the whole desktop and
// takes no input.
#include "Vcl.h"

class TPodklad : public TForm {
  public:
    TPodklad();
};

extern TPodklad* Podklad;
