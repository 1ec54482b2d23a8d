/*
 * Turns a room source text into a MapSource, resolves each room's '*' cells into concrete tiles,
 * and encodes rooms as byte files. ParseMapSource must run first, since ResolveRoom reads the
 * legend and the rooms it fills in. TileFileBytes takes a resolved Grid, while ObjectFileBytes
 * reads a Room's npc list directly. Both encoders write two 16-bit little-endian words per cell,
 * row by row, so 11 x 15 cells give 660 bytes.
 */
#include "RoomSource.h"

#include <cstdio>
#include <sstream>

namespace roomc {
namespace {

// Returns "" for a blank or whitespace-only line; otherwise the text from the first to the last
// character that is not a space, tab or CR.
std::string Trim(const std::string& s) {
  size_t b = s.find_first_not_of(" \t\r");
  if (b == std::string::npos) return "";
  size_t e = s.find_last_not_of(" \t\r");
  return s.substr(b, e - b + 1);
}

std::string StripComment(const std::string& s) {
  // A '#' starts a comment only in directive lines; grid lines are read raw.
  size_t pos = s.find(" #");
  return pos == std::string::npos ? s : s.substr(0, pos);
}

// Low byte first: 0x1234 becomes 0x34, 0x12.
void PutU16(std::vector<unsigned char>& out, unsigned value) {
  out.push_back(static_cast<unsigned char>(value & 0xFF));
  out.push_back(static_cast<unsigned char>((value >> 8) & 0xFF));
}

unsigned StoredCode(int code) {
  // The game uses stored + 1; code 0 is stored as 0xFFFF.
  return code == 0 ? 0xFFFFu : static_cast<unsigned>(code - 1);
}

}  // namespace

// While a room is open, current points at its Room (inside out.rooms or at out.fallback) and
// gridRow counts the grid lines read so far.
bool ParseMapSource(const std::string& text, MapSource& out, std::string& error) {
  std::istringstream in(text);
  std::string raw;
  int lineNo = 0;
  Room* current = nullptr;
  int gridRow = 0;
  auto fail = [&](const std::string& message) {
    error = "line " + std::to_string(lineNo) + ": " + message;
    return false;
  };
  while (std::getline(in, raw)) {
    ++lineNo;
    // Removes the CR of CRLF files, so grid lines measure exactly 15 characters.
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    // The 11 lines right after a room or error header are taken raw, before any trimming or
    // comment handling, so spaces and '#' inside a grid are kept. For the same reason, npc lines
    // are only recognised after the whole grid.
    if (current != nullptr && gridRow < kRows) {
      if (static_cast<int>(raw.size()) != kColumns) {
        return fail("a room grid line must have exactly 15 characters");
      }
      current->grid[gridRow++] = raw;
      continue;
    }
    std::string line = Trim(StripComment(raw));
    // StripComment only cuts at " #", so a '#' in the first column is caught here.
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    std::string word;
    words >> word;
    if (word == "map") {
      if (!(words >> out.mapId)) return fail("map needs a number");
    } else if (word == "tile") {
      std::string ch;
      TileKind kind;
      if (!(words >> ch >> kind.tileId >> kind.code) || ch.size() != 1) {
        return fail("tile needs a character, a tile id and a code");
      }
      if (ch[0] == '*') return fail("'*' is reserved for filled cells");
      out.legend[ch[0]] = kind;
    } else if (word == "room" || word == "error") {
      if (current != nullptr) return fail("missing 'end' before a new room");
      Room room;
      if (word == "room") {
        if (!(words >> room.number) || room.number < 0 || room.number > 255) {
          return fail("room needs a number from 0 to 255");
        }
        if (out.rooms.count(room.number) != 0) return fail("room defined twice");
        // A pointer to a std::map element stays valid when later rooms are inserted.
        current = &(out.rooms[room.number] = room);
      } else {
        if (out.hasFallback) return fail("error room defined twice");
        out.hasFallback = true;
        out.fallback = room;
        current = &out.fallback;
      }
      // The next kRows lines are now read as this room's grid.
      gridRow = 0;
    } else if (word == "npc") {
      if (current == nullptr) return fail("npc outside a room");
      Npc npc;
      if (!(words >> npc.type >> npc.row >> npc.column) || npc.row < 0 || npc.row >= kRows ||
          npc.column < 0 || npc.column >= kColumns || npc.type < 0) {
        return fail("npc needs a type, a row 0-10 and a column 0-14");
      }
      current->npcs.push_back(npc);
    } else if (word == "end") {
      if (current == nullptr) return fail("'end' outside a room");
      current = nullptr;
    } else {
      return fail("unknown directive '" + word + "'");
    }
  }
  if (current != nullptr) {
    // The input ended inside a room, so the message names the line after the last one.
    lineNo++;
    return fail(gridRow < kRows ? "room grid ends early" : "missing 'end'");
  }
  return true;
}

bool ResolveRoom(const MapSource& map, const Room& room, Grid& out, std::string& error) {
  // A generic lambda cannot name itself, so it receives itself as self to recurse. Each '*' hop
  // raises depth, and a chain stops with an error after five hops.
  auto lookup = [&](const Room& r, int row, int col, Cell& cell, int depth, auto& self) -> bool {
    char ch = r.grid[row][col];
    if (ch != '*') {
      auto it = map.legend.find(ch);
      if (it == map.legend.end()) {
        error = "room " + std::to_string(r.number) + ": no legend entry for '" + std::string(1, ch) + "'";
        return false;
      }
      cell = {it->second.tileId, it->second.code};
      return true;
    }
    if (depth > 4) {
      error = "room " + std::to_string(r.number) + ": '*' cells refer to each other";
      return false;
    }
    // Columns 10-14 and rows 8-10 are off screen. A '*' is only allowed there.
    bool hiddenColumn = col >= kVisibleColumns;
    bool hiddenRow = row >= kVisibleRows;
    if (!hiddenColumn && !hiddenRow) {
      error = "room " + std::to_string(r.number) + ": '*' in a visible cell";
      return false;
    }
    auto neighbour = [&](int delta) -> const Room* {
      // The fallback room has number -1 and so has no neighbours. It always repeats its own edge.
      if (r.number < 0) return nullptr;
      auto it = map.rooms.find(r.number + delta);
      return it == map.rooms.end() ? nullptr : &it->second;
    };
    if (hiddenColumn && !hiddenRow) {
      // Example: room 194, row 3, column 12 reads room 195, row 3, column 2. Without room 195 it
      // reads room 194, row 3, column 9.
      if (const Room* right = neighbour(1)) return self(*right, row, col - kVisibleColumns, cell, depth + 1, self);
      return self(r, row, kVisibleColumns - 1, cell, depth + 1, self);
    }
    if (hiddenRow && !hiddenColumn) {
      // Rooms are 16 to a row of the map: room 194, row 9, column 4 reads room 210, row 1, column
      // 4.
      if (const Room* below = neighbour(16)) return self(*below, row - kVisibleRows, col, cell, depth + 1, self);
      return self(r, kVisibleRows - 1, col, cell, depth + 1, self);
    }
    if (const Room* corner = neighbour(17)) {
      return self(*corner, row - kVisibleRows, col - kVisibleColumns, cell, depth + 1, self);
    }
    return self(r, kVisibleRows - 1, kVisibleColumns - 1, cell, depth + 1, self);
  };
  for (int row = 0; row < kRows; ++row) {
    for (int col = 0; col < kColumns; ++col) {
      // Stops at the first unresolvable cell, leaving out partly filled.
      if (!lookup(room, row, col, out[row][col], 0, lookup)) return false;
    }
  }
  return true;
}

// Each cell is its tile id, then its stored code: tile 40 with code 0 gives 28 00 FF FF.
std::vector<unsigned char> TileFileBytes(const Grid& grid) {
  std::vector<unsigned char> out;
  out.reserve(kRows * kColumns * 4);
  for (const auto& row : grid) {
    for (const Cell& cell : row) {
      PutU16(out, static_cast<unsigned>(cell.tileId));
      PutU16(out, StoredCode(cell.code));
    }
  }
  return out;
}

std::vector<unsigned char> ObjectFileBytes(const Room& room) {
  // Kind 0 places a character of type stored + 1; empty cells use kind
  // 0xFFFF, which places nothing.
  std::array<std::array<int, kColumns>, kRows> types{};
  for (auto& row : types) row.fill(-1);
  // Two npcs on the same cell leave only the later one.
  for (const Npc& npc : room.npcs) types[npc.row][npc.column] = npc.type;
  std::vector<unsigned char> out;
  out.reserve(kRows * kColumns * 4);
  for (const auto& row : types) {
    for (int type : row) {
      if (type < 0) {
        PutU16(out, 0xFFFF);
        PutU16(out, 0xFFFF);
      } else {
        PutU16(out, 0);
        // An npc of type 7 gives 00 00 06 00.
        PutU16(out, type == 0 ? 0xFFFFu : static_cast<unsigned>(type - 1));
      }
    }
  }
  return out;
}

// Room numbers are masked to one byte: 194 gives "C2", 5 gives "05".
std::string RoomFileStem(int roomNumber) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%02X", static_cast<unsigned>(roomNumber) & 0xFF);
  return buf;
}

}  // namespace roomc
