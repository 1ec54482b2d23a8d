// The camera: the drawing origin it sets and its view box kept inside the
// current room (except in dungeon and scene rooms).
#include <gtest/gtest.h>

#include "platform/Graphics.h"
#include "world/Camera.h"
#include "world/WorldTestSupport.h"

namespace {

class CameraTest : public worldtest::WorldTest {};

// Room 194 is built with no rows, so every cell gets code 0. The origin is set to 5,5 first so
// that reading 0,0 shows Update moved it back. The middle box's x of 64 is (160 - 32) / 2.
TEST_F(CameraTest, KeepsTheOriginAtZeroAndTheViewBoxInTheRoom) {
  BuildRoom(194, {});
  gCurrentRoom = 194;
  Camera camera;
  platform::SetOrigin(5.0f, 5.0f);
  camera.Update();
  float ox, oy;
  platform::GetOrigin(ox, oy);
  EXPECT_EQ(ox, 0.0f);
  EXPECT_EQ(oy, 0.0f);
  EXPECT_EQ(camera._initialized, 1);
  EXPECT_EQ(camera._boundary._x, 0.0f);
  EXPECT_EQ(camera._boundary._w, 160);
  EXPECT_EQ(camera._boundary._h, 128);
  EXPECT_EQ(camera._midbound._x, 64.0f);
  EXPECT_EQ(camera._midbound._y, 48.0f);
  EXPECT_EQ(camera._midbound._w, 32);
}

// Each case gives a view position, a room width and the box position the clamp must give. For
// example, at x 10 in a 160-wide room the right edge is 10 + 160 = 170, so x goes back to 0. In a
// 100-wide room it goes to 100 - 160 = -60.
TEST_F(CameraTest, ViewBoxClampsIntoTheRoomBoundary) {
  Room& room = BuildRoom(194, {});
  gCurrentRoom = 194;
  struct Case {
    float viewx, viewy;
    int roomw;
    float x, y;
  };
  const Case cases[] = {
      {-10.0f, 0.0f, 160, 0.0f, 0.0f},   // left edge
      {10.0f, 0.0f, 160, 0.0f, 0.0f},    // right-edge test: 170 >= 160
      {0.0f, -7.0f, 160, 0.0f, 0.0f},    // top edge
      {0.0f, 30.0f, 160, 0.0f, 0.0f},    // bottom edge
      {-10.0f, 0.0f, 100, -60.0f, 0.0f}, // narrow room: the right edge wins
  };
  for (const Case& c : cases) {
    room._boundary._w = c.roomw;
    // A new camera on each pass, so that no case starts from the one before.
    Camera camera;
    camera.Initialize();
    camera.SetBoundary(c.viewx, c.viewy);
    camera.CheckBoundaries();
    EXPECT_EQ(camera._boundary._x, c.x) << c.viewx << "," << c.viewy << " in " << c.roomw;
    EXPECT_EQ(camera._boundary._y, c.y) << c.viewx << "," << c.viewy << " in " << c.roomw;
    EXPECT_EQ(camera._x, 0.0f);
  }
}

TEST_F(CameraTest, DungeonAndSceneRoomsAreNotClamped) {
  Room& room = BuildRoom(194, {});
  gCurrentRoom = 194;
  for (int which = 0; which < 2; ++which) {
    room._isdungeon = which == 0;
    room._isscene = which == 1;
    Camera camera;
    // In a plain room, -10 would be clamped to 0; here the box must keep it.
    camera._x = -10.0f;
    camera.Update();
    EXPECT_EQ(camera._boundary._x, -10.0f);
  }
}

}  // namespace
