// Small animated sprites an actor draws over itself after its own frame:
// the plain Overlay draws nothing, OverlayGrass draws grass blades over the
// lower half of a 16 x 16 character.
#pragma once

#include <memory>

#include "core/Animation.h"
#include "core/Object.h"
#include "platform/Image.h"

class Overlay : public Object {
 public:
  Overlay();

  virtual int Initialize();
  // Advances the animation once set up; otherwise nothing.
  virtual int Update();
  virtual int Draw(int x, int y);

  platform::ImagePtr _sprite;
  AnimationPtr _animation;
  int _x = 0;
  int _y = 0;
  int _ymod = 0;
  int _initialized = 0;
};

class OverlayGrass : public Overlay {
 public:
  // Grass sheet, two frames of delay 6, drawn 8 pixels down.
  int Initialize() override;
  int Draw(int x, int y) override;
};

using OverlayPtr = std::shared_ptr<Overlay>;
