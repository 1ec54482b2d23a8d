// The hero's bobbing while he floats: each cycle of 21 updates moves him
// 3 pixels up or down. A beginning phase of three up-up-down groups lifts
// him; after it the cycles alternate.
#pragma once

#include "core/Object.h"

class objIntroBremFloater : public Object {
 public:
  int Initialize();
  // The offset in pixels to add to the hero's y on this frame (0 until
  // Initialize has run).
  float Update();

  int _initialized = 0;
  int _dir = 0;  // 0 upward (negative offsets), 2 downward
  int _beginningcount = 0;
  int _count = 0;
  int _beginning = 1;
  int _beginninginterval = 0;
};
