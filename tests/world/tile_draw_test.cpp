// Drawing a room: tile frames and positions, the tile animation counter,
// and the room's objects updated and drawn.
#include <vector>

#include <gtest/gtest.h>

#include "objects/Obj.h"
#include "platform/Graphics.h"
#include "world/WorldTestSupport.h"

namespace {

class TileDrawTest : public worldtest::WorldTest {};

// The cases expect the counter's whole part to pick the frame. Tile 253 gives 220 plus
// trunc(counter), so 3.99 gives 223. Tile 13 gives 236 plus trunc(counter), so 2.5 gives 238.
// Tiles 40 and 0 keep their own id whatever the counter.
TEST_F(TileDrawTest, AnimatedTilesFollowTheCounter) {
  struct Case {
    int tileid;
    float counter;
    int frame;
  };
  const Case cases[] = {{253, 0.0f, 220}, {253, 1.5f, 221}, {253, 3.99f, 223}, {13, 0.0f, 236},
                        {13, 2.5f, 238},  {40, 0.0f, 40},   {40, 3.5f, 40},    {0, 2.0f, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(TileFrame(c.tileid, c.tileid, c.counter), c.frame) << c.tileid << " " << c.counter;
  }
}

TEST_F(TileDrawTest, TileQueuesItsFrameOnLayerZeroAtTheTruncatedPosition) {
  Tile tile;
  tile._tileid = 253;
  tile._imageindex = 253;
  tile._x = 32.0f;
  tile._y = 48.0f;
  gTileAnimCounter = 1.5f;
  tile.Draw(-3.5f, 0.9f);
  const auto records = Layer(0);
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0]->imgtype, 0);
  EXPECT_EQ(records[0]->frame, 221);
  EXPECT_EQ(records[0]->x, 28.0f);  // 28.5 truncated
  EXPECT_EQ(records[0]->y, 48.0f);
  EXPECT_TRUE(Layer(2).empty());  // no collision outline while the switch is off
}

TEST_F(TileDrawTest, DebugOutlineFollowsTheCode) {
  // The switch stays on for every case, so only the collision code decides whether four outline
  // lines are queued on layer 2 and in which colour.
  gCollisionDebugDraw = 1;
  struct Case {
    int code;
    int lines;
    int r, g, b;
  };
  const Case cases[] = {{0, 0, 0, 0, 0},       {1, 4, 0, 0, 0},     {2, 4, 0, 128, 0},
                        {3, 4, 128, 128, 128}, {4, 4, 240, 16, 16}, {9, 4, 255, 255, 255}};
  for (const Case& c : cases) {
    // Clearing per case makes Layer(2) hold only the lines of the tile drawn in this pass.
    gImageManager->Clear();
    Tile tile;
    tile._col = c.code;
    tile._x = 16.0f;
    tile._y = 32.0f;
    tile._colbox._w = 15;
    tile._colbox._h = 15;
    tile.Draw(100.0f, 0.0f);  // the outline ignores the scroll offset
    const auto lines = Layer(2);
    ASSERT_EQ(static_cast<int>(lines.size()), c.lines) << c.code;
    if (c.lines == 0) continue;
    EXPECT_EQ(lines[0]->x, 16.0f);
    EXPECT_EQ(lines[0]->y, 32.0f);
    // The expected 31 is the tile's x of 16 plus its box width of 15.
    EXPECT_EQ(lines[0]->w, 31.0f);
    EXPECT_EQ(lines[0]->rcol, c.r);
    EXPECT_EQ(lines[0]->gcol, c.g);
    EXPECT_EQ(lines[0]->bcol, c.b);
    int r, g, b;
    // After drawing the outline the platform colour is expected back at white.
    platform::GetColor(r, g, b);
    EXPECT_EQ(r + g + b, 3 * 255);
  }
}

TEST_F(TileDrawTest, WaterShowsEachFrameFor20_21_20_20DrawnFrames) {
  Room& room = BuildRoom(194, {});
  room._tiles->Clear();
  room.AddTiles(253, 0, 16, 1);
  gCurrentRoom = 194;
  std::vector<int> shown;
  // The expected runs add up to 81 draws per cycle. Two cycles plus one draw end on the first
  // frame again, the closing {220, 1} run.
  for (int frame = 0; frame < 81 * 2 + 1; ++frame) {
    gImageManager->Clear();
    room.Draw();
    shown.push_back(Layer(0)[0]->frame);
  }
  std::vector<std::pair<int, int>> runs;  // (frame, drawn frames in a row)
  for (int frame : shown) {
    // A new run starts whenever the queued frame differs from the last run's frame.
    if (runs.empty() || runs.back().first != frame) {
      runs.push_back({frame, 1});
    } else {
      ++runs.back().second;
    }
  }
  const std::vector<std::pair<int, int>> expected = {
      {220, 20}, {221, 21}, {222, 20}, {223, 20}, {220, 20}, {221, 21}, {222, 20}, {223, 20},
      {220, 1}};
  EXPECT_EQ(runs, expected);
}

TEST_F(TileDrawTest, CounterAtFourOrAboveStartsAgain) {
  gTileAnimCounter = 4.5f;
  // A counter of 4.5 is expected to reset to exactly 0.0, not to wrap to 0.5.
  AdvanceTileAnimation();
  EXPECT_EQ(gTileAnimCounter, 0.0f);
}

// An object that counts its updates and records its draws.
struct ProbeObj : Obj {
  // Counts calls so the test can tell an update pass from a draw-only pass.
  int Update() override {
    ++updates;
    return 0;
  }
  // Keeps each offset pair so the test can check which room offsets reached the object.
  int DrawOffset(float xoff, float yoff) override {
    draws.push_back({xoff, yoff});
    return 0;
  }
  int updates = 0;
  std::vector<std::pair<float, float>> draws;
};

TEST_F(TileDrawTest, RoomUpdatesAndDrawsItsObjectsButOnlyDrawsThemDuringAScroll) {
  Room& room = BuildRoom(194, {});
  auto probe = std::make_shared<ProbeObj>();
  room._objects->AddLast(probe);
  room._xoffset = -8.0f;
  // A plain draw updates the object once and moves the tile counter on by 0.05.
  room.Draw();
  EXPECT_EQ(probe->updates, 1);
  EXPECT_EQ(gTileAnimCounter, 0.05f);

  // While the scroll flag is set, Draw must skip updates and the animation step but still draw at
  // the room's offset and count the start delay down.
  gScrollFlag = 1;
  gStartDelay = 5;
  room.Draw();
  EXPECT_EQ(probe->updates, 1);
  EXPECT_EQ(gTileAnimCounter, 0.05f);  // the animation stands still
  ASSERT_EQ(probe->draws.size(), 2u);
  EXPECT_EQ(probe->draws[1], (std::pair<float, float>{-8.0f, 0.0f}));
  EXPECT_EQ(gStartDelay, 4);  // the scroll step ran
}

}  // namespace
