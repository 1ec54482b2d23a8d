// One screen of a map: its tiles and the objects that stand in it.
#pragma once

#include <memory>

#include "core/CollisionBox.h"
#include "core/Object.h"
#include "world/Tile.h"

class Room : public Object {
 public:
  Room();

  // Appends a tile; a tile id above 255 adds nothing.
  int AddTiles(int tileid, int x, int y, int col);
  // Sets the boundary (160 x 128, or 240 x 176 for a dungeon) and marks the room built.
  int Initialize();
  // The current room's frame, run from the in-game state's draw: queues the
  // tiles; while no scroll runs, advances the tile animation and updates
  // each object before queuing it (during a scroll the objects are only
  // queued); then a step of the map warp and one of the room scroll.
  int Draw();
  // One frame of the room scroll; nothing unless a scroll runs.
  int Transition();

  int _initialized = 0;
  int _roomnumber = 0;
  int _isdungeon = 0;
  int _isscene = 0;
  ObjectListPtr _tiles;
  ObjectListPtr _objects;
  float _xoffset = 0.0f;
  float _yoffset = 0.0f;
  CollisionBox _boundary;

  // Flags of the room model that nothing sets or reads: every room is an
  // ordinary one (the room files carry no flags).
  int _floor = 0;
  int _updatecoord = 0;
  int _showtreeasmap = 0;
  int _issmallcave = 0;
  int _nomap = 0;
  int _sideview = 0;
  int _underwater = 0;
  int _darkworld = 0;
  int _istransitioning = 0;
};

using RoomPtr = std::shared_ptr<Room>;

// Advances the tile animation counter by one drawn frame (0.0 to below 4.0).
void AdvanceTileAnimation();
