/*
 * Appends the current state's name and the core's values to a runner's trace line, then each
 * part's own fields; a setter picks a new game over the opening.
 */
#include <cstdio>

#include "core/GameManager.h"
#include "core/Globals.h"
#include "core/RunnerHooks.h"
#include "core/State.h"

void AppendGameTrace(std::string& line) {
  line += " state=";
  // The current state must be set before a trace line is built.
  line += gCurrentState->ClassName();
  char fade[32];
  // %g prints 0.5 as 0.5 and 1 as 1, without trailing zeros.
  std::snprintf(fade, sizeof fade, "%g", static_cast<double>(gFade));
  line += " fade=";
  line += fade;
  line += " zoom=" + std::to_string(gZoomX);
  line += " rate=" + std::to_string(gRefreshRate);
  line += " effects=" + std::to_string(gEffects);
  line += " marker=" + std::to_string(gMarkerFile == 1 ? 1 : 0);
  AppendDialogTrace(line);
  AppendEffectsTrace(line);
  AppendSceneTrace(line);
  AppendStatusTrace(line);
  AppendStoryTrace(line);
}

void SetStartWithNewGame(bool enabled) { gStartWithNewGame = enabled; }
