// The room scroll: start delay, moving frames, room offsets, the heroes
// carried to the edge they enter by, and the end of the scroll.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/Links.h"
#include "objects/Brem.h"
#include "objects/NPC.h"
#include "objects/Pickup.h"
#include "platform/DebugLog.h"
#include "scenes/CreateNPC.h"
#include "support/StartUpValues.h"
#include "world/RoomTransition.h"
#include "world/WorldTestSupport.h"

namespace {

// Room 194 and its four neighbours are built: 195 (+1, right), 193 (-1, left), 210 (+16, down) and
// 178 (-16, up). The hero made at the start is added to the current state's objects.
class RoomScrollTest : public worldtest::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    for (int room : {178, 193, 194, 195, 210}) BuildRoom(room, {});
    gCurrentRoom = 194;
    hero_ = CreateHeroAtStart();
    gCurrentState->_objects->AddLast(hero_);
  }

  // One frame of the in-game state's room drawing.
  void DrawFrame() {
    // Cleared on each frame, so that Layer shows only this frame's records, for example 2 * 165 =
    // 330 tiles when both rooms are drawn.
    gImageManager->Clear();
    CurrentRoom()->Draw();
  }

  BremPtr hero_;
};

struct ScrollCase {
  int target;
  float startx, starty;
  int drawnFrames;     // from the frame of the request to the end frame
  float endx, endy;
  float xstep, ystep;  // the hero's step per moving frame
  float incomingx, incomingy;  // the incoming room's offset on the first moving frame's draw
};

// Each direction has 8 still frames, then moving frames, then the end frame that sets the hero at
// the entry edge. Going right from x 149, 40 steps of -3.6 leave x near 5, and the end frame puts
// it at 1. Going left from -4, the 3.8 steps stop once x reaches 144.
TEST_F(RoomScrollTest, EachDirectionEndsOnItsFrameWithTheHeroAtTheEntryEdge) {
  const ScrollCase cases[] = {
      {195, 149.0f, 64.0f, 49, 1.0f, 64.0f, -3.6f, 0.0f, 160.0f, 0.0f},
      {193, -4.0f, 64.0f, 49, 144.0f, 64.0f, 3.8f, 0.0f, -160.0f, 0.0f},
      {210, 64.0f, 131.0f, 41, 64.0f, 16.0f, 0.0f, -3.6f, 0.0f, 128.0f},
      {178, 64.0f, 10.0f, 41, 64.0f, 128.0f, 0.0f, 3.6f, 0.0f, -128.0f},
  };
  for (const ScrollCase& c : cases) {
    SCOPED_TRACE(c.target);
    // Scroll values go back to their start on each case, but the map and its rooms stay. Room
    // offsets are zeroed by hand.
    testsupport::ResetWorldValuesKeepingMap();
    gCurrentRoom = 194;
    for (int room : {178, 193, 194, 195, 210}) {
      gCurrentMap->_rooms[static_cast<size_t>(room)]->_xoffset = 0.0f;
      gCurrentMap->_rooms[static_cast<size_t>(room)]->_yoffset = 0.0f;
    }
    hero_->_x = c.startx;
    hero_->_y = c.starty;
    hero_->_active = 1;
    Room* leaving = CurrentRoom();

    // The request itself must stop the hero, lock items and raise the scroll flag at once.
    BeginRoomTransition(c.target);  // during the hero's update of frame 1
    EXPECT_EQ(hero_->_active, 0);
    EXPECT_EQ(gItemLock, 1);
    EXPECT_EQ(gScrollFlag, 1);
    float x = c.startx;
    float y = c.starty;
    for (int frame = 1; frame <= c.drawnFrames; ++frame) {
      DrawFrame();
      const int moving = frame - 8;  // 8 still frames, the request's included
      if (frame < c.drawnFrames) {
        ASSERT_EQ(gCurrentRoom, 194) << frame;
        ASSERT_EQ(gScrollFlag, 1) << frame;
        if (moving >= 1) {
          const bool down = c.ystep < 0.0f;
          // Going down, the first moving frame adds 3.6 and then takes it off again. The test
          // repeats the same two float steps so that exact equality holds.
          if (down && moving == 1 && y > 16.0f) y += 3.6f;  // down and back up on the first frame
          if ((c.xstep < 0.0f && x > 1.0f) || (c.xstep > 0.0f && x < 144.0f)) x += c.xstep;
          if ((c.ystep < 0.0f && y > 16.0f) || (c.ystep > 0.0f && y < 128.0f)) y += c.ystep;
        }
        ASSERT_EQ(hero_->_x, x) << frame;
        ASSERT_EQ(hero_->_y, y) << frame;
        // Layer 0 holds 165 tiles for each room. The incoming room sits 160 across or 128 up or
        // down from the current one at 0, and both keep the 16 top offset.
        if (moving == 1) {
          // Both rooms edge to edge: the current one at 0, the incoming one beside it.
          const auto tiles = Layer(0);
          ASSERT_EQ(tiles.size(), 330u);
          EXPECT_EQ(tiles[0]->x, 0.0f);
          EXPECT_EQ(tiles[0]->y, 16.0f);
          EXPECT_EQ(tiles[165]->x, c.incomingx);
          EXPECT_EQ(tiles[165]->y, 16.0f + c.incomingy);
        }
      }
    }
    EXPECT_EQ(gCurrentRoom, c.target);
    EXPECT_EQ(gScrollFlag, 0);
    EXPECT_EQ(hero_->_x, c.endx);
    EXPECT_EQ(hero_->_y, c.endy);
    EXPECT_EQ(hero_->_active, 1);
    EXPECT_EQ(gStartDelay, 8);
    EXPECT_EQ(gItemLock, 0);
    EXPECT_EQ(gTargetRoom, 0);
    EXPECT_EQ(gFirstFrameFlag, 0);
    EXPECT_EQ(gIncomingRoom, nullptr);
    EXPECT_EQ(leaving->_xoffset, 0.0f);
    EXPECT_EQ(leaving->_yoffset, 0.0f);
    EXPECT_EQ(CurrentRoom()->_xoffset, 0.0f);
    EXPECT_EQ(CurrentRoom()->_yoffset, 0.0f);
    // The end frame queues the new room at offset 0 after the old one.
    const auto tiles = Layer(0);
    ASSERT_EQ(tiles.size(), 330u);
    EXPECT_EQ(tiles[165]->x, 0.0f);
    EXPECT_EQ(tiles[165]->y, 16.0f);
  }
}

