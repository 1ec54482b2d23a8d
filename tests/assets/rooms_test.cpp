// Checks on the compiled room files of map 2: sizes, edges that lead to
// existing rooms, and the cells the story needs within reach of Brem.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <queue>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "support/ScratchFolder.h"

namespace fs = std::filesystem;

namespace {

// Each room file holds 11 rows of 15 cells; the tests treat rows 0-7 and columns 0-9 as the
// visible screen, and columns 10-14 and rows 8-10 as copies of the neighbours to the right and
// below.
constexpr int kColumns = 15;
constexpr int kRows = 11;

const fs::path kRoomDir = fs::path(VARNHOLT_SOURCE_DIR) / "rooms" / "Rooms" / "2";

// One decoded room, indexed [row][column] over all 11 x 15 cells, hidden ones included.
struct RoomData {
  std::array<std::array<int, kColumns>, kRows> tile{};
  std::array<std::array<int, kColumns>, kRows> code{};  // code in use
  std::array<std::array<int, kColumns>, kRows> npc{};   // character type, -1 none
};

// A file that cannot be opened gives an empty vector, which the size checks in LoadRoom then turn
// away.
std::vector<unsigned char> ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Little-endian 16-bit read: bytes 0x34, 0x12 give 0x1234; the caller keeps at + 1 inside the
// buffer.
int U16(const std::vector<unsigned char>& b, size_t at) { return b[at] | (b[at + 1] << 8); }

// Two upper-case hex digits, so room 194 is read from C2.Bin and C2O.Bin.
std::string Stem(int room) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%02X", room);
  return buf;
}

// Returns false when the tile file is absent or not 660 bytes (11 x 15 cells of 4 bytes). The
// object file is optional here: if it is missing or has another size, every cell keeps npc -1.
bool LoadRoom(int number, RoomData& room) {
  fs::path tiles = kRoomDir / (Stem(number) + ".Bin");
  if (!fs::exists(tiles)) return false;
  auto t = ReadBytes(tiles);
  auto o = ReadBytes(kRoomDir / (Stem(number) + "O.Bin"));
  if (t.size() != 660) return false;
  for (int r = 0; r < kRows; ++r) {
    for (int c = 0; c < kColumns; ++c) {
      // Each cell is two 16-bit words; row 1, column 2 starts at (15 + 2) * 4 = 68.
      size_t at = static_cast<size_t>((r * kColumns + c) * 4);
      room.tile[r][c] = U16(t, at);
      int stored = U16(t, at + 2);
      // 0xFFFE and 0xFFFF become 0 and every other value moves up by one, so a stored 0 reads as
      // code 1.
      room.code[r][c] = stored >= 0xFFFE ? 0 : stored + 1;
      room.npc[r][c] = -1;
      // A cell holds a character only when the object record's first word is 0; the second word is
      // decoded like the code, so even a type read as 0 still marks the cell as taken.
      if (o.size() == 660 && U16(o, at) == 0) {
        int st = U16(o, at + 2);
        room.npc[r][c] = st >= 0xFFFE ? 0 : st + 1;
      }
    }
  }
  return true;
}

// Tries every stem from 00 to FF and keeps only the rooms LoadRoom accepts; the map yields them in
// ascending number.
std::map<int, RoomData> AllRooms() {
  std::map<int, RoomData> rooms;
  for (int n = 0; n < 256; ++n) {
    RoomData room;
    if (LoadRoom(n, room)) rooms[n] = room;
  }
  return rooms;
}

// Brem fits in one cell; codes 0, 2 and 14 never block him.
bool Walkable(const RoomData& room, int r, int c) {
  int code = room.code[r][c];
  // A tile number above 255 blocks, as does any character in the cell.
  return room.tile[r][c] <= 255 && (code == 0 || code == 2 || code == 14) && room.npc[r][c] < 0;
}

// A cell on the map; the ordering lets it be kept in std::set.
struct Place {
  int room, row, col;
  bool operator<(const Place& o) const {
    return std::tie(room, row, col) < std::tie(o.room, o.row, o.col);
  }
};

