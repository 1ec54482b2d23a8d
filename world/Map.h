// The current map: up to 256 rooms on a grid 16 rooms wide, each built from
// its room files the first time it is needed and kept with its state.
#pragma once

#include <array>
#include <memory>

#include "core/Object.h"
#include "world/Room.h"
#include "world/RoomFiles.h"

class Map : public Object {
 public:
  // Makes tileset 0 the current tileset.
  int Initialize();
  // Builds room `room` from its files unless it is built already, places
  // its characters and initializes it. A number outside 0 to 255 is ignored.
  int oreCreateTiles(int room, int lastcol, int lastrow, int xoff, int yoff);
  // oreCreateTiles over the room files' whole grid at offset (0, 0): the way
  // every part of the game builds a room.
  int LoadRoom(int room);
  // Places the characters of the room's object file (none when it is missing).
  int oreCreateObjects(int room, int lastcol, int lastrow, int xoff, int yoff);

  // The room in slot `room`, or nullptr (empty slot or no such slot).
  Room* RoomAt(int room) const;

  int _plane = 0;
  int _mapid = 0;
  int _maptype = 0;
  int _roomtilesx = 0;
  int _roomtilesy = 0;
  std::array<RoomPtr, kRoomCount> _rooms;
};

using MapPtr = std::shared_ptr<Map>;

// The current map's room at the current room number, or nullptr.
Room* CurrentRoom();
// The same, as a reference that keeps the room alive (a room's draw may
// replace the current map while it runs).
RoomPtr CurrentRoomPtr();
