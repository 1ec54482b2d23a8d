// The state of the title. Built on IntroState, whose scene it holds but
// never runs; when its own scene completes, a fresh IntroState becomes
// current (not active, not appended) and the opening starts again.
#pragma once

#include <memory>

#include "scenes/IntroState.h"

class IntroEventThirdPart;

class IntroStateThirdPart : public IntroState {
 public:
  IntroStateThirdPart();
  ~IntroStateThirdPart() override;
  std::string_view ClassName() const override { return "IntroStateThirdPart"; }

  int Update() override;
  int Draw() override;
  const Event* RunningScene() const override;

  // The scene this state runs. Hides IntroState::_event, whose scene is
  // created with the state but never runs.
  std::shared_ptr<IntroEventThirdPart> _event;
};
