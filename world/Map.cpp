/*
 * Builds rooms of the current map lazily from room files, keeping each in its numbered slot. The
 * tile file is read cell by cell, row by row, as two 16-bit values per cell. The object file's
 * characters are then placed, and the room is initialized. A built room is kept, and later
 * requests for it return at once. A missing tile file falls back to the map's fallback file, and
 * RuntimeError is raised when that cannot be opened either.
 */
#include "world/Map.h"

#include <string>

#include "core/Globals.h"
#include "core/Links.h"
#include "core/ResourceManager.h"
#include "platform/DebugLog.h"
#include "platform/Fatal.h"
#include "platform/Stream.h"
#include "scenes/CreateNPC.h"
#include "world/WorldValues.h"

int Map::Initialize() {
  gCurrentTileset = gResources->_tiles[0];
  return 0;
}

Room* Map::RoomAt(int room) const {
  if (!IsRoomNumber(room)) return nullptr;
  return _rooms[static_cast<size_t>(room)].get();
}

Room* CurrentRoom() { return gCurrentMap->RoomAt(gCurrentRoom); }

RoomPtr CurrentRoomPtr() {
  if (!IsRoomNumber(gCurrentRoom)) return nullptr;
  // Returns a copy of the slot's shared pointer, so the room outlives a map replaced during its
  // draw.
  return gCurrentMap->_rooms[static_cast<size_t>(gCurrentRoom)];
}

int Map::oreCreateTiles(int room, int lastcol, int lastrow, int xoff, int yoff) {
  if (!IsRoomNumber(room)) {
    // A number off the grid has no slot: the request is ignored.
    platform::DebugLog("Loading Room ignored: no room " + std::to_string(room) + " on the map.");
    return 0;
  }
  const std::string name = RoomTileFileName(_mapid, room);
  platform::DebugLog("Loading Room: " + name);
  RoomPtr& slot = _rooms[static_cast<size_t>(room)];
  // A slot holding a room that is not yet initialized is rebuilt with a fresh Room below.
  if (slot && slot->_initialized == 1) return 0;

  std::string why;
  platform::StreamPtr file = platform::OpenStream(name, platform::StreamMode::kRead, &why);
  // The new Room takes the slot before the tiles are read, so RoomAt finds it while
  // oreCreateObjects runs.
  slot = std::make_shared<Room>();
  slot->_roomnumber = room;
  if (!file) {
    const std::string fallback = RoomFallbackFileName(_mapid);
    std::string fallbackWhy;
    file = platform::OpenStream(fallback, platform::StreamMode::kRead, &fallbackWhy);
    platform::DebugLog("Stream does not exist.");
    if (!file) {
      platform::LogLoadFailure(name + ": cannot be opened (" + why + "), nor can " + fallback + ", used in its place (" +
                               fallbackWhy + ")");
      platform::RuntimeError("Missing '" + fallback + "'. Cannot continue.");
    }
    platform::LogLoadFailure(name + ": cannot be opened (" + why + "); room " + std::to_string(room) +
                             " is built from " + fallback);
  }

  platform::DebugLog("Beginning Room Dump");
  // Both bounds are inclusive, so lastcol and lastrow are last indices; LoadRoom passes the counts
  // minus 1.
  for (int r = 0; r <= lastrow; ++r) {
    platform::DebugLog("Row: " + std::to_string(r));
    for (int c = 0; c <= lastcol; ++c) {
      platform::DebugLog("Col: " + std::to_string(c));
      const int tileid = file->ReadUShort();
      const unsigned stored = file->ReadUShort();
      // Cells are 16 pixels, and each tile sits one 16-pixel row lower than its grid row: cell
      // c=2, r=0 at offset (0, 0) lands at (32, 16).
      slot->AddTiles(tileid, c * 16 + xoff, r * 16 + yoff + 16, CollisionCodeFromStored(stored));
    }
  }
  // The objects come after the tiles and before Initialize, on the same grid and offsets.
  oreCreateObjects(room, lastcol, lastrow, xoff, yoff);
  slot->Initialize();
  file->Close();
  return 0;
}

int Map::LoadRoom(int room) {
  return oreCreateTiles(room, kRoomFileColumns - 1, kRoomFileRows - 1, 0, 0);
}

int Map::oreCreateObjects(int room, int lastcol, int lastrow, int xoff, int yoff) {
  Room* target = RoomAt(room);
  if (target == nullptr) return 0;
  const std::string name = RoomObjectFileName(_mapid, room);
  platform::DebugLog("Loading Room: " + name);
  platform::OpenFailure failure;
  platform::StreamPtr file = platform::OpenStream(name, platform::StreamMode::kRead, failure);
  if (!file) {
    // A room without an object file is a room without characters; one that
    // stands there and cannot be read loses them too, and says so.
    if (!failure.missing) {
      platform::LogLoadFailure(name + ": cannot be opened (" + failure.why + "); room " + std::to_string(room) +
                               " is built without its characters");
    }
    return 0;
  }

  platform::DebugLog("Beginning Room Object Dump");
  for (int r = 0; r <= lastrow; ++r) {
    platform::DebugLog("Row: " + std::to_string(r));
    for (int c = 0; c <= lastcol; ++c) {
      platform::DebugLog("Col: " + std::to_string(c));
      // Both values are read for every cell, even skipped ones, so the stream stays in step with
      // the grid.
      const unsigned kind = file->ReadUShort();
      const unsigned stored = file->ReadUShort();
      // Only cells of kind 0 create a character; all other kinds are passed over.
      if (kind != 0) continue;
      target->_objects->AddLast(
          CreateNPC(CharacterTypeFromStored(stored), c * 16 + xoff, r * 16 + yoff + 16));
    }
  }
  file->Close();
  return 0;
}

// --- called by the core (core/Links.h) ---

void CreateMap() { gCurrentMap = std::make_shared<Map>(); }

void InitializeStartMap() {
  gCurrentMap->_mapid = 2;
  gCurrentMap->Initialize();
}

void LoadStartRoom(int room) {
  gCurrentMap->LoadRoom(room);
}

void DrawCurrentRoom() {
  // Holding the RoomPtr for the whole draw keeps the room alive even if the draw replaces the
  // current map.
  if (RoomPtr room = CurrentRoomPtr()) room->Draw();
}