// Every visible cell Brem can walk to from `start`, through open edges.
std::set<Place> Reachable(const std::map<int, RoomData>& rooms, Place start) {
  // Breadth-first search; the start is marked seen without a Walkable check, so callers test it
  // themselves.
  std::set<Place> seen{start};
  std::queue<Place> todo;
  todo.push(start);
  while (!todo.empty()) {
    Place p = todo.front();
    todo.pop();
    const RoomData& room = rooms.at(p.room);
    const int dr[] = {-1, 1, 0, 0}, dc[] = {0, 0, -1, 1};
    for (int d = 0; d < 4; ++d) {
      Place q{p.room, p.row + dr[d], p.col + dc[d]};
      // Stepping off the visible 10 x 8 area moves into the neighbour: rooms lie 16 to a map row,
      // so left and right are -1 and +1, up and down -16 and +16; leaving room 194 at column 9
      // enters room 195 at column 0.
      if (q.col < 0) q = {p.room - 1, p.row, 9};
      else if (q.col > 9) q = {p.room + 1, p.row, 0};
      else if (q.row < 0) q = {p.room - 16, 7, p.col};
      else if (q.row > 7) q = {p.room + 16, 0, p.col};
      if (q.room != p.room) {
        // Crossing an edge: the hidden cell beyond this room's edge must be
        // passable too (the hero's box reaches into it), and so the
        // neighbour must exist.
        if (q.col == 0 && q.room == p.room + 1 && !Walkable(room, p.row, 10)) continue;
        // Moving right needs hidden column 10 of the current row free, moving down needs hidden
        // row 8 of the current column free; leftward and upward crossings check only the cell
        // entered.
        if (q.row == 0 && q.room == p.room + 16 && !Walkable(room, 8, p.col)) continue;
        if (q.room == p.room - 1 || q.room == p.room + 1) {
          if (p.row > 6) continue;  // side exits only in rows 0-6
        }
        // Edges into rooms that were not loaded stay closed, which also keeps rooms.at below from
        // throwing.
        if (rooms.count(q.room) == 0) continue;
      }
      if (!Walkable(rooms.at(q.room), q.row, q.col) || seen.count(q) != 0) continue;
      seen.insert(q);
      todo.push(q);
    }
  }
  return seen;
}

// Scans rooms in ascending number, then rows, then columns, hidden cells included, so element 0 is
// the first match in that order.
std::vector<Place> FindNpcs(const std::map<int, RoomData>& rooms, int type) {
  std::vector<Place> found;
  for (const auto& [n, room] : rooms)
    for (int r = 0; r < kRows; ++r)
      for (int c = 0; c < kColumns; ++c)
        if (room.npc[r][c] == type) found.push_back({n, r, c});
  return found;
}

// Looks only at the four neighbours in the same room, not across edges and not at p itself;
// neighbours outside the grid are simply never in the set.
bool NextToReachable(const std::set<Place>& reach, Place p) {
  const int dr[] = {-1, 1, 0, 0}, dc[] = {0, 0, -1, 1};
  for (int d = 0; d < 4; ++d)
    if (reach.count({p.room, p.row + dr[d], p.col + dc[d]}) != 0) return true;
  return false;
}

}  // namespace

// Every entry in the folder, ERROR.bin included, must be 660 bytes.
TEST(Rooms, EveryRoomFileHoldsElevenRowsOfFifteenRecords) {
  ASSERT_TRUE(fs::exists(kRoomDir / "ERROR.bin"));
  EXPECT_EQ(fs::file_size(kRoomDir / "ERROR.bin"), 660u);
  int rooms = 0;
  for (const auto& entry : fs::directory_iterator(kRoomDir)) {
    EXPECT_EQ(entry.file_size(), 660u) << entry.path();
    ++rooms;
  }
  EXPECT_GE(rooms, 13);  // ERROR.bin and at least six rooms with both files
  // LoadRoom accepts a room without its object file, so its presence is checked here.
  for (const auto& [n, room] : AllRooms())
    EXPECT_TRUE(fs::exists(kRoomDir / (Stem(n) + "O.Bin"))) << "room " << n << " has no object file";
}

