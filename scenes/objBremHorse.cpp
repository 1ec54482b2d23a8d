/*
 * Draws the horseback hero's five-frame cycle directly at a fixed x. The rider's own rise is added
 * to the base y.
 */
#include "scenes/objBremHorse.h"

#include "core/ResourceManager.h"
#include "scenes/objSceneDraw.h"

objBremHorse::objBremHorse()
    : _image(SpriteSheet(kSprIntroBremHorse)),
      _animation(CreateLoopingAnimation({0, 1, 2, 3, 4}, 8)) {}

int objBremHorse::Initialize() {
  if (_initialized == 1) return 0;
  _initialized = 1;
  return 0;
}

int objBremHorse::Draw() {
  Initialize();
  // At 0.025 px per draw, the rider rises one pixel every 40 draws, with no limit.
  _yview -= 0.025f;
  // Both parts are truncated separately before they are added.
  const float y = static_cast<float>(Trunc(Obj::_y) + Trunc(_yview));
  DrawSheetDirect(_image, static_cast<float>(Trunc(_x)), y, _animation->GetFrame());
  _animation->Update();
  return 0;
}
