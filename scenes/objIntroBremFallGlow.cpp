/*
 * Picks a bright glow image from the hero's frame. It shows that image on one draw in three and
 * the dim image 3 on the other two.
 */
#include "scenes/objIntroBremFallGlow.h"

#include "core/LayerImage.h"
#include "core/ResourceManager.h"

namespace {
constexpr int kDimFrame = 3;
}  // namespace

objIntroBremFallGlow::objIntroBremFallGlow() : _sprite(SpriteSheet(kSprIntroGlow2)) {}

int objIntroBremFallGlow::Draw() {
  // Frames 0 to 3 map to glow 4, frames 4 and 5 to glow 5, and frames 6 and 7 to themselves. Any
  // other frame keeps the previous glow.
  if (_bremframe >= 0 && _bremframe <= 3) {
    _animframe = 4;
  } else if (_bremframe == 4 || _bremframe == 5) {
    _animframe = 5;
  } else if (_bremframe == 6 || _bremframe == 7) {
    _animframe = _bremframe;
  }
  // The count runs 1, 2, 0, 1, and so on, so the bright image appears on the first draw and on
  // every third draw after it.
  if (_count < 2) {
    ++_count;
  } else {
    _count = 0;
  }
  const int frame = _count == 1 ? _animframe : kDimFrame;
  QueueLayerImage(_sprite, static_cast<float>(Trunc(_x)), static_cast<float>(Trunc(_y)), frame,
                  kLayerTop);
  return 0;
}
