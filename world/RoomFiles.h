// Names and record meanings of the room tile and object files.
//
// Every room of a map has a tile file and an object file in the folder
// "Rooms\<map>\" beside the executable; both hold 11 rows of 15 records of
// two unsigned 16-bit little-endian values, with no header.
#pragma once

#include <string>


constexpr int kRoomFileColumns = 15;
constexpr int kRoomFileRows = 11;
constexpr int kRoomCount = 256;  // room slots of a map
constexpr int kMapWidthInRooms = 16;  // the rooms above and below room n are n - 16 and n + 16

// True for a room number that has a slot in a map (0 to 255).
bool IsRoomNumber(int room);

// "Rooms\" + map + "\" + the last two upper-case hex digits of the room's
// eight-digit form + ".Bin" (map 2, room 194: "Rooms\2\C2.Bin").
std::string RoomTileFileName(int mapId, int room);
// The same name ending "O.Bin" (map 2, room 194: "Rooms\2\C2O.Bin").
std::string RoomObjectFileName(int mapId, int room);
// "Rooms\" + map + "\ERROR.bin": the tile file used when a room's is missing.
std::string RoomFallbackFileName(int mapId);

// The collision code a tile uses for a stored code: stored + 1, but 0 for
// the stored values 0xFFFE and 0xFFFF.
int CollisionCodeFromStored(unsigned stored);
// The character type an object record of kind 0 places: the same mapping.
int CharacterTypeFromStored(unsigned stored);

// Tile ids above this place no tile (the tileset has 256 frames).
constexpr int kLastTileId = 255;

