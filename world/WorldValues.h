// Game-wide values of the world that the core does not hold: the camera,
// the current map, the room scroll, the map warp, the tile animation and the
// collision debug outlines. (The current room number and tileset, which the
// game start sets, are in core/Globals.h.)
#pragma once

#include <memory>

class Camera;
class Map;
class Room;

// The values, each with its start-of-program value; ResetWorldValues
// (core/Links.h) puts them back by assigning a fresh WorldValues.
struct WorldValues {
  // Start-up creates both (CreateCamera, CreateMap); the opening's start
  // replaces the map by a new, empty one.
  std::shared_ptr<Camera> camera;
  std::shared_ptr<Map> currentMap;
  // The room a room scroll or a map warp goes to; the scroll sets it to 0
  // when it ends.
  int targetRoom = 0;
  std::shared_ptr<Room> incomingRoom;  // the room being scrolled in
  int scrollFlag = 0;                  // 1 while a room scroll runs
  int firstFrameFlag = 0;              // 1 once the incoming room's start offset is set
  int startDelay = 0;                  // still frames before the rooms move
  int itemLock = 0;                    // 1 while a scroll runs: no item use
  float tileAnimCounter = 0.0f;        // 0.0 to below 4.0, picks the animated tiles' frames
  float tileAnimStep = 0.05f;          // added to the counter once per drawn frame
  int collisionDebugDraw = 0;          // 1 outlines the tiles' collision boxes; never set
  // The map warp (world/MapWarp.h).
  int warpRequest = 0;  // 1 asks for a warp; cleared when it ends or is refused
  int warpState = 0;    // 0 start, 1 leaving, 4 swap, 2 arriving, 3 finish
  int targetMap = 0;    // map number of the destination
};

extern WorldValues gWorldValues;

// The names the game reads and writes the values by.
inline std::shared_ptr<Camera>& gCamera = gWorldValues.camera;
inline std::shared_ptr<Map>& gCurrentMap = gWorldValues.currentMap;
inline int& gTargetRoom = gWorldValues.targetRoom;
inline std::shared_ptr<Room>& gIncomingRoom = gWorldValues.incomingRoom;
inline int& gScrollFlag = gWorldValues.scrollFlag;
inline int& gFirstFrameFlag = gWorldValues.firstFrameFlag;
inline int& gStartDelay = gWorldValues.startDelay;
inline int& gItemLock = gWorldValues.itemLock;
inline float& gTileAnimCounter = gWorldValues.tileAnimCounter;
inline float& gTileAnimStep = gWorldValues.tileAnimStep;
inline int& gCollisionDebugDraw = gWorldValues.collisionDebugDraw;
inline int& gWarpRequest = gWorldValues.warpRequest;
inline int& gWarpState = gWorldValues.warpState;
inline int& gTargetMap = gWorldValues.targetMap;
