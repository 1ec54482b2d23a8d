// The state of the first opening part: runs its scene and, when the scene
// completes, makes the second part current and appends it to the list of
// states.
#pragma once

#include <memory>

#include "core/State.h"

class IntroEvent;

class IntroState : public State {
 public:
  IntroState();
  ~IntroState() override;
  std::string_view ClassName() const override { return "IntroState"; }

  int Update() override;
  int Draw() override;
  const Event* RunningScene() const override;

  // The scene this state runs. Hides State::_event, which stays empty.
  std::shared_ptr<IntroEvent> _event;
};
