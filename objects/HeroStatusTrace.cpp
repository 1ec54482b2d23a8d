// The status fields of the runner's trace.
#include <cstdio>
#include <memory>

#include "core/GameState.h"
#include "core/Globals.h"
#include "core/RunnerHooks.h"
#include "objects/HeroStatus.h"
#include "objects/Pickup.h"
#include "world/Map.h"
#include "world/Room.h"

// Appends hearts as current/max, the real currency, the shown counter padded to three digits and
// the current room's Pickup count; nothing is appended unless the current state is a GameState.
void AppendStatusTrace(std::string& line) {
  const auto game = std::dynamic_pointer_cast<GameState>(gCurrentState);
  if (!game) return;
  const HeroStatusManager& status = *game->_herostatus;
  char hearts[64];
  std::snprintf(hearts, sizeof hearts, "%g/%d", static_cast<double>(status._hearts),
                status._maxhearts);
  char counter[16];
  std::snprintf(counter, sizeof counter, "%03d", static_cast<int>(status._drawnglimms));
  line += " hearts=";
  line += hearts;
  line += " glimms=" + std::to_string(status._glimms);
  line += " counter=";
  line += counter;
  const Room* room = CurrentRoom();
  // Reports 0 pickups when there is no current room.
  line += " pickups=" + std::to_string(room ? room->_objects->All<Pickup>().size() : 0);
}
