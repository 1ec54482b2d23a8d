// The runner's trace field of the running scene: " scene=N", its frame
// counter, or nothing when the current state runs no scene.
#include <string>

#include "core/Globals.h"
#include "core/RunnerHooks.h"
#include "core/State.h"
#include "scenes/BeginGameState.h"
#include "scenes/Event.h"
#include "scenes/IntroEventGameStart.h"
#include "scenes/IntroStateSecondPart.h"
#include "scenes/IntroStateThirdPart.h"
#include "scenes/TolvraDropBookState.h"

namespace {

// The scene the state runs: the scene-running states' own, else the
// state's scene (the in-game state's).
const Event* RunningScene(const State& state) {
  if (auto* s = dynamic_cast<const IntroStateSecondPart*>(&state)) return s->_event.get();
  if (auto* s = dynamic_cast<const IntroStateThirdPart*>(&state)) return s->_event.get();
  if (auto* s = dynamic_cast<const IntroState*>(&state)) return s->_event.get();
  if (auto* s = dynamic_cast<const TolvraDropBookState*>(&state)) return s->_event.get();
  if (auto* s = dynamic_cast<const BeginGameState*>(&state)) return s->_event.get();
  return state._event.get();
}

}  // namespace

void AppendSceneTrace(std::string& line) {
  if (!gCurrentState) return;
  if (const Event* scene = RunningScene(*gCurrentState)) line += " scene=" + std::to_string(scene->_frame);
}
