// Room files: names, record meanings, short and missing files, the ERROR.bin
// fallback and its fatal error, and rooms built only once.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/ResourceManager.h"
#include "objects/NPC.h"
#include "platform/DebugLog.h"
#include "platform/Fatal.h"
#include "world/RoomFiles.h"
#include "world/WorldTestSupport.h"

namespace {

using worldtest::FullGrid;
using worldtest::Record;
using worldtest::RecordBytes;

class RoomFilesTest : public worldtest::WorldTest {
 protected:
  // Builds the room through the map and returns the map's own Room, so later checks see what the
  // map holds.
  Room& Load(int room) {
    gCurrentMap->oreCreateTiles(room, 14, 10, 0, 0);
    Room* built = gCurrentMap->RoomAt(room);
    EXPECT_NE(built, nullptr);
    return *built;
  }
  // Tiles in the order the room added them, which the tests below expect to be file order.
  static std::vector<std::shared_ptr<Tile>> Tiles(Room& room) { return room._tiles->All<Tile>(); }
};

// The map number gives the folder in decimal, and the room number gives two uppercase hex digits:
// 194 is C2, 171 is AB, 5 is 05. The object file adds O before the extension.
TEST(RoomFileNames, FollowMapAndTwoHexDigits) {
  struct Case {
    int map, room;
    const char* tiles;
    const char* objects;
  };
  const Case cases[] = {
      {2, 194, "Rooms\\2\\C2.Bin", "Rooms\\2\\C2O.Bin"},
      {2, 5, "Rooms\\2\\05.Bin", "Rooms\\2\\05O.Bin"},
      {2, 0, "Rooms\\2\\00.Bin", "Rooms\\2\\00O.Bin"},
      {2, 255, "Rooms\\2\\FF.Bin", "Rooms\\2\\FFO.Bin"},
      {13, 171, "Rooms\\13\\AB.Bin", "Rooms\\13\\ABO.Bin"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RoomTileFileName(c.map, c.room), c.tiles);
    EXPECT_EQ(RoomObjectFileName(c.map, c.room), c.objects);
  }
  EXPECT_EQ(RoomFallbackFileName(2), "Rooms\\2\\ERROR.bin");
}

// A stored n is used as n + 1, except 0xFFFE and 0xFFFF, which both give 0. Collision codes and
// character types share this rule.
TEST(RoomFileRecords, StoredValuesCountFromOneAndTheTopTwoMeanNone) {
  const std::pair<unsigned, int> cases[] = {
      {0, 1}, {1, 2}, {13, 14}, {0xFFFD, 0xFFFE}, {0xFFFE, 0}, {0xFFFF, 0}};
  for (const auto& [stored, used] : cases) {
    EXPECT_EQ(CollisionCodeFromStored(stored), used) << stored;
    EXPECT_EQ(CharacterTypeFromStored(stored), used) << stored;
  }
}

// Records run row by row, 15 to a row, over 11 rows (165). Record 164 is row 10, column 14: x = 14
// * 16 = 224, y = 10 * 16 + 16 = 176. Record 3 is column 3, so x is 48. Two ids leave no tile, so
// 165 - 2 = 163 tiles remain.
TEST_F(RoomFilesTest, TileFileGivesIdsCodesAndPositionsInFileOrder) {
  // Every other cell holds id 40, with stored code 0xFFFF, so it is used as code 0.
  std::vector<Record> records = FullGrid(40, 0xFFFF);
  records[0] = {255, 0};        // row 0, column 0
  records[1] = {256, 3};        // id above 255: no tile
  records[2] = {0xFFFF, 3};     // stored as 0xFFFF: no tile
  records[3] = {7, 13};
  records[164] = {9, 0xFFFE};   // row 10, column 14
  WriteRoomFile("C2.Bin", RecordBytes(records));

  Room& room = Load(194);
  const auto tiles = Tiles(room);
  ASSERT_EQ(tiles.size(), 163u);
  EXPECT_EQ(tiles[0]->_tileid, 255);
  EXPECT_EQ(tiles[0]->_imageindex, 255);
  EXPECT_EQ(tiles[0]->_col, 1);
  EXPECT_EQ(tiles[0]->_x, 0.0f);
  EXPECT_EQ(tiles[0]->_y, 16.0f);
  EXPECT_EQ(tiles[1]->_tileid, 7);  // the two ids above 255 left no tile
  EXPECT_EQ(tiles[1]->_col, 14);
  EXPECT_EQ(tiles[1]->_x, 48.0f);
  // tiles[2] comes from records[4], one of the filler records.
  EXPECT_EQ(tiles[2]->_col, 0);  // stored 0xFFFF
  const Tile& last = *tiles.back();
  EXPECT_EQ(last._tileid, 9);
  EXPECT_EQ(last._col, 0);
  EXPECT_EQ(last._x, 224.0f);
  EXPECT_EQ(last._y, 176.0f);
  EXPECT_EQ(last._colbox._w, 15);
  EXPECT_EQ(last._colbox._h, 15);

  EXPECT_EQ(room._initialized, 1);
  EXPECT_EQ(room._roomnumber, 194);
  EXPECT_EQ(room._boundary._x, 0.0f);
  EXPECT_EQ(room._boundary._w, 160);
  EXPECT_EQ(room._boundary._h, 128);
}

// Nine bytes: 8 for two records and one byte of a third. Reading past the end gives zeros, so the
// third tile's id is 0x21, and its stored code 0 becomes 1. Every later cell holds id 0, which is
// still a tile, so all 165 are built.
TEST_F(RoomFilesTest, ShortFileReadsZeroPastItsEnd) {
  // Two whole records and the first byte of a third.
  std::string bytes = RecordBytes({{5, 2}, {6, 3}});
  bytes.push_back(static_cast<char>(0x21));
  WriteRoomFile("05.Bin", bytes);

  Room& room = Load(5);
  const auto tiles = Tiles(room);
  ASSERT_EQ(tiles.size(), 165u);
  // Stored 2 and 3 are used as codes 3 and 4.
  EXPECT_EQ(tiles[0]->_col, 3);
  EXPECT_EQ(tiles[1]->_col, 4);
  EXPECT_EQ(tiles[2]->_tileid, 0x21);  // the cut value keeps its low byte
  EXPECT_EQ(tiles[2]->_col, 1);
  for (size_t i = 3; i < tiles.size(); ++i) {
    EXPECT_EQ(tiles[i]->_tileid, 0);
    EXPECT_EQ(tiles[i]->_col, 1);
  }
}

// In an object file the first value is the kind, and only kind 0 places a character. Characters
// follow file order: record 2 (row 0, column 2) gives x 32, y 16. Record 16 (row 1, column 1,
// since 16 = 15 + 1) gives x 16, y 32.
TEST_F(RoomFilesTest, ObjectFilePlacesCharactersOfKindZeroInRowOrder) {
  WriteRoomFile("C2.Bin", RecordBytes(FullGrid(0, 0xFFFF)));
  std::vector<Record> objects = FullGrid(5, 3);  // kind 5 places nothing
  objects[16] = {0, 0};        // row 1, column 1: type 1
  objects[2] = {0, 0xFFFF};    // row 0, column 2: type 0
  WriteRoomFile("C2O.Bin", RecordBytes(objects));

  Room& room = Load(194);
  const auto npcs = room._objects->All<objNPC>();
  ASSERT_EQ(npcs.size(), 2u);
  EXPECT_EQ(npcs[0]->_x, 32.0f);
  EXPECT_EQ(npcs[0]->_y, 16.0f);
  EXPECT_EQ(npcs[1]->_x, 16.0f);
  EXPECT_EQ(npcs[1]->_y, 32.0f);
  EXPECT_EQ(npcs[0]->_initialized, 1);
}

// After the two kind-3 records, the missing bytes read as kind 0, so each of the other 165 - 2 =
// 163 cells gets a character.
TEST_F(RoomFilesTest, ShortObjectFilePlacesCharactersInTheRemainingCells) {
  WriteRoomFile("C2.Bin", RecordBytes(FullGrid(0, 0xFFFF)));
  WriteRoomFile("C2O.Bin", RecordBytes({{3, 0}, {3, 0}}));
  Room& room = Load(194);
  EXPECT_EQ(room._objects->Count(), 163);
}

TEST_F(RoomFilesTest, MissingObjectFileLeavesTheRoomEmpty) {
  WriteRoomFile("C2.Bin", RecordBytes(FullGrid(0, 0xFFFF)));
  Room& room = Load(194);
  EXPECT_EQ(room._objects->Count(), 0);
  EXPECT_EQ(room._tiles->Count(), 165);
}

// Room 195's tile file would be C3.Bin, which is not written, so its tiles come from ERROR.bin. Id
// 99 with stored 16 is used as code 17. Its objects still come from C3O.Bin, where only record 0
// is kind 0, hence one character.
TEST_F(RoomFilesTest, MissingTileFileFallsBackToErrorBinButKeepsItsOwnObjects) {
  std::vector<Record> fallback = FullGrid(99, 16);
  WriteRoomFile("ERROR.bin", RecordBytes(fallback));
  std::vector<Record> objects = FullGrid(1, 0);
  objects[0] = {0, 6};
  WriteRoomFile("C3O.Bin", RecordBytes(objects));

  std::vector<std::string> log;
  // The sink keeps a reference to the local log, so it is cleared again before the log goes out of
  // scope.
  platform::SetDebugLogSink([&log](std::string_view line) { log.emplace_back(line); });
  Room& room = Load(195);
  platform::SetDebugLogSink({});

  const auto tiles = Tiles(room);
  ASSERT_EQ(tiles.size(), 165u);
  EXPECT_EQ(tiles[0]->_tileid, 99);
  EXPECT_EQ(tiles[0]->_col, 17);
  EXPECT_EQ(room._objects->Count(), 1);
  // The designed messages, and the reason with the fallback taken (which
  // standard error gets too).
  ASSERT_GE(log.size(), 6u);
  EXPECT_EQ(log[0], "Loading Room: Rooms\\2\\C3.Bin");
  EXPECT_EQ(log[1], "Stream does not exist.");
  EXPECT_EQ(log[2],
            "Rooms\\2\\C3.Bin: cannot be opened (No such file or directory); room 195 is built from "
            "Rooms\\2\\ERROR.bin");
  EXPECT_EQ(log[3], "Beginning Room Dump");
  EXPECT_EQ(log[4], "Row: 0");
  EXPECT_EQ(log[5], "Col: 0");
}

TEST_F(RoomFilesTest, UnreadableTileFileFallsBackToErrorBinAndSaysWhy) {
  WriteRoomFile("ERROR.bin", RecordBytes(FullGrid(99, 16)));
  // A folder stands at the tile file's path: it exists but cannot be opened as a file.
  std::filesystem::create_directories(folder_ / "Rooms" / "2" / "C3.Bin");  // a folder in its place
  std::vector<std::string> log;
  platform::SetDebugLogSink([&log](std::string_view line) { log.emplace_back(line); });
  Room& room = Load(195);
  platform::SetDebugLogSink({});
  EXPECT_EQ(Tiles(room)[0]->_tileid, 99);
  ASSERT_GE(log.size(), 3u);
  EXPECT_EQ(log[2], "Rooms\\2\\C3.Bin: cannot be opened (Is a directory); room 195 is built from Rooms\\2\\ERROR.bin");
}

// The designed fatal error names ERROR.bin; the line before it names the
// file first asked for too.
TEST_F(RoomFilesTest, MissingTileFileAndErrorBinIsFatal) {
  // Nothing is written into Rooms/2, so neither C2.Bin nor ERROR.bin is there, and the build must
  // throw FatalError.
  std::vector<std::string> log;
  platform::SetDebugLogSink([&log](std::string_view line) { log.emplace_back(line); });
  try {
    gCurrentMap->oreCreateTiles(194, 14, 10, 0, 0);
    ADD_FAILURE() << "no fatal error";
  } catch (const platform::FatalError& error) {
    EXPECT_STREQ(error.what(), "Missing 'Rooms\\2\\ERROR.bin'. Cannot continue.");
  }
  platform::SetDebugLogSink({});
  // Exactly three lines: the fatal message itself is only the exception's text.
  EXPECT_EQ(log, (std::vector<std::string>{
                     "Loading Room: Rooms\\2\\C2.Bin", "Stream does not exist.",
                     "Rooms\\2\\C2.Bin: cannot be opened (No such file or directory), nor can Rooms\\2\\ERROR.bin, "
                     "used in its place (No such file or directory)"}));
}

// The second Load must return the same Room, with the added character, although C2.Bin is gone.
// Only the "Loading Room" line is logged, so the file is not opened again.
TEST_F(RoomFilesTest, BuiltRoomIsNeverReadAgain) {
  WriteRoomFile("C2.Bin", RecordBytes(FullGrid(1, 0)));
  Room& first = Load(194);
  first._objects->AddLast(std::make_shared<objNPC>());
  std::filesystem::remove(folder_ / "Rooms" / "2" / "C2.Bin");

  std::vector<std::string> log;
  platform::SetDebugLogSink([&log](std::string_view line) { log.emplace_back(line); });
  Room& again = Load(194);
  platform::SetDebugLogSink({});

  EXPECT_EQ(&again, &first);
  EXPECT_EQ(again._objects->Count(), 1);
  EXPECT_EQ(again._tiles->Count(), 165);
  EXPECT_EQ(log, std::vector<std::string>{"Loading Room: Rooms\\2\\C2.Bin"});
}

TEST_F(RoomFilesTest, RoomNumbersWithoutASlotAreIgnored) {
  // Numbers just below 0 and above 255: each one returns 0, logs one line and leaves no room.
  for (int room : {-16, -1, 256, 271}) {
    std::vector<std::string> log;
    platform::SetDebugLogSink([&log](std::string_view line) { log.emplace_back(line); });
    EXPECT_EQ(gCurrentMap->oreCreateTiles(room, 14, 10, 0, 0), 0);  // no fatal error either
    platform::SetDebugLogSink({});
    EXPECT_EQ(gCurrentMap->RoomAt(room), nullptr);
    EXPECT_EQ(log, std::vector<std::string>{"Loading Room ignored: no room " +
                                            std::to_string(room) + " on the map."});
  }
}

// Both tileset slots must hold images. Map Initialize must switch the current tileset from slot 2
// to slot 0; the check compares pointers.
TEST_F(RoomFilesTest, MapInitializeSelectsTilesetZero) {
  gResources = std::make_shared<ResourceManager>();
  gResources->_tiles[0] = platform::CreateImage(platform::PixelBuffer(16, 16), 0);
  gResources->_tiles[2] = platform::CreateImage(platform::PixelBuffer(16, 16), 0);
  gCurrentTileset = gResources->_tiles[2];
  gCurrentMap->Initialize();
  EXPECT_EQ(gCurrentTileset, gResources->_tiles[0]);
}

// A plain Room, with no map or file, must show a dungeon room's box of 240x176 against a plain
// room's 160x128.
TEST(RoomBoundary, DungeonRoomIsLarger) {
  Room room;
  room._isdungeon = 1;
  room.Initialize();
  EXPECT_EQ(room._boundary._w, 240);
  EXPECT_EQ(room._boundary._h, 176);
  EXPECT_EQ(room._initialized, 1);
}

}  // namespace
