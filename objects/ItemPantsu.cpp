/*
 * Makes the currency-rain item: Use asks the current state to rain pickups, then returns the
 * kHeroUseWeapon state set by CreateItemPantsu.
 */
#include "objects/ItemPantsu.h"

#include "core/Globals.h"
#include "core/ResourceManager.h"
#include "core/State.h"
#include "objects/HeroState.h"

int ItemPantsu::Use() {
  gCurrentState->RainGlimms();
  return _returnstate;
}

ItemPtr CreateItemPantsu() {
  auto item = std::make_shared<ItemPantsu>();
  item->_ID = kItemPantsu;
  item->_property = 9;
  item->_returnstate = kHeroUseWeapon;
  return item;
}
