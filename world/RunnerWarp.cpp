// The runner's way into the map warp, which nothing in the game requests.
#include "core/RunnerHooks.h"
#include "world/MapWarp.h"
#include "world/WorldValues.h"

void RequestMapWarp(int map, int room) {
  gTargetMap = map;
  gTargetRoom = room;
  gWarpRequest = 1;
}
