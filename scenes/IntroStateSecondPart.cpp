/*
 * Works like IntroState one part later: each update steps the second-part scene, and on completion
 * a new title state becomes current, active and appended.
 */
#include "scenes/IntroStateSecondPart.h"

#include "scenes/Event.h"
#include "scenes/IntroEventSecondPart.h"
#include "scenes/IntroStateThirdPart.h"
#include "scenes/SceneState.h"

IntroStateSecondPart::IntroStateSecondPart() : IntroState(std::make_shared<IntroEventSecondPart>()) {}

IntroStateSecondPart::~IntroStateSecondPart() = default;

int IntroStateSecondPart::Update() {
  if (StepScene(*this) != SceneStep::kComplete) return 0;
  MakeStateCurrent(std::make_shared<IntroStateThirdPart>(), {.active = true, .appended = true});
  return 0;
}

int IntroStateSecondPart::Draw() { return DrawSceneState(*this); }
