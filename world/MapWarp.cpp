#include "world/MapWarp.h"

int gWarpRequest = 0;
int gWarpState = 0;
int gTargetMap = 0;

int UpdateMapWarp() {
  // The warp's states join with the sine-wave distortion they are paced by;
  // until then a request (which nothing in the game makes) is left pending.
  return 0;
}
