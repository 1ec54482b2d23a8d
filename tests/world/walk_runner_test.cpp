// A new game on the headless runner: Brem walks off an edge of room 194 and
// the room scroll carries him into the neighbour, checked pass by pass. The
// walks follow the open paths of map 2's start room: the path along row 3
// to the right edge and the one down column 4 to the bottom edge.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/RunnerTrace.h"

namespace {

using runner_trace::TraceLine;

class WalkRunnerTest : public ::testing::Test {
 protected:
  void SetUp() override { runner_trace::CopyRooms(root_.Path()); }

  // Runs a new game holding `key` from the second pass on which the hero
  // reads the keys (the game-start scene switches his key reader on at its
  // frame 120, on pass 120), and returns `frames` passes from the one before
  // it: the hero has landed and stands at his start place.
  std::vector<TraceLine> Walk(const std::string& key, int frames) {
    constexpr int kLanded = 119;
    const runner_trace::Trace trace = runner_trace::PlayThrough(
        root_.Path(), kLanded + frames, std::to_string(kLanded + 1) + " " + key + " down\n", "--new-game");
    if (trace.size() <= kLanded) return {};
    return {trace.begin() + kLanded, trace.end()};
  }

  scratch::ScratchFolder root_{"varnholt-walk"};
};

struct WalkCase {
  const char* key;
  int dir;
  bool sideways;
  float walkStep;                  // the walking step's sign along the axis
  bool (*atEdge)(float along);     // whether the hero's box now lies in the edge strip
  std::vector<int> grassRows;      // rows of the walked column holding tall grass
  int target;
  float stepPerFrame;  // the hero's step while the rooms move
  float mark;          // the entry edge
  int requestPass;     // the pass on which the scroll is requested
  int passes;          // passes run: through the end of the scroll and two more
};

// The expected trace of one pass: where the game holds the hero, in which
// room, and whether the scroll runs.
struct Expected {
  int room;
  float x, y;
  int state, dir, scroll;
};

// Whether the hero's 9 x 7 box (7 rows from trunc(y) + 7) overlaps one of
// the tall-grass tiles (15 x 15 boxes from row * 16 + 16) of its column.
bool InGrass(float y, const std::vector<int>& rows) {
  const int top = static_cast<int>(y + 7.0f);
  for (int row : rows) {
    const int tileTop = row * 16 + 16;
    if (top < tileTop + 15 && top + 7 > tileTop) return true;
  }
  return false;
}

// Models the walk of a new game: standing on pass 0, turning on pass 1,
// truncating on pass 2, one pixel per pass from pass 3 (0.75 in grass)
// until the edge strip is reached, then 8 still passes, the moving passes
// and the end pass.
std::vector<Expected> ExpectedWalk(const WalkCase& c) {
  std::vector<Expected> expected;
  float x = 64.0f;
  float y = 64.0f;
  float& along = c.sideways ? x : y;
  int room = 194;
  int scrollPass = -1;  // the pass of the request
  const int moving = c.sideways ? 40 : 32;
  for (int pass = 0; pass < c.passes; ++pass) {
    int scroll = 0;
    if (scrollPass < 0 && pass >= 3 && c.atEdge(along)) scrollPass = pass;
    if (scrollPass >= 0 && pass <= scrollPass + 8 + moving) {
      scroll = 1;
      const int k = pass - scrollPass - 7;  // moving pass number
      if (k == moving + 1) {
        along = c.mark;
        room = c.target;
        scroll = 0;
      } else if (k >= 1) {
        if (!c.sideways && k == 1 && along > 16.0f) along += 3.6f;  // down, then back up
        const bool short_ = c.stepPerFrame < 0.0f ? along > c.mark : along < c.mark;
        if (short_) along += c.stepPerFrame;
      }
    } else if (pass >= 3) {
      along += c.walkStep * (InGrass(y, c.grassRows) ? 0.75f : 1.0f);
    }
    expected.push_back({room, x, y, pass == 0 ? 0 : 4, pass == 0 ? 2 : c.dir, scroll});
  }
  return expected;
}

TEST_F(WalkRunnerTest, NewGameWalksAcrossTheRoomEdgeIntoTheScroll) {
  // Right along row 3 and down column 4 over plain ground; up column 4
  // through the tall grass of rows 1 and 2 into room 178. (The left edge of
  // room 194 belongs to the story: its trigger shows a dialog before the
  // scroll, see tests/scenes/story_runner_test.cpp.)
  const WalkCase cases[] = {
      {"RIGHT", 1, true, 1.0f, [](float x) { return x >= 149.0f; }, {}, 195, -3.6f, 1.0f, 88, 139},
      {"DOWN", 2, false, 1.0f, [](float y) { return y >= 131.0f; }, {}, 210, -3.6f, 16.0f, 70, 113},
      {"UP", 0, false, -1.0f, [](float y) { return y < 11.0f; }, {1, 2}, 178, 3.6f, 128.0f, 69, 112},
  };
  for (const WalkCase& c : cases) {
    SCOPED_TRACE(c.key);
    const std::vector<TraceLine> lines = Walk(c.key, c.passes);
    ASSERT_EQ(static_cast<int>(lines.size()), c.passes);
    const std::vector<Expected> expected = ExpectedWalk(c);
    int requestPass = -1;
    int endPass = -1;
    for (int pass = 0; pass < c.passes; ++pass) {
      const TraceLine& line = lines[static_cast<size_t>(pass)];
      const Expected& e = expected[static_cast<size_t>(pass)];
      SCOPED_TRACE("pass " + std::to_string(pass));
      ASSERT_EQ(line.at("state"), "GameState");
      ASSERT_EQ(std::stoi(line.at("room")), e.room);
      const std::string& hero = line.at("hero");
      const size_t comma = hero.find(',');
      ASSERT_NE(comma, std::string::npos) << hero;
      ASSERT_EQ(std::strtof(hero.substr(0, comma).c_str(), nullptr), e.x) << hero;
      ASSERT_EQ(std::strtof(hero.substr(comma + 1).c_str(), nullptr), e.y) << hero;
      ASSERT_EQ(std::stoi(line.at("herostate")), e.state);
      ASSERT_EQ(std::stoi(line.at("herodir")), e.dir);
      ASSERT_EQ(std::stoi(line.at("scroll")), e.scroll);
      if (e.scroll == 1 && requestPass < 0) requestPass = pass;
      if (requestPass >= 0 && e.scroll == 0 && endPass < 0) endPass = pass;
    }
    EXPECT_EQ(requestPass, c.requestPass);
    // The scroll ends on its 49th pass sideways and its 41st vertically.
    EXPECT_EQ(endPass - requestPass + 1, c.sideways ? 49 : 41);
  }
}

TEST_F(WalkRunnerTest, OpeningHasNoHero) {
  const runner_trace::Trace trace = runner_trace::PlayThrough(root_.Path(), 2, "");
  ASSERT_EQ(trace.size(), 2u);
  EXPECT_EQ(trace[0].at("hero"), "none");
}

}  // namespace
