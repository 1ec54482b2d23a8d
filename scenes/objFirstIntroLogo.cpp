/*
 * Draws the title logos. The first logo unfolds from its middle, 4 px per draw. Once fully open,
 * the logos picture and the nut picture are drawn instead.
 */
#include "scenes/objFirstIntroLogo.h"

#include "core/LayerImage.h"
#include "core/ResourceManager.h"
#include "platform/Graphics.h"

namespace {
constexpr float kLogoWidth = 119.0f;
constexpr float kLogoHeight = 48.0f;
constexpr float kUnfoldStep = 4.0f;
}  // namespace

objFirstIntroLogo::objFirstIntroLogo()
    : _sprite(SpriteSheet(kSprLogoDefault)),
      _sprite2(SpriteSheet(kSprLogos)),
      _nutsprite(SpriteSheet(kSprIntroLogoNut)) {}

int objFirstIntroLogo::Initialize() {
  _initialized = 1;
  return 0;
}

int objFirstIntroLogo::Draw() {
  if (_initialized == 0) return 0;
  const int part = _part;
  if (part == 0) {
    // 48 px at 4 px per draw reach 0 after 12 draws. The 13th draw switches to part 1 while still
    // drawing the logo at full height.
    if (_heightoffset <= 0.0f) {
      _part = 1;
    } else {
      _heightoffset -= kUnfoldStep;
    }
    platform::SetBlend(platform::kBlendMask);
    // Moving y down by half the folded amount makes the logo grow from its middle line. Example:
    // with an offset of 40, it is drawn at y 51 with a height of 8.
    QueueLayerImageRect(_sprite, static_cast<float>(Trunc(_x)),
                        static_cast<float>(Trunc(_y + _heightoffset / 2.0f)), kLogoWidth,
                        static_cast<float>(Trunc(kLogoHeight - _heightoffset)), 0, kLayerTop);
  } else {
    // Part 1 uses fixed screen positions and ignores _x and _y.
    QueueLayerImage(_sprite2, 11.0f, 20.0f, 0, kLayerTop);
    QueueLayerImage(_nutsprite, 95.0f, 47.0f, 0, kLayerTop);
  }
  return 0;
}
