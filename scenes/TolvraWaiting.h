// Tolvra waiting in her room, blinking, until the departing fairy tells her
// to start: then she puts her scene actor (objIntroTolvra2) in her place.
#pragma once

#include "objects/NPC.h"

class objNPCIntroTolvra : public objNPC {
 public:
  int DrawOffset(float xoff, float yoff) override;
  int Update() override;
  // 3 px up from her cell, sheet 37, a two-frame animation of image 0 (delay 16).
  int LoadNPC() override;

  int _eventmode = 0;  // 1: the fairy has left, her introduction begins
};
