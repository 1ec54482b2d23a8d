// The state of the second opening part. Built on IntroState, with its own
// scene (an IntroEventSecondPart in _event); when the scene completes the
// title becomes current and is appended to the list of states.
#pragma once

#include <memory>

#include "scenes/IntroState.h"

class IntroStateSecondPart : public IntroState {
 public:
  IntroStateSecondPart();
  ~IntroStateSecondPart() override;
  std::string_view ClassName() const override { return "IntroStateSecondPart"; }

  int Update() override;
  int Draw() override;
};
