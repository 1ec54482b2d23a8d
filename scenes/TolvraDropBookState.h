// The state of Tolvra's book drop: runs its scene and, when the scene
// completes, makes the last in-game state of the list current again and
// resumes the paused scene of every objIntroTolvra2 in the current room.
#pragma once

#include <memory>

#include "core/State.h"

class TolvraDropBookEvent;

class TolvraDropBookState : public State {
 public:
  TolvraDropBookState();
  ~TolvraDropBookState() override;
  std::string_view ClassName() const override { return "TolvraDropBookState"; }

  int Update() override;
  int Draw() override;
  const Event* RunningScene() const override;

  // The scene this state runs. Hides State::_event, which stays empty.
  std::shared_ptr<TolvraDropBookEvent> _event;
};
