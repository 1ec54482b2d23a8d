/*
 * Runs the waiting fairy. Until three talks are counted in gFairyTalkCount, each talk opens dialog
 * 11 and counts. After that, a talk opens dialog 14, bumps the counter once more, and Reinitialize
 * switches to the departing look with _mode 1. While departing, Update freezes the heroes and, in
 * frames with no dialog open, moves the fairy one pixel left and one higher. Once _z reaches 100
 * it hands over and removes itself from the room.
 */
#include "objects/Fairy2.h"

#include "core/Globals.h"
#include "core/LayerImage.h"
#include "core/ResourceManager.h"
#include "dialog/DialogSystem.h"
#include "dialog/DialogValues.h"
#include "objects/Brem.h"
#include "objects/Fairy.h"
#include "objects/FairyTalk.h"
#include "objects/ObjectValues.h"
#include "world/Map.h"

namespace {

constexpr int kCountingFairies = 3;
constexpr float kGoneHeight = 100.0f;

}  // namespace

int objNPCFairy2::LoadNPC() {
  _animation = CreateFairyAnimation(0);
  _sprite = SpriteSheet(kSprNPCfairy2);
  return 0;
}

int objNPCFairy2::Talk() {
  if (gFairyTalkCount < kCountingFairies) {
    OpenDialog(11, kCharacterDialogY);
    CountFairyTalk(_talkcount);
    return 0;
  }
  OpenDialog(14, kCharacterDialogY);
  ++gFairyTalkCount;
  Reinitialize();
  return 0;
}

int objNPCFairy2::Reinitialize() {
  _animation = CreateFairyAnimation(4);
  _z = kFairyFloatHeight;
  _sprite = SpriteSheet(kSprNPCfairy);
  _mode = 1;
  return 0;
}

int objNPCFairy2::Update() {
  _animation->Update();
  if (_mode != 1) return 0;

  // The hero stands frozen and reads no keys until Tolvra's introduction
  // gives them back.
  FreezeHeroes();
  if (gDialogOpen == 0) {
    _z += 1.0f;
    _x -= 1.0f;
  }
  // Exact equality holds because _z starts at 2 in Reinitialize and grows by whole steps of 1,
  // reaching 100 after 98 frames without a dialog.
  if (_z == kGoneHeight) {
    const RoomPtr room = CurrentRoomPtr();
    if (room) {
      const auto self = weak_from_this().lock();  // the room's list may hold the last reference
      OnFairyDeparted(*room->_objects);
      room->_objects->Remove(this);
    }
  }
  return 0;
}

int objNPCFairy2::DrawShadow2(float xoff, float yoff) {
  // Unlike the floating fairy, the shadow position is truncated on both axes.
  QueueShadow(static_cast<float>(Trunc(xoff + _x + 4.0f)),
              static_cast<float>(Trunc(yoff + _y + static_cast<float>(_boundary._h))),
              kLayerBehindObjects);
  return 0;
}
