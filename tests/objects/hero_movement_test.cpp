// The hero's movement: walking speeds, strafing, grass, the blocked-step
// search, pushing, corner slides, turning, characters ahead and the room
// edges.
#include <vector>

#include <gtest/gtest.h>

#include "core/Links.h"
#include "objects/HeroTestSupport.h"
#include "objects/NPC.h"
#include "scenes/CreateNPC.h"
#include "support/StartUpValues.h"
#include "world/WorldValues.h"

namespace {

class HeroMoveTest : public herotest::HeroTest {};

// A room with a wall of blocking tiles along row 5 (y 96 to 110).
const std::vector<std::string> kWallBelow = {
    "...............", "...............", "...............", "...............",
    "...............", "###############",
};

TEST_F(HeroMoveTest, WalkingAndStrafingSpeeds) {
  struct Case {
    const char* ground;  // the whole room
    std::vector<int> held;
    int facing;
    float dx, dy;  // per frame
  };
  const Case cases[] = {
      {".", {kRight}, kRight, 1.0f, 0.0f},
      {"g", {kRight}, kRight, 0.75f, 0.0f},
      {"w", {kRight}, kRight, 1.0f, 0.0f},
      {".", {kDown, kLeft}, kDown, -0.75f, 0.75f},
      {"g", {kDown, kLeft}, kDown, -0.5f, 0.5f},
      {".", {kRight, kUp}, kRight, 0.75f, -0.75f},
      {".", {kUp, kLeft, kRight}, kUp, 0.0f, -0.75f},  // the two slides cancel
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ground + std::string(" facing ") + std::to_string(c.facing));
    Rooms(std::vector<std::string>(11, std::string(15, c.ground[0])));
    hero_ = CreateHeroAtStart();
    Walking(64.0f, 64.0f, c.facing);
    Hold(c.held);
    Frames(2);  // the first frame in grass changes only the speed modifier
    const float x = hero_->_x;
    const float y = hero_->_y;
    Frames(4);
    EXPECT_EQ(hero_->_x, x + 4.0f * c.dx);
    EXPECT_EQ(hero_->_y, y + 4.0f * c.dy);
    EXPECT_EQ(hero_->_dir, c.facing);
    EXPECT_EQ(hero_->_state, kHeroWalk);
  }
}

TEST_F(HeroMoveTest, WalkingRightFromRestGoesOnePixelPerFrame) {
  Rooms({});
  hero_->_dir = kRight;
  Hold({kRight});
  std::vector<float> xs;
  for (int i = 0; i < 5; ++i) {
    Frames(1);
    xs.push_back(hero_->_x);
  }
  EXPECT_EQ(xs, (std::vector<float>{64.0f, 64.0f, 65.0f, 66.0f, 67.0f}));
}

TEST_F(HeroMoveTest, GrassSlowsAndShowsTheOverlayUntilCodeZero) {
  // Grass in column 4, code 14 in column 5, nothing in column 6 (row 3).
  Rooms({"", "", "", "....gw5........"});
  struct Step {
    float x;
    bool grass;
  };
  const Step steps[] = {{64.0f, true}, {80.0f, true}, {96.0f, true}, {112.0f, false},
                        {80.0f, false}, {64.0f, true}};
  for (const Step& step : steps) {
    hero_->_x = step.x;
    hero_->ColCheckOverTile();
    EXPECT_EQ(hero_->_overlay->_initialized, step.grass ? 1 : 0) << step.x;
    EXPECT_EQ(hero_->_modspeed, step.grass ? -0.25f : 0.0f) << step.x;
  }
}

TEST_F(HeroMoveTest, GrassBladesMoveOnlyWhileWalking) {
  Rooms(std::vector<std::string>(11, "ggggggggggggggg"));
  Walking(64.0f, 64.0f, kRight);
  Hold({kRight});
  std::vector<int> frames;  // the first frame enters the grass: a fresh overlay
  for (int i = 0; i < 15; ++i) {
    Frames(1);
    frames.push_back(hero_->_overlay->_animation->_curframe);
  }
  EXPECT_EQ(frames, (std::vector<int>{0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 0, 0}));
  Hold({});
  Frames(5);  // standing still: the blades keep their frame
  EXPECT_EQ(hero_->_overlay->_animation->_curframe, 0);
}

