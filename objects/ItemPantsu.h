// The currency-rain item: each use rains a giant heart, a red and a green
// Glimm onto the current room through the current state.
#pragma once

#include "objects/Item.h"

class ItemPantsu : public Item {
 public:
  // Rains the three pickups, then returns the use state.
  int Use() override;
};

// Icon 12, label 9, use state 12.
ItemPtr CreateItemPantsu();
