#include "scenes/IntroStateSecondPart.h"

#include "core/Globals.h"
#include "scenes/Event.h"
#include "scenes/IntroEventSecondPart.h"
#include "scenes/IntroStateThirdPart.h"
#include "scenes/SceneState.h"

IntroStateSecondPart::IntroStateSecondPart() : IntroState(std::make_shared<IntroEventSecondPart>()) {}

IntroStateSecondPart::~IntroStateSecondPart() = default;

int IntroStateSecondPart::Update() {
  if (StepScene(*this) != SceneStep::kComplete) return 0;
  auto next = std::make_shared<IntroStateThirdPart>();
  gCurrentState = next;
  next->_active = 1;
  gStates->AddLast(next);
  return 0;
}

int IntroStateSecondPart::Draw() { return DrawSceneState(*this); }
