// The state of the first opening part: runs its scene (an IntroEvent in
// _event) and, when the scene completes, makes the second part current and
// appends it to the list of states.
#pragma once

#include <memory>

#include "core/State.h"

class IntroState : public State {
 public:
  IntroState();
  ~IntroState() override;
  std::string_view ClassName() const override { return "IntroState"; }

  int Update() override;
  int Draw() override;

 protected:
  // For the later opening parts built on this state: `scene` is the scene
  // they run in _event.
  explicit IntroState(std::shared_ptr<Event> scene);
};
