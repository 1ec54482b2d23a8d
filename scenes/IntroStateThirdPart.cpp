#include "scenes/IntroStateThirdPart.h"

#include "scenes/Event.h"
#include "scenes/IntroEventThirdPart.h"
#include "scenes/SceneState.h"

IntroStateThirdPart::IntroStateThirdPart() : IntroState(std::make_shared<IntroEventThirdPart>()) {}

IntroStateThirdPart::~IntroStateThirdPart() = default;

int IntroStateThirdPart::Update() {
  if (StepScene(*this) != SceneStep::kComplete) return 0;
  // The opening starts again; the current map stays as it is.
  MakeStateCurrent(std::make_shared<IntroState>());
  return 0;
}

int IntroStateThirdPart::Draw() { return DrawSceneState(*this); }
