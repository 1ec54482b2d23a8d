#include "scenes/objIntroOrvantis.h"

#include "core/LayerImage.h"
#include "core/ResourceManager.h"

namespace {
constexpr int kGlowInset = 8;  // the 32 x 32 glow is centred on the 16 x 16 piece
}  // namespace

objIntroOrvantis::objIntroOrvantis()
    : _sprite(SpriteSheet(kSprOrvantis)),
      _glowsprite(SpriteSheet(kSprIntroGlow)),
      _animation(std::make_shared<Animation>()),
      _animation2(std::make_shared<Animation>()) {}

int objIntroOrvantis::Initialize() {
  if (_initialized == 1) return 0;
  _animation->_frames = 3;
  _animation->DimOffsets();
  _animation->_imageindex = {0, 1, 2, 3};
  _animation->_animationspeed = 5;
  _animation2->_frames = 3;
  _animation2->DimOffsets();
  _animation2->_imageindex = {0, 2, 1, 2};
  _animation2->_animationspeed = 1;
  _initialized = 1;
  return 0;
}

int objIntroOrvantis::PassYView(float y) {
  _yview = y;
  return 0;
}

int objIntroOrvantis::Draw() {
  Initialize();
  const int x = Trunc(_x);
  const int y = Trunc(_y + _yview);
  QueueLayerImage(_sprite, static_cast<float>(x), static_cast<float>(y), _animation->GetFrame(), 1);
  QueueLayerImage(_glowsprite, static_cast<float>(x - kGlowInset), static_cast<float>(y - kGlowInset),
                  _animation2->GetFrame(), 1);
  _animation->Update();
  _animation2->Update();
  return 0;
}
