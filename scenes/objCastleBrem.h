// The small hero in front of the castle: walks through its cycle while it
// drifts left, then comes to rest on its first image.
#pragma once

#include "core/Animation.h"
#include "objects/Obj.h"
#include "platform/Image.h"

class objCastleBrem : public Obj {
 public:
  objCastleBrem();

  int Draw() override;
  // Sets up the animation on the first call only.
  int Initialize();

  platform::ImagePtr _image;
  AnimationPtr _animation;
  int _initialized = 0;
  float _x = 80.0f;     // drawing x before the view shift (the Obj position stays at 0)
  float _xview = 0.0f;  // horizontal shift, lowered by the castle panorama
};
