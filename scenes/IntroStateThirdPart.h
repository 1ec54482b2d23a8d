// The state of the title. Built on IntroState, with its own scene (an
// IntroEventThirdPart in _event); when the scene completes, a fresh
// IntroState becomes current (not active, not appended) and the opening
// starts again.
#pragma once

#include <memory>

#include "scenes/IntroState.h"

class IntroStateThirdPart : public IntroState {
 public:
  IntroStateThirdPart();
  ~IntroStateThirdPart() override;
  std::string_view ClassName() const override { return "IntroStateThirdPart"; }

  int Update() override;
  int Draw() override;
};
