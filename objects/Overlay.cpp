/*
 * An overlay advances its animation only once initialized; the base kind never sets the flag, so
 * it neither animates nor draws. OverlayGrass remembers the point and queues its current frame 8
 * pixels below it.
 */
#include "objects/Overlay.h"

#include "core/Globals.h"
#include "core/LayerImage.h"
#include "core/ResourceManager.h"

Overlay::Overlay() : _animation(std::make_shared<Animation>()) {}

int Overlay::Initialize() { return 0; }

int Overlay::Update() {
  if (_initialized != 0) _animation->Update();
  return 0;
}

int Overlay::Draw(int x, int y) {
  (void)x;
  (void)y;
  return 0;
}

int OverlayGrass::Initialize() {
  _sprite = SpriteSheet(kSprInGrass);
  _animation = CreateLoopingAnimation({0, 1}, 6);
  _ymod = 8;
  _initialized = 1;
  return 0;
}

int OverlayGrass::Draw(int x, int y) {
  _x = x;
  _y = y;
  QueueLayerImage(_sprite, static_cast<float>(x), static_cast<float>(y + _ymod),
                  _animation->_curframe, kLayerObjects);
  return 0;
}
