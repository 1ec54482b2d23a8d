/*
 * Moves a bird 1 px sideways and slightly down on each draw. It cycles through wing images 0 to 2
 * by a fractional counter.
 */
#include "scenes/objIntroBird.h"

#include "core/LayerImage.h"
#include "core/ResourceManager.h"

namespace {
constexpr int kFlyLeft = 3;
constexpr int kLastWingFrame = 2;
constexpr float kSink = 0.025f;
constexpr float kWingStep = 0.4f;
}  // namespace

objIntroBird::objIntroBird() : _sprite(SpriteSheet(kSprIntroBirds)) {}

int objIntroBird::Draw() {
  // The counter rises by 0.4 per draw. When its integer part passes 2, it restarts at 0, so images
  // 0 to 2 repeat.
  if (Trunc(_frame) > kLastWingFrame) _frame = 0.0f;
  // Only direction 3 flies left; any other value flies right.
  if (_dir == kFlyLeft) {
    _x -= 1.0f;
  } else {
    _x += 1.0f;
  }
  _y += kSink;
  QueueLayerImage(_sprite, static_cast<float>(Trunc(_x)), static_cast<float>(Trunc(_y)),
                  Trunc(_frame), kLayerTop);
  _frame += kWingStep;
  return 0;
}
