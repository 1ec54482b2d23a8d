#include "scenes/StoryHeroes.h"

#include "core/CollisionBox.h"
#include "objects/Brem.h"
#include "platform/Sound.h"
#include "world/Map.h"

namespace {

void SetHeroesActive(int active) {
  for (const auto& hero : CurrentHeroes()) {
    hero->_active = active;
    if (hero->_input) hero->_input->_active = active;
  }
}

}  // namespace

void FreezeStoryHeroes() { SetHeroesActive(0); }
void ReleaseStoryHeroes() { SetHeroesActive(1); }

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