// Mirrors the crossing rules of Reachable: a left or top opening needs only the visible edge cell,
// a right or bottom one also the hidden cell beyond it, and side openings count only in rows 0-6.
TEST(Rooms, EveryOpenEdgeLeadsToARoomWithFiles) {
  auto rooms = AllRooms();
  ASSERT_TRUE(rooms.count(194));
  for (const auto& [n, room] : rooms) {
    for (int r = 0; r <= 6; ++r) {
      if (Walkable(room, r, 0)) {
        EXPECT_TRUE(rooms.count(n - 1)) << "room " << n << " left, row " << r;
      }
      if (Walkable(room, r, 9) && Walkable(room, r, 10)) {
        EXPECT_TRUE(rooms.count(n + 1)) << "room " << n << " right, row " << r;
      }
    }
    for (int c = 0; c <= 9; ++c) {
      if (Walkable(room, 0, c)) {
        EXPECT_TRUE(rooms.count(n - 16)) << "room " << n << " top, column " << c;
      }
      if (Walkable(room, 7, c) && Walkable(room, 8, c)) {
        EXPECT_TRUE(rooms.count(n + 16)) << "room " << n << " bottom, column " << c;
      }
    }
  }
}

TEST(Rooms, EveryWayIntoARoomLeadsToEveryWayOut) {
  for (const auto& [n, room] : AllRooms()) {
    // The visible cells on the room's open edges.
    std::vector<std::pair<int, int>> doors;
    for (int r = 0; r <= 6; ++r) {
      if (Walkable(room, r, 0)) doors.push_back({r, 0});
      if (Walkable(room, r, 9) && Walkable(room, r, 10)) doors.push_back({r, 9});
    }
    for (int c = 0; c <= 9; ++c) {
      if (Walkable(room, 0, c)) doors.push_back({0, c});
      if (Walkable(room, 7, c) && Walkable(room, 8, c)) doors.push_back({7, c});
    }
    if (doors.empty()) continue;
    // Flood fill within the visible 10 x 8 area from the first opening; every other opening must
    // be reached by it.
    std::set<std::pair<int, int>> seen{doors[0]};
    std::queue<std::pair<int, int>> todo;
    todo.push(doors[0]);
    while (!todo.empty()) {
      auto [r, c] = todo.front();
      todo.pop();
      const int dr[] = {-1, 1, 0, 0}, dc[] = {0, 0, -1, 1};
      for (int d = 0; d < 4; ++d) {
        int rr = r + dr[d], cc = c + dc[d];
        if (rr < 0 || rr > 7 || cc < 0 || cc > 9 || !Walkable(room, rr, cc)) continue;
        if (seen.insert({rr, cc}).second) todo.push({rr, cc});
      }
    }
    for (auto door : doors) {
      EXPECT_TRUE(seen.count(door)) << "room " << n << ": the opening at row " << door.first << ", column "
                                    << door.second << " is cut off from the others";
    }
  }
}

// Hidden column c of room n must equal column c - 10 of room n + 1 (column 12 against column 2),
// and hidden row r must equal row r - 8 of room n + 16, in tile and code; characters are not
// compared.
TEST(Rooms, HiddenCellsMatchTheNeighboursForSeamlessScrolls) {
  auto rooms = AllRooms();
  for (const auto& [n, room] : rooms) {
    if (rooms.count(n + 1)) {
      const RoomData& right = rooms.at(n + 1);
      for (int r = 0; r < 8; ++r)
        for (int c = 10; c < 15; ++c) {
          EXPECT_EQ(room.tile[r][c], right.tile[r][c - 10]) << n << " hidden column " << c << " row " << r;
          EXPECT_EQ(room.code[r][c], right.code[r][c - 10]) << n << " hidden column " << c << " row " << r;
        }
    }
    if (rooms.count(n + 16)) {
      const RoomData& below = rooms.at(n + 16);
      for (int r = 8; r < 11; ++r)
        for (int c = 0; c < 10; ++c) {
          EXPECT_EQ(room.tile[r][c], below.tile[r - 8][c]) << n << " hidden row " << r << " column " << c;
          EXPECT_EQ(room.code[r][c], below.code[r - 8][c]) << n << " hidden row " << r << " column " << c;
        }
    }
  }
}

