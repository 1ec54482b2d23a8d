/*
 * A standing character. Initialize sets a 15 x 15 box at the origin and runs the kind's LoadNPC
 * before raising _initialized, and that flag gates both draws. Draw queues the shadow and the
 * current animation frame on kLayerObjects. DrawOffset shifts both by the room's scroll and picks
 * the layer from where the heroes stand.
 */
#include "objects/NPC.h"

#include "core/Globals.h"
#include "core/LayerImage.h"
#include "objects/Brem.h"

objNPC::objNPC() : _animation(std::make_shared<Animation>()) {}

int objNPC::Initialize() {
  _boundary._x = 0.0f;
  _boundary._y = 0.0f;
  _boundary._w = 15;
  _boundary._h = 15;
  LoadNPC();
  _initialized = 1;
  return 0;
}

int objNPC::LoadNPC() { return 0; }

int objNPC::Talk() { return 0; }

int objNPC::Update() {
  _animation->Update();
  return 0;
}

int objNPC::Draw() {
  if (_initialized != 1) return 0;
  DrawShadow();
  QueueLayerImage(_sprite, _x, _y - _z, _animation->GetFrame(), kLayerObjects);
  return 0;
}

int objNPC::DrawLayer() const {
  for (const auto& hero : CurrentHeroes()) {
    // The first hero found lower on screen (greater _y) decides; with no heroes the character
    // stays on kLayerObjects.
    if (hero->_y > _y) return kLayerBehindObjects;
  }
  return kLayerObjects;
}

int objNPC::DrawOffset(float xoff, float yoff) {
  if (_initialized == 0) return 0;
  DrawShadow2(xoff, yoff);
  QueueLayerImage(_sprite, _x + xoff, _y + yoff - _z, _animation->GetFrame(), DrawLayer());
  return 0;
}

int objNPC::DrawShadow2(float xoff, float yoff) {
  QueueShadow(xoff + _x + 1.0f, yoff + _y + static_cast<float>(_boundary._h), kLayerBehindObjects);
  return 0;
}