TEST_F(HeroMoveTest, BlockedStepMovesFlushAgainstTheWallThenPushes) {
  Rooms(kWallBelow);
  // The box's last row is y + 13 = 94; the wall starts at 96.
  Walking(64.6f, 81.0f, kDown);
  Hold({kDown});
  Frames(1);
  EXPECT_EQ(hero_->_y, 82.0f);  // one pixel free: now touching
  EXPECT_EQ(hero_->_x, 64.6f);  // only the blocked axis is truncated
  EXPECT_EQ(hero_->_state, kHeroPush);
  Frames(1);  // first pushing frame: truncates the position
  EXPECT_EQ(hero_->_x, 64.0f);
  Frames(3);
  EXPECT_EQ(hero_->_y, 82.0f);
  EXPECT_EQ(hero_->_state, kHeroPush);
  EXPECT_EQ(hero_->_state + hero_->_dir, 34);
}

TEST_F(HeroMoveTest, BlockedStepSearchFindsTheSmallestFreeDistance) {
  struct Case {
    float y;
    float after;
  };
  // The step probe looks 2 pixels ahead; the wall's top edge is at 96.
  const Case cases[] = {{80.0f, 81.0f}, {81.0f, 82.0f}, {82.0f, 82.0f}, {81.5f, 82.0f}};
  for (const Case& c : cases) {
    Rooms(kWallBelow);
    Walking(64.0f, c.y, kDown);
    Hold({kDown});
    Frames(1);
    EXPECT_EQ(hero_->_y, c.after) << c.y;
  }
}

TEST_F(HeroMoveTest, PushingReturnsToWalkingOrStanding) {
  Rooms(kWallBelow);
  hero_->_y = 82.0f;
  hero_->_dir = kDown;
  hero_->_prevstate = kHeroWalk;
  hero_->_state = kHeroPush;
  Hold({});
  Frames(1);  // released on the push's first frame: walking
  EXPECT_EQ(hero_->_state, kHeroWalk);

  hero_->_prevstate = kHeroWalk;
  hero_->_state = kHeroPush;
  Hold({kDown});
  Frames(2);
  EXPECT_EQ(hero_->_state, kHeroPush);
  Hold({});
  Frames(1);  // released later: standing
  EXPECT_EQ(hero_->_state, kHeroStand);

  hero_->_prevstate = kHeroPush;
  hero_->_state = kHeroPush;
  Hold({kDown});
  gCurrentMap->_rooms[194]->_tiles->Clear();  // the way ahead opens
  Frames(1);
  EXPECT_EQ(hero_->_state, kHeroWalk);
}

TEST_F(HeroMoveTest, CornerSlidePastABlockOverlappingByAtMostFourPixels) {
  // A block at column 5, row 2 (x 80 to 94, y 48 to 62); the hero's box
  // (x + 3 to x + 11) overlaps its left edge by 2 pixels at x 70.
  Rooms({"", "", ".....#"});
  Walking(70.0f, 58.0f, kUp);
  Hold({kUp});
  std::vector<std::pair<float, float>> path;
  for (int i = 0; i < 5; ++i) {
    Frames(1);
    path.push_back({hero_->_x, hero_->_y});
  }
  // A free step up, then flush against the block and sliding left while
  // the box overlaps it, then walking on up.
  const std::vector<std::pair<float, float>> expected = {
      {70.0f, 57.0f}, {69.25f, 56.0f}, {68.5f, 56.0f}, {68.5f, 55.0f}, {68.5f, 54.0f}};
  EXPECT_EQ(path, expected);
  EXPECT_EQ(hero_->_state, kHeroWalk);
}

