/*
 * Tolvra waits blinking until OnFairyDeparted sets her _eventmode to 1. Her next Update then adds
 * a scene actor at her place and removes her from the room's list.
 */
#include "scenes/TolvraWaiting.h"

#include "core/LayerImage.h"
#include "core/ResourceManager.h"
#include "objects/Fairy2.h"
#include "scenes/StoryHeroes.h"
#include "scenes/TolvraActor.h"

namespace {

constexpr float kStandAbove = 3.0f;
constexpr int kBlinkDelay = 16;
constexpr int kBlinkImage = 6;  // images 6 and 7 over image 0, in turn

}  // namespace

int objNPCIntroTolvra::LoadNPC() {
  // She is drawn 3 px above her cell, and the actor later takes this raised y.
  _y -= kStandAbove;
  _sprite = SpriteSheet(kSprTolvra);
  // Both frames show image 0, but _curframe still alternates 0 and 1, which selects the blink
  // overlay.
  _animation = CreateLoopingAnimation({0, 0}, kBlinkDelay);
  return 0;
}

int objNPCIntroTolvra::Update() {
  if (_initialized == 0) return 0;
  if (_eventmode == 1) {
    const auto self = weak_from_this().lock();  // the room's list may hold the last reference
    auto actor = std::make_shared<objIntroTolvra2>();
    actor->_x = _x;
    actor->_y = _y;
    actor->Initialize();
    if (const auto objects = CurrentRoomObjects()) {
      objects->AddLast(actor);
      // Removal comes after the actor is added, and the local lock keeps her alive until Update
      // returns.
      objects->Remove(this);
    }
  }
  _animation->Update();
  return 0;
}

int objNPCIntroTolvra::DrawOffset(float xoff, float yoff) {
  if (_initialized == 0) return 0;
  DrawShadow();
  QueueLayerImage(_sprite, _x + xoff, _y + yoff, _animation->GetFrame(), kLayerObjects);
  // The overlay is image 6 or 7 depending on _curframe, drawn over image 0.
  QueueLayerImage(_sprite, _x + xoff, _y + yoff, _animation->_curframe + kBlinkImage,
                  kLayerObjects);
  return 0;
}

// Every waiting Tolvra in the list is switched, so each one swaps itself for an actor on its next
// update.
void OnFairyDeparted(ObjectList& roomObjects) {
  roomObjects.ForEach<objNPCIntroTolvra>(
      [](const std::shared_ptr<objNPCIntroTolvra>& tolvra) { tolvra->_eventmode = 1; });
}
