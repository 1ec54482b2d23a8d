#include "objects/ItemSword.h"

#include <array>
#include <cmath>

#include "core/Globals.h"
#include "core/LayerImage.h"
#include "core/ResourceManager.h"
#include "objects/HeroState.h"
#include "objects/Obj.h"
#include "platform/Random.h"

namespace {

// Where the blade is queued, relative to the item's place: a negative size
// mirrors the frame and makes it extend left of (or above) the point.
struct BladeDraw {
  int dx;
  int dy;
  int w;
  int h;
  int frame;  // 0 level, pointing left; 1 diagonal, up and left; 2 upright
};

// Per facing: swing frames 0 to 2, 3, 4 to 13, then 14 and later (drawn
// back 4 pixels at the end of the swing).
constexpr std::array<std::array<BladeDraw, 4>, 4> kBlade = {{
    {{{32, 0, -16, 16, 0}, {29, -13, -16, 16, 1}, {-4, -18, 16, 16, 2}, {-4, -14, 16, 16, 2}}},
    {{{0, -16, 16, 16, 2}, {29, -13, -16, 16, 1}, {34, 2, -16, 16, 0}, {30, 2, -16, 16, 0}}},
    {{{-16, 2, 16, 16, 0}, {-14, 32, 16, -16, 1}, {4, 34, 16, -16, 2}, {4, 30, 16, -16, 2}}},
    {{{0, -16, 16, 16, 2}, {-16, -13, 16, 16, 1}, {-18, 2, 16, 16, 0}, {-14, 2, 16, 16, 0}}},
}};

size_t SwingPhase(int frame) {
  if (frame <= 2) return 0;
  if (frame == 3) return 1;
  if (frame <= 13) return 2;
  return 3;
}

}  // namespace

int ItemSword::UpdateUse(int dir, int frame) {
  if (_soundplayed == 0) {
    const int n = Trunc(static_cast<float>(std::floor(platform::Rnd(0.0, 3.0))));
    PlaySfx(kSfxSwordSlash + n);
    _soundplayed = 1;
  }
  if (dir < 0 || dir > 3) return 0;
  const BladeDraw& blade = kBlade[static_cast<size_t>(dir)][SwingPhase(frame)];
  QueueLayerImageRect(_usesprite, _x + static_cast<float>(blade.dx),
                      _y + static_cast<float>(blade.dy), static_cast<float>(blade.w),
                      static_cast<float>(blade.h), blade.frame, kLayerObjects);
  return 0;
}

int ItemSword::Charge() {
  if (_ischarging != 0) {
    _returnstate = 0;
    ++_chargeamount;
  }
  return 0;
}

ItemPtr CreateItemSword() {
  auto sword = std::make_shared<ItemSword>();
  sword->_ID = kItemSword;
  sword->_property = 6;
  sword->_returnstate = kHeroUseWeapon;
  sword->_usesprite = SpriteSheet(kSprSword);
  sword->_cancharge = 1;
  sword->_chargeforcestrafe = 1;
  return sword;
}
