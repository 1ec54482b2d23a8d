// The runner's trace fields of the screen effects.
#include <string>

#include "core/Globals.h"
#include "core/RunnerHooks.h"
#include "effects/EffectsValues.h"
#include "effects/SinScreen.h"

void AppendEffectsTrace(std::string& line) {
  line += " distort=" + std::to_string(gSinScreen->active == 1 ? 1 : 0);
  line += " warpflag=" + std::to_string(gWarpFlag);
}
