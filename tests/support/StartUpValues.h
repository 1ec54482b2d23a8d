// The game values as start-up leaves them, for tests that build parts of
// the game without running the whole start-up.
#pragma once

#include "core/GameMain.h"
#include "core/Globals.h"
#include "core/Links.h"
#include "world/WorldValues.h"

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

// The world's values back to their start (ResetWorldValues: no scroll, no
// warp, the tile animation at 0), but for the camera and the map with its
// rooms, which stay as the test built them.
inline void ResetWorldValuesKeepingMap() {
  const auto camera = gCamera;
  const auto map = gCurrentMap;
  ResetWorldValues();
  gCamera = camera;
  gCurrentMap = map;
}

// StartUpValues on construction: as a fixture's first base or member, it
// puts the values in place before the fixture's other members are built.
struct StartedUp {
  StartedUp() { StartUpValues(); }
};

}  // namespace testsupport