TEST_F(RoomScrollTest, DownwardFirstFrameMovesDownAndBackUpInSinglePrecision) {
  hero_->_y = 131.3f;
  BeginRoomTransition(210);
  for (int frame = 1; frame <= 9; ++frame) DrawFrame();
  // Volatile forces 131.3 + 3.6 to be rounded to float before 3.6 is taken off. The result need
  // not be 131.3 exactly.
  volatile float down = 131.3f + 3.6f;
  const float expected = down - 3.6f;
  EXPECT_EQ(hero_->_y, expected);
  // Frame 10 is the second moving frame: one plain step of -3.6.
  DrawFrame();
  EXPECT_EQ(hero_->_y, expected - 3.6f);
}

TEST_F(RoomScrollTest, HeroAlreadyAtTheEntryEdgeStays) {
  // A right scroll moves the hero left only while x is above 1, so at 0.5 none of the 12 moving
  // frames change it.
  hero_->_x = 0.5f;  // right scroll: short of nothing
  BeginRoomTransition(195);
  for (int frame = 1; frame <= 20; ++frame) DrawFrame();
  EXPECT_EQ(hero_->_x, 0.5f);
}

// Requests made at once, or in the middle of the scroll, must leave target 195. The scroll still
// ends on frame 49.
TEST_F(RoomScrollTest, SecondRequestDuringAScrollChangesNothing) {
  BeginRoomTransition(195);
  BeginRoomTransition(193);
  EXPECT_EQ(gTargetRoom, 195);
  for (int frame = 1; frame <= 20; ++frame) DrawFrame();
  BeginRoomTransition(210);
  EXPECT_EQ(gTargetRoom, 195);
  for (int frame = 21; frame <= 49; ++frame) DrawFrame();
  EXPECT_EQ(gCurrentRoom, 195);
}

TEST_F(RoomScrollTest, RequestForARoomOffTheGridIsIgnored) {
  for (int target : {-16, -1, 256, 271}) {
    std::vector<std::string> log;
    platform::SetDebugLogSink([&log](std::string_view line) { log.emplace_back(line); });
    BeginRoomTransition(target);
    platform::SetDebugLogSink({});
    EXPECT_EQ(gScrollFlag, 0) << target;
    EXPECT_EQ(hero_->_active, 1) << target;
    EXPECT_EQ(gTargetRoom, 0) << target;
    EXPECT_EQ(log, std::vector<std::string>{"Room transition ignored: no room " +
                                            std::to_string(target) + " on the map."});
    DrawFrame();
    EXPECT_EQ(gCurrentRoom, 194);
  }
}

