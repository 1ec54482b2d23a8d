// Game-wide values of the world that the core does not hold: the room
// scroll, the tile animation and the collision debug outlines. (The current
// map, room number and tileset are in core/Globals.h.)
#pragma once

#include <memory>

class Room;

extern int gTargetRoom;                  // the room a scroll goes to; 0 when none runs
extern std::shared_ptr<Room> gIncomingRoom;  // the room being scrolled in
extern int gScrollFlag;                  // 1 while a room scroll runs
extern int gFirstFrameFlag;              // 1 once the incoming room's start offset is set
extern int gStartDelay;                  // still frames before the rooms move
extern int gItemLock;                    // 1 while a scroll runs: no item use
extern float gTileAnimCounter;           // 0.0 to below 4.0, picks the animated tiles' frames
extern float gTileAnimStep;              // added to the counter once per drawn frame
extern int gCollisionDebugDraw;          // 1 outlines the tiles' collision boxes; never set

// Puts the values above back to their start-of-program values (for tests).
void ResetWorldValues();
