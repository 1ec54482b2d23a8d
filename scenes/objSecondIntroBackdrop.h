// The relic room picture with its torches, queued on layer 0; the scene
// moves its y to scroll the room.
#pragma once

#include <memory>

#include "objects/Obj.h"
#include "platform/Image.h"
#include "scenes/objIntroTorch.h"

class objSecondIntroBackdrop : public Obj {
 public:
  objSecondIntroBackdrop();

  int Draw() override;
  // Places the picture at (0, -112).
  int Initialize();

  platform::ImagePtr _image;
  int _initialized = 0;
  std::shared_ptr<objIntroTorch> _torch;
};
