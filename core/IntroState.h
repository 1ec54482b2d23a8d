// A stand-in for the first opening part's state until the scenes exist: it
// draws nothing but its (empty) layers and never completes.
#pragma once

#include "core/State.h"

class IntroState : public State {
 public:
  int Update() override;
  int Draw() override;
};
