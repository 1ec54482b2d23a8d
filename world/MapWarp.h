// The map warp: takes the player to a room of another map (or another room
// of the same map) behind the sine-wave distortion and a fade to white. A
// step of the warp runs once per frame from the current room's draw, paced
// by the distortion's time counter. Nothing in the game requests a warp; a
// caller sets gTargetMap and the target room number (gTargetRoom), then
// gWarpRequest to 1 (values of world/WorldValues.h).
#pragma once

#include "world/WorldValues.h"

// One frame of the warp; nothing while no warp is requested. Returns 0.
int UpdateMapWarp();