TEST_F(RoomScrollTest, RequestForARoomThatIsNotANeighbourIsIgnored) {
  // Itself, two rooms away on either axis, a diagonal neighbour, room 0.
  for (int target : {194, 196, 192, 226, 162, 211, 0}) {
    std::vector<std::string> log;
    platform::SetDebugLogSink([&log](std::string_view line) { log.emplace_back(line); });
    BeginRoomTransition(target);
    platform::SetDebugLogSink({});
    EXPECT_EQ(gScrollFlag, 0) << target;
    EXPECT_EQ(gItemLock, 0) << target;
    EXPECT_EQ(hero_->_active, 1) << target;
    EXPECT_EQ(gTargetRoom, 0) << target;
    EXPECT_EQ(gIncomingRoom, nullptr) << target;
    if (target != 194) {
      EXPECT_EQ(gCurrentMap->RoomAt(target), nullptr) << target;  // not built either
    }
    EXPECT_EQ(log, std::vector<std::string>{"Room transition ignored: room " +
                                            std::to_string(target) +
                                            " is not a neighbour of room 194."});
    DrawFrame();
    EXPECT_EQ(gCurrentRoom, 194);
  }
  // A neighbour is still accepted afterwards.
  BeginRoomTransition(195);
  for (int frame = 1; frame <= 49; ++frame) DrawFrame();
  EXPECT_EQ(gCurrentRoom, 195);
}

TEST_F(RoomScrollTest, ScrollWhoseCurrentRoomChangedUnderItEndsInsteadOfRunningOn) {
  BeginRoomTransition(195);
  for (int frame = 1; frame <= 10; ++frame) DrawFrame();
  // After 10 frames (2 moving), the current room is changed. Its Transition must end the scroll on
  // target 195, with the hero active and items unlocked.
  gCurrentRoom = 210;  // 195 is no neighbour of it
  CurrentRoom()->Transition();
  EXPECT_EQ(gScrollFlag, 0);
  EXPECT_EQ(gCurrentRoom, 195);
  EXPECT_EQ(hero_->_active, 1);
  EXPECT_EQ(gItemLock, 0);
}

// After the scroll, the room left keeps only its character; both pickups are gone.
TEST_F(RoomScrollTest, RoomLeftLosesItsPickupsAndKeepsItsCharacters) {
  Room* leaving = CurrentRoom();
  auto npc = CreateNPC(1, 32, 48);
  leaving->_objects->AddLast(std::make_shared<Pickup>());
  leaving->_objects->AddLast(npc);
  leaving->_objects->AddLast(std::make_shared<Pickup>());
  BeginRoomTransition(195);
  for (int frame = 1; frame <= 49; ++frame) DrawFrame();
  ASSERT_EQ(leaving->_objects->Count(), 1);
  EXPECT_EQ(leaving->_objects->First<objNPC>(), npc);
}

// On the first moving frame, layer 1 must hold only the incoming room's character, moved 160
// across; the pickup is not drawn.
TEST_F(RoomScrollTest, IncomingRoomShowsItsCharactersNotItsPickups) {
  Room* incoming = gCurrentMap->RoomAt(195);
  auto npc = std::make_shared<objNPC>();  // a plain character: one sprite, no shadow
  npc->_x = 32.0f;
  npc->_y = 48.0f;
  npc->Initialize();
  incoming->_objects->AddLast(npc);
  incoming->_objects->AddLast(std::make_shared<Pickup>());
  BeginRoomTransition(195);
  for (int frame = 1; frame <= 8; ++frame) DrawFrame();
  DrawFrame();  // first moving frame
  const auto objects = Layer(1);
  ASSERT_EQ(objects.size(), 1u);
  EXPECT_EQ(objects[0]->x, 192.0f);  // 32 + 160
  EXPECT_EQ(objects[0]->y, 48.0f);
}

// 196 is 195's right neighbour. The request builds it at once from ERROR.bin (tile id 3), and the
// hero still ends at the left edge, x 1.
TEST_F(RoomScrollTest, TargetWithoutATileFileIsBuiltFromErrorBin) {
  WriteRoomFile("ERROR.bin", worldtest::RecordBytes(worldtest::FullGrid(3, 0xFFFF)));
  gCurrentRoom = 195;  // room 196 is not built and has no file
  BeginRoomTransition(196);
  ASSERT_NE(gIncomingRoom, nullptr);
  EXPECT_EQ(gIncomingRoom->_tiles->First<Tile>()->_tileid, 3);
  for (int frame = 1; frame <= 49; ++frame) DrawFrame();
  EXPECT_EQ(gCurrentRoom, 196);
  EXPECT_EQ(hero_->_x, 1.0f);
}

}  // namespace
