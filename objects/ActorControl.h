// An actor's key reader: counts how many frames in a row each game button's
// configured key has been held.
#pragma once

#include "core/Object.h"

class ActorControl : public Object {
 public:
  // For Right, Left, Up, Down, A and B in that order: +1 while the key is
  // held, 0 when it is not. Switched off (_active 0) it leaves all six alone.
  int GetInput(int& right, int& left, int& up, int& down, int& a, int& b);

  int _active = 1;
};
