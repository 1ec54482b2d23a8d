// A stand-in for the opening until its scenes exist: it shows the start
// prompt and, on Start, begins a new game the way the file select will, so
// that play can be reached in the window. It never completes by itself.
#pragma once

#include "core/State.h"

class IntroState : public State {
 public:
  int Update() override;
  int Draw() override;
};
