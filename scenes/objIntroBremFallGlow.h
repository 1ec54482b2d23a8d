// The flickering glow around the falling hero: a bright frame chosen by the
// hero's animation frame on every third draw, a dim frame between.
#pragma once

#include "objects/Obj.h"
#include "platform/Image.h"

class objIntroBremFallGlow : public Obj {
 public:
  objIntroBremFallGlow();

  int Draw() override;

  int _bremframe = 0;  // the hero's animation frame, copied in before each draw
  int _animframe = 4;  // glow frame of the bright draws
  int _count = 0;      // runs 1, 2, 0, 1, 2, 0 ...
  platform::ImagePtr _sprite;
};
