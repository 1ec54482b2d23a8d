// The glow around the standing and floating hero: a four-frame cycle,
// one frame per draw, queued on layer 2 while active.
#pragma once

#include "core/Animation.h"
#include "objects/Obj.h"
#include "platform/Image.h"

class objIntroBremGlow : public Obj {
 public:
  objIntroBremGlow();

  int Draw() override;
  // Sets up the animation on the first call only.
  int Initialize();

  platform::ImagePtr _sprite;
  AnimationPtr _animation;
  int _initialized = 0;
  int _active = 0;
};
