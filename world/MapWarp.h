// The map warp: takes the player to a room of another map (or another room
// of the same map) behind the sine-wave distortion and a fade to white. A
// step of the warp runs once per frame from the current room's draw, paced
// by the distortion's time counter. Nothing in the game requests a warp; a
// caller sets gTargetMap and the target room number (gTargetRoom), then
// gWarpRequest to 1.
#pragma once

extern int gWarpRequest;  // 1 asks for a warp; cleared when it ends or is refused
extern int gWarpState;    // 0 start, 1 leaving, 4 swap, 2 arriving, 3 finish
extern int gTargetMap;    // map number of the destination

// One frame of the warp; nothing while no warp is requested. Returns 0.
int UpdateMapWarp();
