#include "objects/ItemPantsu.h"

#include "core/Globals.h"
#include "core/State.h"

int ItemPantsu::Use() {
  gCurrentState->RainGlimms();
  return _returnstate;
}

ItemPtr CreateItemPantsu() {
  auto item = std::make_shared<ItemPantsu>();
  item->_ID = 12;
  item->_property = 9;
  item->_returnstate = 12;
  return item;
}
