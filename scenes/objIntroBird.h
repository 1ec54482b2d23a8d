// A bird crossing the title's sky: one pixel sideways and a fortieth of a
// pixel down per draw, beating its wings through three frames.
#pragma once

#include "objects/Obj.h"
#include "platform/Image.h"

class objIntroBird : public Obj {
 public:
  objIntroBird();

  int Draw() override;

  platform::ImagePtr _sprite;
  float _frame = 0.0f;  // wing position; the frame shown is its integer part
  int _dir = 0;         // 3 flies left; any other value flies right
  float _ymod = 0.0f;   // the tree's y when the bird was created
};
