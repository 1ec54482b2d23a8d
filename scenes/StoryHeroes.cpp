/*
 * Story helpers: a box overlap test through RectsOverlap, a sound whose channel is not kept, and
 * the current room's objects.
 */
#include "scenes/StoryHeroes.h"

#include "core/CollisionBox.h"
#include "objects/Brem.h"
#include "platform/Sound.h"
#include "world/Map.h"

bool HeroTouches(const actBrem& hero, int x, int y, int w, int h) {
  return RectsOverlap(hero.PlacedBox(), {x, y, w, h}) != 0;
}

void PlayStorySound(const std::string& location) {
  platform::PlaySound(platform::LoadSound(location, false));
}

std::shared_ptr<ObjectList> CurrentRoomObjects() {
  const RoomPtr room = CurrentRoomPtr();
  return room ? room->_objects : nullptr;
}
