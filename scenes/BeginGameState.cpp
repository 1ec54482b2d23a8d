#include "scenes/BeginGameState.h"

#include "core/GameManager.h"
#include "core/Globals.h"
#include "core/Links.h"
#include "scenes/IntroEventGameStart.h"
#include "scenes/SceneState.h"

BeginGameState::BeginGameState() { _event = std::make_shared<IntroEventGameStart>(); }

BeginGameState::~BeginGameState() = default;

int BeginGameState::Update() {
  switch (StepScene(*this)) {
    case SceneStep::kStepped:
      // The dialog box advances after the scene's step, also on the step
      // that has just started the game.
      UpdateDialog();
      break;
    case SceneStep::kComplete:
      gGameManager->BeginGame();
      break;
    case SceneStep::kIdle:
      break;
  }
  return 0;
}

int BeginGameState::Draw() { return DrawSceneState(*this); }

// --- called by the core (core/Links.h) ---

std::shared_ptr<State> CreateBeginGameState() { return std::make_shared<BeginGameState>(); }
