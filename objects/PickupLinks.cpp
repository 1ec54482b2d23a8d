// The pickups' side of the calls the core makes (core/Links.h).
#include "core/Links.h"
#include "core/State.h"
#include "objects/PickupKinds.h"
#include "world/Map.h"
#include "world/Room.h"

void RainPickup(int kind, int x, int y) {
  Room* room = CurrentRoom();
  // With no current room, no pickup is made.
  if (room == nullptr) return;
  PickupPtr pickup;
  switch (kind) {
    // Every rained pickup starts 2 above the ground and pops up from there. Any other kind value
    // adds nothing.
    case kRainedGiantHeart: pickup = CreatePickGiantHeart(x, y, 2); break;
    case kRainedRedGlimm: pickup = CreatePickRedGlimm(x, y, 2); break;
    case kRainedGreenGlimm: pickup = CreatePickGreenGlimm(x, y, 2); break;
    default: return;
  }
  // The new pickup goes to the front of the room's object list.
  room->_objects->AddFirst(pickup);
}
