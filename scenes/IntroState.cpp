/*
 * Runs the first opening part's scene through StepScene on each update. Once the scene completes,
 * a new second-part state becomes current, active and appended. Drawing is the shared scene-state
 * draw.
 */
#include "scenes/IntroState.h"

#include <utility>

#include "core/Links.h"
#include "scenes/Event.h"
#include "scenes/IntroEvent.h"
#include "scenes/IntroStateSecondPart.h"
#include "scenes/SceneState.h"

IntroState::IntroState() : IntroState(std::make_shared<IntroEvent>()) {}

IntroState::IntroState(std::shared_ptr<Event> scene) { _event = std::move(scene); }

IntroState::~IntroState() = default;

int IntroState::Update() {
  if (StepScene(*this) != SceneStep::kComplete) return 0;
  // This runs only on the update after completion, never on the update that stepped the scene.
  MakeStateCurrent(std::make_shared<IntroStateSecondPart>(), {.active = true, .appended = true});
  return 0;
}

int IntroState::Draw() { return DrawSceneState(*this); }

// --- called by the core (core/Links.h) ---

std::shared_ptr<State> CreateIntroState() { return std::make_shared<IntroState>(); }
