// The title's logos: the first logo unfolding from its middle line, then the
// logos picture with the nut picture in its place.
#pragma once

#include "objects/Obj.h"
#include "platform/Image.h"

class objFirstIntroLogo : public Obj {
 public:
  objFirstIntroLogo();

  int Draw() override;
  // Lets the logo be drawn (any number of calls).
  int Initialize();

  platform::ImagePtr _sprite;
  platform::ImagePtr _sprite2;
  platform::ImagePtr _nutsprite;
  int _initialized = 0;
  float _heightoffset = 48.0f;  // how much of the first logo is still folded away
  float _x = 22.0f;             // the logo's own position (the Obj position stays at 0)
  float _y = 31.0f;
  int _part = 0;  // 0 the first logo unfolds; 1 the logos picture and the nut
};
