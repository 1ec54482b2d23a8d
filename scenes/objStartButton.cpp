/*
 * Blinks the start prompt. Draw does nothing until Initialize runs. After that it counts draws and
 * flips between shown and hidden each time the count reaches 39.
 */
#include "scenes/objStartButton.h"

#include "core/LayerImage.h"
#include "core/ResourceManager.h"

namespace {
constexpr int kToggleAt = 39;
}  // namespace

objStartButton::objStartButton() : _sprite(SpriteSheet(kSprPressStart)) {}

int objStartButton::Initialize() {
  _initialized = 1;
  _x = 36.0f;
  _y = 116.0f;
  return 0;
}

int objStartButton::Draw() {
  if (_initialized == 0) return 0;
  if (_frames == kToggleAt) {
    _frame = _frame == 0 ? 1 : 0;
    _frames = 0;
  }
  if (_frame == 0) {
    QueueLayerImage(_sprite, static_cast<float>(Trunc(_x)), static_cast<float>(Trunc(_y)), 0,
                    kLayerTop);
  }
  ++_frames;
  return 0;
}
