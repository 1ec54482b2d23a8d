#include "world/RoomTransition.h"

#include <string>

#include "core/Globals.h"
#include "core/State.h"
#include "objects/Actor.h"
#include "objects/Brem.h"
#include "objects/NPC.h"
#include "objects/Pickup.h"
#include "platform/DebugLog.h"
#include "world/Map.h"
#include "world/WorldValues.h"

namespace {

constexpr float kSidewaysDistance = 160.0f;
constexpr float kVerticalDistance = 128.0f;
constexpr float kRoomStep = 4.0f;

enum class ScrollDirection { kNone, kRight, kLeft, kDown, kUp };

ScrollDirection DirectionOf(int target) {
  if (target == gCurrentRoom + 1) return ScrollDirection::kRight;
  if (target == gCurrentRoom - 1) return ScrollDirection::kLeft;
  if (target == gCurrentRoom + 16) return ScrollDirection::kDown;
  if (target == gCurrentRoom - 16) return ScrollDirection::kUp;
  return ScrollDirection::kNone;
}

template <class Fn>
void ForEachHero(Fn&& fn) {
  if (!gCurrentState) return;
  for (const auto& hero : gCurrentState->_objects->All<actBrem>()) fn(*hero);
}

void SetActorsActive(int active) {
  if (!gCurrentState) return;
  gCurrentState->_objects->ForEach<Actor>(
      [active](const std::shared_ptr<Actor>& actor) { actor->_active = active; });
}

}  // namespace

int BeginRoomTransition(int target) {
  if (gScrollFlag == 1) return 0;
  if (!gCurrentMap) return 0;
  if (!IsRoomNumber(target)) {
    // A neighbour above the grid's first row or below its last has no slot.
    platform::DebugLog("Room transition ignored: no room " + std::to_string(target) +
                       " on the map.");
    return 0;
  }
  SetActorsActive(0);
  gStartDelay = 8;
  gTargetRoom = target;
  gCurrentMap->oreCreateTiles(target, 14, 10, 0, 0);
  gIncomingRoom = gCurrentMap->_rooms[static_cast<size_t>(target)];
  gItemLock = 1;
  gScrollFlag = 1;
  return 0;
}

int Room::Transition() {
  if (gScrollFlag == 0) return 0;
  if (gStartDelay > 0) {
    --gStartDelay;
    return 0;
  }
  Room* incoming = gIncomingRoom.get();
  const ScrollDirection direction = DirectionOf(gTargetRoom);
  if (gFirstFrameFlag == 0 && incoming != nullptr) {
    switch (direction) {
      case ScrollDirection::kRight: incoming->_xoffset = kSidewaysDistance + kRoomStep; break;
      case ScrollDirection::kLeft: incoming->_xoffset = -(kSidewaysDistance + kRoomStep); break;
      case ScrollDirection::kDown:
        incoming->_yoffset = kVerticalDistance + kRoomStep;
        ForEachHero([](actBrem& hero) {
          if (hero._y > 16.0f) hero._y += 3.6f;
        });
        break;
      case ScrollDirection::kUp: incoming->_yoffset = -(kVerticalDistance + kRoomStep); break;
      case ScrollDirection::kNone: break;
    }
    gFirstFrameFlag = 1;
  }

  bool ended = false;
  switch (direction) {
    case ScrollDirection::kRight: ended = -_xoffset >= kSidewaysDistance; break;
    case ScrollDirection::kLeft: ended = _xoffset >= kSidewaysDistance; break;
    case ScrollDirection::kDown: ended = -_yoffset >= kVerticalDistance; break;
    case ScrollDirection::kUp: ended = _yoffset >= kVerticalDistance; break;
    case ScrollDirection::kNone: break;
  }
  if (ended) {
    ForEachHero([direction](actBrem& hero) {
      switch (direction) {
        case ScrollDirection::kRight: hero._x = 1.0f; break;
        case ScrollDirection::kLeft: hero._x = 144.0f; break;
        case ScrollDirection::kDown: hero._y = 16.0f; break;
        case ScrollDirection::kUp: hero._y = 128.0f; break;
        case ScrollDirection::kNone: break;
      }
    });
    EndRoomTransition();
    return 0;
  }

  float dx = 0.0f;
  float dy = 0.0f;
  switch (direction) {
    case ScrollDirection::kRight: dx = -kRoomStep; break;
    case ScrollDirection::kLeft: dx = kRoomStep; break;
    case ScrollDirection::kDown: dy = -kRoomStep; break;
    case ScrollDirection::kUp: dy = kRoomStep; break;
    case ScrollDirection::kNone: break;
  }
  _xoffset += dx;
  _yoffset += dy;
  if (incoming != nullptr) {
    incoming->_xoffset += dx;
    incoming->_yoffset += dy;
  }
  ForEachHero([direction](actBrem& hero) {
    switch (direction) {
      case ScrollDirection::kRight:
        if (hero._x > 1.0f) hero._x -= 3.6f;
        break;
      case ScrollDirection::kLeft:
        if (hero._x < 144.0f) hero._x += 3.8f;
        break;
      case ScrollDirection::kDown:
        if (hero._y > 16.0f) hero._y -= 3.6f;
        break;
      case ScrollDirection::kUp:
        if (hero._y < 128.0f) hero._y += 3.6f;
        break;
      case ScrollDirection::kNone: break;
    }
  });
  DrawTransitionRoom();
  return 0;
}

int DrawTransitionRoom() {
  Room* incoming = gIncomingRoom.get();
  if (incoming == nullptr) return 0;
  const float xoff = incoming->_xoffset;
  const float yoff = incoming->_yoffset;
  incoming->_tiles->ForEach<Tile>(
      [xoff, yoff](const std::shared_ptr<Tile>& tile) { tile->Draw(xoff, yoff); });
  incoming->_objects->ForEach<objNPC>(
      [xoff, yoff](const std::shared_ptr<objNPC>& npc) { npc->DrawOffset(xoff, yoff); });
  return 0;
}

int EndRoomTransition() {
  if (Room* leaving = CurrentRoom()) {
    for (const auto& pickup : leaving->_objects->All<Pickup>()) leaving->_objects->Remove(pickup);
    leaving->_xoffset = 0.0f;
    leaving->_yoffset = 0.0f;
  }
  gCurrentRoom = gTargetRoom;
  if (gCurrentMap) gCurrentMap->oreCreateTiles(gCurrentRoom, 14, 10, 0, 0);
  if (Room* arrived = CurrentRoom()) {
    arrived->_xoffset = 0.0f;
    arrived->_yoffset = 0.0f;
  }
  DrawTransitionRoom();
  gTargetRoom = 0;
  SetActorsActive(1);
  gIncomingRoom.reset();
  gScrollFlag = 0;
  gFirstFrameFlag = 0;
  gItemLock = 0;
  gStartDelay = 8;
  return 0;
}
