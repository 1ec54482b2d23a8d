// The state of the second opening part. Built on IntroState, whose scene it
// holds but never runs; when its own scene completes the title becomes
// current and is appended to the list of states.
#pragma once

#include <memory>

#include "scenes/IntroState.h"

class IntroEventSecondPart;

class IntroStateSecondPart : public IntroState {
 public:
  IntroStateSecondPart();
  ~IntroStateSecondPart() override;
  std::string_view ClassName() const override { return "IntroStateSecondPart"; }

  int Update() override;
  int Draw() override;
  const Event* RunningScene() const override;

  // The scene this state runs. Hides IntroState::_event, whose scene is
  // created with the state but never runs.
  std::shared_ptr<IntroEventSecondPart> _event;
};
