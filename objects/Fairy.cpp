/*
 * Sets up the fairies' looks and talks. LoadNPC picks the sprite sheet and, for the floating
 * fairy, a two-frame loop and its float height. Talk opens the fairy's dialog, and the still
 * fairies also count the talk. Drawing queues a shadow below the sprite's bottom edge, and the
 * still fairy's single fixed image is raised by _z.
 */
#include "objects/Fairy.h"

#include "core/Globals.h"
#include "core/LayerImage.h"
#include "core/ResourceManager.h"
#include "dialog/DialogSystem.h"
#include "objects/FairyTalk.h"

namespace {

constexpr int kFairyDelay = 16;

}  // namespace

// Loops frames first and first + 1, each shown for kFairyDelay updates.
AnimationPtr CreateFairyAnimation(int first) {
  return CreateLoopingAnimation({first, first + 1}, kFairyDelay);
}

int objNPCFairy::LoadNPC() {
  _animation = CreateFairyAnimation(0);
  _z = kFairyFloatHeight;
  _sprite = SpriteSheet(kSprNPCfairy);
  return 0;
}

int objNPCFairy::Talk() {
  OpenDialog(9, kCharacterDialogY);
  return 0;
}

int objNPCFairy::DrawShadow2(float xoff, float yoff) {
  QueueShadow(xoff + _x + 4.0f, yoff + _y + static_cast<float>(_boundary._h), kLayerBehindObjects);
  return 0;
}

int objNPCStillFairy::LoadNPC() {
  _sprite = SpriteSheet(kSprNPCfairy);
  return 0;
}

int objNPCStillFairy::Talk() {
  OpenDialog(_dialog, kCharacterDialogY);
  CountFairyTalk(_talkcount);
  return 0;
}

// Nothing is queued until the fairy is initialized; the image is drawn _z pixels above its ground
// position.
int objNPCStillFairy::DrawOffset(float xoff, float yoff) {
  if (_initialized == 0) return 0;
  DrawShadow2(xoff, yoff);
  QueueLayerImage(_sprite, _x + xoff, _y + yoff - _z, _image, DrawLayer());
  return 0;
}
