// One piece of the relic Orvantis with its glow behind it, both cycling,
// queued on layer 1 at the piece's position plus the view offset.
#pragma once

#include "core/Animation.h"
#include "objects/Obj.h"
#include "platform/Image.h"

class objIntroOrvantis : public Obj {
 public:
  objIntroOrvantis();

  int Draw() override;
  // Sets up both animations on the first call only (their current frames are kept).
  int Initialize();
  int PassYView(float y);

  platform::ImagePtr _sprite;
  platform::ImagePtr _glowsprite;
  AnimationPtr _animation;
  AnimationPtr _animation2;
  int _initialized = 0;
  float _yview = 0.0f;
};
