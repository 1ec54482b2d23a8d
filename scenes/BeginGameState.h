// The state of the awakening scene before play: runs the scene (an
// IntroEventGameStart in _event) and the dialog box after it; the scene
// itself starts the game at its frame 500.
#pragma once

#include <memory>

#include "core/State.h"

class BeginGameState : public State {
 public:
  BeginGameState();
  ~BeginGameState() override;
  std::string_view ClassName() const override { return "BeginGameState"; }

  int Update() override;
  int Draw() override;
};
