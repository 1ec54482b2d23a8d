/*
 * Scrolls the castle picture right and draws the small hero on top of it, moving the hero's shift
 * between draws. The castle and the hero share this timing: the hero drifts left while the castle
 * arrives, then by a shrinking amount afterwards.
 */
#include "scenes/objCastlePanorama.h"

#include "core/ResourceManager.h"
#include "scenes/objSceneDraw.h"

namespace {
constexpr float kCastleStep = 0.1f;
constexpr float kHeroStep = 0.025f;
constexpr float kFactorDecay = 0.001f;
constexpr float kHeroShiftLimit = -8.0f;
}  // namespace

objCastlePanorama::objCastlePanorama() : _castlebrem(std::make_shared<objCastleBrem>()) {}

int objCastlePanorama::Draw() {
  if (_active == 0) return 0;
  DrawSheetDirect(SpriteSheet(kSprIntroCastle), static_cast<float>(Trunc(_xview)), 0.0f, 0);
  _castlebrem->Draw();
  // 320 draws of 0.1 bring the castle from -32 to 0. In that time the hero drifts 320 × 0.025 = 8
  // px left.
  if (_xview < 0.0f) {
    _xview += kCastleStep;
    _castlebrem->_xview -= kHeroStep;
  } else if (_bremxviewfactor > 0.0f) {
    // After the castle arrives, the drift shrinks by 0.001 each draw: 0.025, 0.024, and so on,
    // until it reaches 0.
    _castlebrem->_xview -= _bremxviewfactor;
    _bremxviewfactor -= kFactorDecay;
  }
  // The clamp keeps the hero's shift at -8 or above.
  if (_castlebrem->_xview < kHeroShiftLimit) _castlebrem->_xview = kHeroShiftLimit;
  return 0;
}
