// The game values as start-up leaves them, for tests that build parts of
// the game without running the whole start-up.
#pragma once

#include "core/GameMain.h"
#include "core/Globals.h"

namespace testsupport {

// Every game value of every part back to its start (ResetGameValues, as
// start-up begins), then every singleton and manager that start-up creates
// (without reading the settings, opening the display or loading the
// resources). The parts of the game use these singletons without
// testing for them.
inline void StartUpValues() {
  ResetGameValues();
  CreateSingletons();
  CreateManagers();
}

// StartUpValues on construction: as a fixture's first base or member, it
// puts the values in place before the fixture's other members are built.
struct StartedUp {
  StartedUp() { StartUpValues(); }
};

}  // namespace testsupport
