// The six torch flames of the relic room, in two columns and three rows,
// sharing one flame cycle; queued on layer 0 with the room picture.
#pragma once

#include "core/Animation.h"
#include "objects/Obj.h"
#include "platform/Image.h"

class objIntroTorch : public Obj {
 public:
  objIntroTorch();

  int Draw() override;
  // Places the torches and sets up the flame cycle on the first call only.
  int Initialize();

  platform::ImagePtr _image;
  AnimationPtr _animation;
  int _initialized = 0;
  float _yview = 0.0f;
};
