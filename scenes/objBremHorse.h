// The hero on horseback in the mountain view: a five-frame cycle drawn
// directly, rising slowly on its own above the base y that the view sets.
#pragma once

#include "core/Animation.h"
#include "objects/Obj.h"
#include "platform/Image.h"

class objBremHorse : public Obj {
 public:
  objBremHorse();

  int Draw() override;
  // Sets up the animation on the first call only.
  int Initialize();

  platform::ImagePtr _image;
  AnimationPtr _animation;
  int _initialized = 0;
  float _x = 72.0f;      // drawing x (the Obj position stays at 0)
  float _yview = 0.0f;   // the rider's own rise
};
