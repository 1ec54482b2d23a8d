// The runner's trace field of the running scene: " scene=N", its frame
// counter, or nothing when the current state runs none.
#include <string>

#include "core/Globals.h"
#include "core/RunnerHooks.h"
#include "core/State.h"
#include "scenes/Event.h"

void AppendSceneTrace(std::string& line) {
  if (const Event* scene = gCurrentState->_event.get()) {
    line += " scene=" + std::to_string(scene->_frame);
  }
}
