#include "world/RoomTransition.h"

#include <string>
#include <vector>

#include "core/Globals.h"
#include "core/Links.h"
#include "objects/Actor.h"
#include "objects/Brem.h"
#include "objects/NPC.h"
#include "platform/DebugLog.h"
#include "world/Map.h"
#include "world/WorldValues.h"

namespace {

constexpr float kSidewaysDistance = 160.0f;
constexpr float kVerticalDistance = 128.0f;
constexpr float kRoomStep = 4.0f;
constexpr int kStartDelayFrames = 8;  // still frames of a scroll before the rooms move

enum class Axis { kX, kY };

// One direction of the scroll. The rooms and the heroes move the same way
// along the axis: toward smaller coordinates (sense -1) when the scroll goes
// right or down, toward larger ones (+1) when it goes left or up.
struct ScrollRow {
  int target;         // the target room's number minus the current one
  Axis axis;          // the room offset and the hero coordinate that change
  float sense;        // -1 or +1, the way rooms and heroes move along the axis
  float distance;     // how far the current room moves before the scroll ends
  float heroStep;     // how far a hero short of its end value moves per moving frame
  float heroEnd;      // the hero coordinate at the end: the edge it enters by
  bool heroBackStep;  // a hero short of its end value is first moved one step
                      // back on the first moving frame (the step then takes it back)
};

// Looked up in this order. The incoming room starts one room step beyond
// the distance, on the side the rooms move away from.
constexpr ScrollRow kScrollRows[] = {
    // target          axis      sense  distance           hero step  hero end  back step
    {+1,                Axis::kX, -1.0f, kSidewaysDistance, 3.6f,      1.0f,     false},  // right
    {-1,                Axis::kX, +1.0f, kSidewaysDistance, 3.8f,      144.0f,   false},  // left
    {+kMapWidthInRooms, Axis::kY, -1.0f, kVerticalDistance, 3.6f,      16.0f,    true},   // down
    {-kMapWidthInRooms, Axis::kY, +1.0f, kVerticalDistance, 3.6f,      128.0f,   false},  // up
};

// The row of a scroll from `current` to `target`, or nullptr when the target
// is not one of its four neighbours.
const ScrollRow* RowOf(int current, int target) {
  for (const ScrollRow& row : kScrollRows) {
    if (target == current + row.target) return &row;
  }
  return nullptr;
}

float& OffsetAlong(Axis axis, Room& room) {
  return axis == Axis::kX ? room._xoffset : room._yoffset;
}

float& CoordinateAlong(Axis axis, actBrem& hero) {
  return axis == Axis::kX ? hero._x : hero._y;
}

bool ShortOfEnd(const ScrollRow& row, float coordinate) {
  return row.sense * coordinate < row.sense * row.heroEnd;
}

}  // namespace

int BeginRoomTransition(int target) {
  if (gScrollFlag == 1) return 0;
  if (!IsRoomNumber(target)) {
    // A neighbour above the grid's first row or below its last has no slot.
    platform::DebugLog("Room transition ignored: no room " + std::to_string(target) +
                       " on the map.");
    return 0;
  }
  if (RowOf(gCurrentRoom, target) == nullptr) {
    // The scroll only knows the four neighbours: any other target would
    // never reach its end, and the actors would stay frozen.
    platform::DebugLog("Room transition ignored: room " + std::to_string(target) +
                       " is not a neighbour of room " + std::to_string(gCurrentRoom) + ".");
    return 0;
  }
  DeactivateActors();
  gStartDelay = kStartDelayFrames;
  gTargetRoom = target;
  gCurrentMap->LoadRoom(target);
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
  const ScrollRow* row = RowOf(gCurrentRoom, gTargetRoom);
  if (row == nullptr) {
    // The current room changed under the scroll: finish it rather than
    // scroll on for ever.
    EndRoomTransition();
    return 0;
  }
  Room* incoming = gIncomingRoom.get();
  const std::vector<BremPtr> heroes = CurrentHeroes();
  if (gFirstFrameFlag == 0 && incoming != nullptr) {
    OffsetAlong(row->axis, *incoming) = -row->sense * (row->distance + kRoomStep);
    if (row->heroBackStep) {
      for (const BremPtr& hero : heroes) {
        float& coordinate = CoordinateAlong(row->axis, *hero);
        if (ShortOfEnd(*row, coordinate)) coordinate -= row->sense * row->heroStep;
      }
    }
    gFirstFrameFlag = 1;
  }

  if (row->sense * OffsetAlong(row->axis, *this) >= row->distance) {
    for (const BremPtr& hero : heroes) CoordinateAlong(row->axis, *hero) = row->heroEnd;
    EndRoomTransition();
    return 0;
  }

  const float step = row->sense * kRoomStep;
  const float dx = row->axis == Axis::kX ? step : 0.0f;
  const float dy = row->axis == Axis::kY ? step : 0.0f;
  _xoffset += dx;
  _yoffset += dy;
  if (incoming != nullptr) {
    incoming->_xoffset += dx;
    incoming->_yoffset += dy;
  }
  for (const BremPtr& hero : heroes) {
    float& coordinate = CoordinateAlong(row->axis, *hero);
    if (ShortOfEnd(*row, coordinate)) coordinate += row->sense * row->heroStep;
  }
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
    RemovePickups(*leaving->_objects);
    leaving->_xoffset = 0.0f;
    leaving->_yoffset = 0.0f;
  }
  gCurrentRoom = gTargetRoom;
  gCurrentMap->LoadRoom(gCurrentRoom);
  if (Room* arrived = CurrentRoom()) {
    arrived->_xoffset = 0.0f;
    arrived->_yoffset = 0.0f;
  }
  DrawTransitionRoom();
  gTargetRoom = 0;
  ActivateActors();
  gIncomingRoom.reset();
  gScrollFlag = 0;
  gFirstFrameFlag = 0;
  gItemLock = 0;
  gStartDelay = kStartDelayFrames;
  return 0;
}