TEST(Rooms, TheStoryCanBePlayedFromTheStartCell) {
  auto rooms = AllRooms();
  ASSERT_TRUE(rooms.count(194));
  // Brem starts at (64, 64): the cell of row 3, column 4 of room 194.
  ASSERT_TRUE(Walkable(rooms.at(194), 3, 4)) << "the start cell must be free floor";
  auto reach = Reachable(rooms, {194, 3, 4});

  // Exactly one character of type 4 and one of type 3 on the whole map.
  auto tolvra = FindNpcs(rooms, 4);
  auto departing = FindNpcs(rooms, 3);
  ASSERT_EQ(tolvra.size(), 1u);
  ASSERT_EQ(departing.size(), 1u);
  const int t = tolvra[0].room;
  EXPECT_EQ(departing[0].room, t) << "the departing fairy starts only the Tolvra of its own room";

  // The type 2 character must sit in room t + 1, in the hidden columns or rows, with no reachable
  // cell beside it.
  auto trigger = FindNpcs(rooms, 2);
  ASSERT_EQ(trigger.size(), 1u);
  EXPECT_EQ(trigger[0].room, t + 1) << "the trigger waits at the left edge of the room right of Tolvra's";
  EXPECT_FALSE(NextToReachable(reach, trigger[0])) << "nobody may talk to the trigger";
  EXPECT_TRUE(trigger[0].row >= 8 || trigger[0].col >= 10) << "the trigger is off screen";

  // Each counting fairy can be talked to.
  for (int type : {3, 6, 7}) {
    // Only the first match of each type is checked; it needs a reachable cell beside it in its own
    // room.
    auto fairies = FindNpcs(rooms, type);
    ASSERT_FALSE(fairies.empty()) << "fairy type " << type;
    EXPECT_TRUE(NextToReachable(reach, fairies[0])) << "fairy type " << type << " cannot be reached";
  }

  // Tolvra's room is entered from the right, where the trigger is.
  EXPECT_TRUE(reach.count({t, 3, 9}) || reach.count({t, 2, 9}) || reach.count({t, 4, 9}));

  // The book lands in row 4, column 8 of Tolvra's room; Brem must reach it.
  EXPECT_TRUE(Walkable(rooms.at(t), 4, 8));
  EXPECT_TRUE(reach.count({t, 4, 8})) << "the book's landing cell cannot be reached";
}

TEST(Rooms, CommittedFilesAreTheCompiledSource) {
  const fs::path roomc = fs::path(VARNHOLT_BIN_DIR) / "roomc";
  ASSERT_TRUE(fs::exists(roomc)) << roomc;
  const scratch::ScratchFolder scratch("varnholt-roomc");
  const fs::path out = scratch / "out";
  const std::string command = roomc.string() + " " + (fs::path(VARNHOLT_SOURCE_DIR) / "rooms" / "map2.txt").string() +
                              " " + out.string();
  // A non-zero status from the compiler fails the test before any comparison.
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  int compared = 0;
  for (const auto& entry : fs::directory_iterator(out)) {
    const fs::path committed = kRoomDir / entry.path().filename();
    // A committed file that is missing reads as empty and so shows as a mismatch.
    EXPECT_EQ(ReadBytes(entry.path()), ReadBytes(committed))
        << committed << " is out of date: run cmake --build build --target regen-assets";
    ++compared;
  }
  // Equal counts together with the per-file comparisons mean the committed folder holds no extra
  // files.
  EXPECT_EQ(compared, std::distance(fs::directory_iterator(kRoomDir), fs::directory_iterator()));
}
