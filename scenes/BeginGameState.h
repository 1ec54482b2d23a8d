// The state of the awakening scene before play: runs the scene and the
// dialog box after it; the scene itself starts the game at its frame 500.
#pragma once

#include <memory>

#include "core/State.h"

class IntroEventGameStart;

class BeginGameState : public State {
 public:
  BeginGameState();
  ~BeginGameState() override;

  int Update() override;
  int Draw() override;

  std::shared_ptr<IntroEventGameStart> _event;
};
