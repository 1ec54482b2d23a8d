// The state of the title. Built on IntroState, whose scene it holds but
// never runs; when its own scene completes, a fresh IntroState becomes
// current (not active, not appended) and the opening starts again.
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

  // The scene this state runs (an IntroEventThirdPart).
  std::shared_ptr<Event> _event;
};
