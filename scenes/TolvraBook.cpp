/*
 * Moves the book that Tolvra throws along a short arc. Update changes nothing until the book is
 * started, and then each update lifts it a little less and moves it right. DrawOffset draws it at
 * its height on her sprite sheet.
 */
#include "scenes/TolvraBook.h"

#include "core/LayerImage.h"
#include "core/ResourceManager.h"

namespace {

constexpr float kGravityStep = 0.025f;
constexpr float kLift = 2.0f;
constexpr float kDrift = 0.5f;

}  // namespace

int objIntroTolvraBook::LoadNPC() {
  _sprite = SpriteSheet(kSprTolvra);
  return 0;
}

int objIntroTolvraBook::Update() {
  if (_initialized != 1) return 0;
  // The lift shrinks by 0.025 each update: _z grows by 0.975, then 0.95, then 0.925, and so on, so
  // the climb slows. The book would start falling after 40 updates.
  _gravity -= kGravityStep;
  _z += kLift + _gravity;
  _x += kDrift;
  return 0;
}

int objIntroTolvraBook::DrawOffset(float xoff, float yoff) {
  if (_initialized != 1) return 0;
  QueueLayerImage(_sprite, _x + xoff, _y + yoff - _z, kTolvraBookImage, kLayerObjects);
  return 0;
}
