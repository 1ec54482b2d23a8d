/*
 * Queues two black 24-pixel bars on the top layer and then restores white for later drawing.
 */
#include "scenes/objLetterbox.h"

#include "core/Globals.h"
#include "core/LayerImage.h"
#include "platform/Graphics.h"

namespace {
constexpr float kBarHeight = 24.0f;
}  // namespace

int objLetterbox::Draw() {
  const float width = static_cast<float>(kScreenWidth);
  platform::SetColor(0, 0, 0);
  // At _y 0 the top bar sits just above the screen and the bottom bar just below it.
  QueueLayerRect(0.0f, static_cast<float>(_y) - kBarHeight, width, kBarHeight, kLayerTop);
  QueueLayerRect(0.0f, static_cast<float>(kScreenHeight - _y), width, kBarHeight, kLayerTop);
  platform::SetColor(255, 255, 255);
  return 0;
}
