/*
 * StepScene calls the scene's Initialize on every update, relying on the scene's once-only guard,
 * and calls its Update only until it completes.
 */
#include "scenes/SceneState.h"

#include "core/Globals.h"
#include "core/ImageManager.h"
#include "core/State.h"
#include "scenes/Event.h"

SceneStep StepScene(State& state) {
  if (state._canupdate == 0) return SceneStep::kIdle;
  Event& event = *state._event;
  event.Initialize();
  if (event._complete != 0) return SceneStep::kComplete;
  event.Update();
  return SceneStep::kStepped;
}

int DrawSceneState(State& state) {
  if (state._candraw == 0) return 0;
  if (gWarpFlag == 1) State::CaptureStep(false);
  gImageManager->DrawLayerImages(1);
  return 0;
}
