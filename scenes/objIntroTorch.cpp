/*
 * Queues six torch flames that share one flame frame. Initialize sets the first row to y 120 once.
 * Each Draw offsets every torch by the y view the backdrop hands over, and advances the cycle once
 * per draw, not once per torch.
 */
#include "scenes/objIntroTorch.h"

#include "core/LayerImage.h"
#include "core/ResourceManager.h"

namespace {
constexpr float kFirstRowY = 120.0f;
constexpr int kColumns[] = {32, 112};
constexpr int kRowSpacing = 32;
constexpr int kRows = 3;
}  // namespace

objIntroTorch::objIntroTorch()
    : _image(SpriteSheet(kSprIntroTorch)), _animation(CreateLoopingAnimation({0, 1, 2, 3}, 16)) {}

int objIntroTorch::Initialize() {
  if (_initialized == 1) return 0;
  _y = kFirstRowY;
  _initialized = 1;
  return 0;
}

int objIntroTorch::Draw() {
  Initialize();
  const int frame = _animation->GetFrame();
  // With _yview at -112, top is 120 - 112 = 8, so the rows land at 8, 40 and 72, at _x + 32 and _x
  // + 112.
  const int top = Trunc(_y) + Trunc(_yview);
  for (int row = 0; row < kRows; ++row) {
    for (int column : kColumns) {
      QueueLayerImage(_image, static_cast<float>(Trunc(_x) + column),
                      static_cast<float>(top + row * kRowSpacing), frame, kLayerTiles);
    }
  }
  _animation->Update();
  return 0;
}
