// The state of Tolvra's book drop: runs its scene (a TolvraDropBookEvent in
// _event) and, when the scene completes, makes the last in-game state of the
// list current again and resumes the paused scene of every objIntroTolvra2
// in the current room.
#pragma once

#include <memory>

#include "core/State.h"

class TolvraDropBookState : public State {
 public:
  TolvraDropBookState();
  ~TolvraDropBookState() override;
  std::string_view ClassName() const override { return "TolvraDropBookState"; }

  int Update() override;
  int Draw() override;
};
