// The fields of play in the runner's trace: room, hero position, state,
// facing and the room scroll.
#include <cstdio>

#include "core/Globals.h"
#include "core/RunnerHooks.h"
#include "core/State.h"
#include "objects/Brem.h"
#include "world/WorldValues.h"

void AppendPlayTrace(std::string& line) {
  const BremPtr hero = gCurrentState->_objects->First<actBrem>();
  if (!hero) {
    line += " hero=none";
    return;
  }
  char position[64];
  std::snprintf(position, sizeof position, "%.9g,%.9g", static_cast<double>(hero->_x),
                static_cast<double>(hero->_y));
  line += " room=" + std::to_string(gCurrentRoom);
  line += " hero=";
  line += position;
  line += " herostate=" + std::to_string(hero->_state);
  line += " herodir=" + std::to_string(hero->_dir);
  line += " scroll=" + std::to_string(gScrollFlag);
}