TEST_F(HeroMoveTest, CornerSlideRules) {
  struct Case {
    std::vector<std::string> rows;
    float x, y;
    int facing;
    std::vector<int> held;
    float x1, y1;  // after one frame
    int state;
  };
  const Case cases[] = {
      // Up, block overlapping the right end: slides left.
      {{"", "", ".....#"}, 70.0f, 56.0f, kUp, {kUp}, 69.25f, 56.0f, kHeroWalk},
      // Up, block overlapping the left end: the left corner is blocked, slides right.
      {{"", "", "....#"}, 75.0f, 56.0f, kUp, {kUp}, 75.75f, 56.0f, kHeroWalk},
      // Up with Right held as well: no corner slide; Right strafes and the hero pushes.
      {{"", "", ".....#"}, 70.0f, 56.0f, kUp, {kUp, kRight}, 70.75f, 56.0f, kHeroPush},
      // Up with Left held: Left strafes past the corner.
      {{"", "", ".....#"}, 70.0f, 56.0f, kUp, {kUp, kLeft}, 69.25f, 56.0f, kHeroPush},
      // Up, the left corner free but the slide blocked: no slide, push.
      {{"", "", "...##"}, 68.0f, 56.0f, kUp, {kUp}, 68.0f, 56.0f, kHeroPush},
      // Right, flush against a block overlapping the box's lower end: slides up.
      {{"", "", "", ".....#"}, 68.0f, 51.0f, kRight, {kRight}, 68.0f, 50.25f, kHeroWalk},
      // Left, flush against a block overlapping the box's upper end: the upper
      // corner is blocked, slides down.
      {{"", "", "...#"}, 60.0f, 53.0f, kLeft, {kLeft}, 60.0f, 53.75f, kHeroWalk},
      // Down, a wide wall: no corner free, push.
      {{"", "", "", "", "", "###############"}, 64.0f, 82.0f, kDown, {kDown}, 64.0f, 82.0f,
       kHeroPush},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y) + " facing " +
                 std::to_string(c.facing));
    Rooms(c.rows);
    Walking(c.x, c.y, c.facing);
    Hold(c.held);
    Frames(1);
    EXPECT_EQ(hero_->_x, c.x1);
    EXPECT_EQ(hero_->_y, c.y1);
    EXPECT_EQ(hero_->_state, c.state);
  }
}

TEST_F(HeroMoveTest, CodesOutsideTheTableLetTheStepThroughButBlockTheSearch) {
  // Code 5 before a blocking tile in the tile order: the step goes through.
  Room& room = Rooms({});
  room._tiles->Clear();
  room.AddTiles(0, 80, 64, 5);
  room.AddTiles(0, 80, 64, 1);
  Walking(64.0f, 64.0f, kRight);
  Hold({kRight});
  Frames(10);
  EXPECT_EQ(hero_->_x, 74.0f);
  // Grass or code 14 first never hides a blocking tile.
  for (int hiding : {2, 14}) {
    room._tiles->Clear();
    room.AddTiles(0, 80, 64, hiding);
    room.AddTiles(0, 80, 64, 1);
    Walking(64.0f, 64.0f, kRight);
    Frames(10);
    EXPECT_EQ(hero_->_x, 68.0f) << hiding;  // box 71 to 79: touching the tile at 80
    EXPECT_EQ(hero_->_state, kHeroPush) << hiding;
  }
}

TEST_F(HeroMoveTest, CharacterAheadStopsTheHeroWithoutPushing) {
  Room& room = Rooms({});
  room._objects->AddLast(CreateNPC(1, 80, 64));
  Walking(60.0f, 64.0f, kRight);
  Hold({kRight});
  Frames(10);
  EXPECT_EQ(hero_->_x, 68.0f);  // box 71 to 80: touching the character at 80
  EXPECT_EQ(hero_->_state, kHeroWalk);
}

TEST_F(HeroMoveTest, TurningTableWhenTheFacingKeyIsReleased) {
  struct Case {
    int facing;
    std::vector<int> held;
    int dir;
  };
  const Case cases[] = {
      {kUp, {kLeft, kDown}, kDown},    {kUp, {kRight}, kRight},       {kUp, {kLeft, kRight}, kRight},
      {kRight, {kLeft, kUp}, kUp},     {kRight, {kDown, kLeft}, kDown}, {kDown, {kLeft, kRight}, kRight},
      {kDown, {kUp, kLeft}, kUp},      {kLeft, {kRight, kDown}, kDown}, {kLeft, {kUp, kRight}, kUp},
      {kLeft, {kDown}, kDown},
  };
  for (const Case& c : cases) {
    Rooms({});
    Walking(64.0f, 64.0f, c.facing);
    Hold(c.held);
    Frames(1);
    EXPECT_EQ(hero_->_dir, c.dir) << "facing " << c.facing;
  }
  // A forced facing holds for one walking frame and is then cleared.
  Walking(64.0f, 64.0f, kUp);
  hero_->_forceddir = 1;
  Hold({kRight});
  Frames(1);
  EXPECT_EQ(hero_->_dir, kUp);
  EXPECT_EQ(hero_->_forceddir, 0);
  Frames(1);
  EXPECT_EQ(hero_->_dir, kRight);
}

TEST_F(HeroMoveTest, NoDirectionKeyStopsWalking) {
  Rooms({});
  Walking(64.0f, 64.0f, kLeft);
  Hold({});
  Frames(1);
  EXPECT_EQ(hero_->_state, kHeroStand);
}

