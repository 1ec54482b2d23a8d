/*
 * Draws one relic piece and its glow each frame. Draw calls Initialize, adds the y view that
 * PassYView stored to the object's position, and queues both sprites on the objects layer. It then
 * advances each looping animation, so the next draw shows the next frame.
 */
#include "scenes/objIntroOrvantis.h"

#include "core/LayerImage.h"
#include "core/ResourceManager.h"

namespace {
constexpr int kGlowInset = 8;  // the 32 x 32 glow is centred on the 16 x 16 piece
}  // namespace

objIntroOrvantis::objIntroOrvantis()
    : _sprite(SpriteSheet(kSprOrvantis)),
      _glowsprite(SpriteSheet(kSprIntroGlow)),
      _animation(CreateLoopingAnimation({0, 1, 2, 3}, 5)),
      _animation2(CreateLoopingAnimation({0, 2, 1, 2}, 1)) {}

int objIntroOrvantis::Initialize() {
  if (_initialized == 1) return 0;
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
  QueueLayerImage(_sprite, static_cast<float>(x), static_cast<float>(y), _animation->GetFrame(),
                  kLayerObjects);
  // The glow shares the truncated position of the piece, so it stays aligned while the view
  // scrolls: a piece at x 50 puts the glow at 42.
  QueueLayerImage(_glowsprite, static_cast<float>(x - kGlowInset),
                  static_cast<float>(y - kGlowInset), _animation2->GetFrame(), kLayerObjects);
  _animation->Update();
  _animation2->Update();
  return 0;
}
