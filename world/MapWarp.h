// The map warp: a step of the warp sequence run once per frame by the
// current room's draw. Nothing in the game requests a warp.
#pragma once

extern int gWarpRequest;  // 1 asks for a warp
extern int gWarpState;    // 0 start, 1 leaving, 4 swap, 2 arriving, 3 finish
extern int gTargetMap;    // map number of the destination

// One frame of the warp; nothing while no warp is requested.
int UpdateMapWarp();
