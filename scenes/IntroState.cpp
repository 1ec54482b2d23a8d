#include "scenes/IntroState.h"

#include "core/Globals.h"
#include "core/Links.h"
#include "scenes/Event.h"
#include "scenes/IntroEvent.h"
#include "scenes/IntroStateSecondPart.h"
#include "scenes/SceneState.h"

IntroState::IntroState() : _event(std::make_shared<IntroEvent>()) {}

IntroState::~IntroState() = default;

int IntroState::Update() {
  if (StepScene(*this, *_event) != SceneStep::kComplete) return 0;
  auto next = std::make_shared<IntroStateSecondPart>();
  gCurrentState = next;
  next->_active = 1;
  gStates->AddLast(next);
  return 0;
}

int IntroState::Draw() { return DrawSceneState(*this); }

const Event* IntroState::RunningScene() const { return _event.get(); }

// --- called by the core (core/Links.h) ---

std::shared_ptr<State> CreateIntroState() { return std::make_shared<IntroState>(); }
