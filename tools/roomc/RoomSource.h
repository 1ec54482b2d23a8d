// The readable text form of a map's rooms and its compilation into room files.
//
// A source file holds a legend and one 15 x 11 character grid per room:
//
//   map 2
//   tile .  40  0     # char, tile id, collision code (the code in use)
//   tile #  17  1
//   room 194
//   ...............   (11 lines of 15 characters)
//   npc 7 5 7         # character type, row, column
//   end
//   error             # the fallback room "ERROR.bin", grid as for a room
//   ...
//   end
//
// A '*' in the off-screen cells (columns 10-14 or rows 8-10) is filled from
// the neighbouring room so that a scroll shows the same tiles on both sides:
// columns 10-14 of rows 0-7 copy columns 0-4 of the room on the right, rows
// 8-10 of columns 0-9 copy rows 0-2 of the room below, the corner copies the
// room below-right. Without such a neighbour a '*' repeats the room's own
// last visible column or row, so a closed edge stays closed.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

namespace roomc {

constexpr int kColumns = 15;
constexpr int kRows = 11;
constexpr int kVisibleColumns = 10;
constexpr int kVisibleRows = 8;

struct TileKind {
  int tileId = 0;
  int code = 0;  // the collision code in use (stored in the file as code - 1)
};

struct Npc {
  int type = 0;
  int row = 0;
  int column = 0;
};

struct Room {
  int number = -1;  // -1 for the fallback room
  std::array<std::string, kRows> grid;
  std::vector<Npc> npcs;
};

struct MapSource {
  int mapId = 0;
  std::map<char, TileKind> legend;
  std::map<int, Room> rooms;  // by room number
  Room fallback;
  bool hasFallback = false;
};

struct Cell {
  int tileId = 0;
  int code = 0;
};
using Grid = std::array<std::array<Cell, kColumns>, kRows>;

// Parses the text; on error returns false with a message naming the line.
bool ParseMapSource(const std::string& text, MapSource& out, std::string& error);

// The grid of a room with every '*' resolved. False with a message when a
// character has no legend entry.
bool ResolveRoom(const MapSource& map, const Room& room, Grid& out, std::string& error);

// The 660 bytes of a tile file and of an object file.
std::vector<unsigned char> TileFileBytes(const Grid& grid);
std::vector<unsigned char> ObjectFileBytes(const Room& room);

// "C2" for room 194: two upper-case hexadecimal digits.
std::string RoomFileStem(int roomNumber);

}  // namespace roomc
