// The sword: swung in the hero's use-weapon state, with one of three slash
// sounds per swing and a blade that sweeps from one side to the front.
#pragma once

#include "objects/Item.h"

class ItemSword : public Item {
 public:
  // Plays the swing's slash sound once, then queues the blade of this
  // facing and swing frame relative to the item's place.
  int UpdateUse(int dir, int frame) override;
  // While charging: the use keeps the hero's state and the charge grows.
  int Charge();

  int _chargeamount = 0;
};

// Icon 1, label 6, use state 12, the blade sheet; can charge (with strafing).
ItemPtr CreateItemSword();
