// The black bars at the top and bottom of the screen, reaching _y pixels in.
#pragma once

#include "objects/Obj.h"

class objLetterbox : public Obj {
 public:
  int Draw() override;

  int _y = 0;  // 0 hidden, 24 fully in
};