TEST_F(HeroMoveTest, EdgeStripsStartTheScrollToTheNeighbour) {
  struct Case {
    float x, y;
    int key;
    int state;
    int target;  // 0: no scroll
  };
  const Case cases[] = {
      {-4.0f, 64.0f, kLeft, kHeroWalk, 193},  {-3.9f, 64.0f, kLeft, kHeroWalk, 0},
      {149.0f, 64.0f, kRight, kHeroPush, 195}, {148.9f, 64.0f, kRight, kHeroWalk, 0},
      {64.0f, 10.9f, kUp, kHeroWalk, 178},    {64.0f, 11.0f, kUp, kHeroWalk, 0},
      {-4.0f, 10.0f, kUp, kHeroWalk, 0},      {-3.9f, 10.0f, kUp, kHeroWalk, 178},
      {64.0f, 131.0f, kDown, kHeroWalk, 210}, {64.0f, 130.9f, kDown, kHeroWalk, 0},
      {149.0f, 121.0f, kRight, kHeroWalk, 0}, {149.0f, 120.9f, kRight, kHeroWalk, 195},
      {149.0f, 64.0f, kUp, kHeroWalk, 0},     // in the strip without its key
      {149.0f, 64.0f, kRight, kHeroStand, 0},  // only while walking or pushing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    testsupport::ResetWorldValuesKeepingMap();
    gCurrentRoom = 194;
    for (int room : {178, 193, 194, 195, 210}) BuildRoom(room, {});
    hero_->_active = 1;
    hero_->_x = c.x;
    hero_->_y = c.y;
    hero_->_state = c.state;
    Hold({c.key});
    hero_->GetInput();
    hero_->ColCheckRoomBoundaries();
    EXPECT_EQ(gScrollFlag, c.target != 0 ? 1 : 0);
    EXPECT_EQ(gTargetRoom, c.target);
    if (c.target != 0) {
      EXPECT_EQ(hero_->_state, kHeroWalk);
      EXPECT_EQ(hero_->_active, 0);
    }
  }
}

TEST_F(HeroMoveTest, ScrollStartedByTheEdgeStopsTheStepAtOnce) {
  for (int room : {194, 195}) BuildRoom(room, {});
  Walking(149.0f, 64.0f, kRight);
  Hold({kRight});
  const int curframe = hero_->_animation[5]->_curframe;
  const int curcycle = hero_->_animation[5]->_curcycle;
  Frames(1);
  EXPECT_EQ(gScrollFlag, 1);
  EXPECT_EQ(hero_->_x, 149.0f);  // no step, no animation on that frame
  EXPECT_EQ(hero_->_animation[5]->_curframe, curframe);
  EXPECT_EQ(hero_->_animation[5]->_curcycle, curcycle);
}

TEST_F(HeroMoveTest, EdgeOffTheGridChangesOnlyTheState) {
  gCurrentRoom = 2;
  BuildRoom(2, {});
  hero_->_x = 64.0f;
  hero_->_y = 5.0f;
  hero_->_state = kHeroPush;
  Hold({kUp});
  hero_->GetInput();
  hero_->ColCheckRoomBoundaries();
  EXPECT_EQ(gScrollFlag, 0);
  EXPECT_EQ(hero_->_active, 1);
  EXPECT_EQ(hero_->_state, kHeroWalk);
}

TEST_F(HeroMoveTest, WithoutARoomNothingBlocksAndNoEdgeOrGroundCheckRuns) {
  gCurrentRoom = 100;  // not built
  Walking(149.0f, 64.0f, kRight);
  Hold({kRight});
  Frames(3);
  EXPECT_EQ(hero_->_x, 152.0f);
  EXPECT_EQ(gScrollFlag, 0);
  EXPECT_EQ(hero_->ColCheckTiles(1, 0), 0);
}

TEST_F(HeroMoveTest, ProbeCodesOutsideTheTableFindNothing) {
  Rooms(std::vector<std::string>(11, "###############"));
  EXPECT_EQ(hero_->ColCheckTiles(0, 0), 1);
  EXPECT_EQ(hero_->ColCheckTiles(11, 0), 1);
  EXPECT_EQ(hero_->ColCheckTiles(-1, 0), 0);
  EXPECT_EQ(hero_->ColCheckTiles(12, 0), 0);
}

}  // namespace
