// The map warp, run through the frame loop's passes: its timeline, the map
// swap, refusals, and the warp with the effects switch off.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/GameManager.h"
#include "core/GameState.h"
#include "core/Globals.h"
#include "core/ResourceManager.h"
#include "effects/EffectsValues.h"
#include "effects/SinScreen.h"
#include "objects/Actor.h"
#include "platform/Backend.h"
#include "platform/Display.h"
#include "world/MapWarp.h"
#include "world/WorldTestSupport.h"
#include "world/WorldValues.h"

namespace {

// What one pass leaves behind: the warp state, the fade amount, the distortion's time and whether
// the test actor may act.
struct Pass {
  int state;
  float fade;
  float time;
  int actorActive;
};

// Sets up a headless window with effects on, a tileset in slot 2, one active actor in the current
// state, room 194 built as the current room, and a room file for map 3 in the scratch folder.
class MapWarpTest : public worldtest::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    platform::HeadlessOptions options;
    // Keeps a copy of each presented picture, so after a pass last_ holds that pass's frame.
    options.afterPresent = [this](int, const platform::PixelBuffer& picture) {
      last_ = picture.Copy();
    };
    platform::SetBackend(platform::CreateHeadlessBackend(std::move(options)));
    platform::OpenWindow(kScreenWidth, kScreenHeight, kNormalRate, "Varnholt");
    // The distortion runs only with gEffects set; the last test clears it to see the warp skip the
    // wave.
    gEffects = 1;
    platform::PixelBuffer tiles(256, 256);
    tiles.Fill(0xFF208040);
    // After the warp to map 3 the current tileset is expected to be this slot-2 image.
    gResources->_tiles[2] = platform::CreateImage(tiles, platform::kImageMasked);
    // The sin-screen presets act only while initialized is not 1, so the warp's wave can be set
    // up.
    gSinScreen->initialized = 0;  // as after the game-start scene

    state_ = std::make_shared<GameState>();
    actor_ = std::make_shared<Actor>();
    actor_->_active = 1;
    state_->_objects->AddLast(actor_);
    gCurrentState = state_;
    gCurrentRoom = 194;
    BuildRoom(194, {});
    // Writes a full room grid file under Rooms/3, which gives the warp to map 3 rooms to load.
    std::filesystem::create_directories(folder_ / "Rooms" / "3");
    std::ofstream(folder_ / "Rooms" / "3" / "12.Bin", std::ios::binary)
        << worldtest::RecordBytes(worldtest::FullGrid(5, 0xFFFF));
  }

  // Sets the target map and room and raises gWarpRequest; nothing moves until the next pass reads
  // them.
  static void Request(int map, int room) {
    gTargetMap = map;
    gTargetRoom = room;
    gWarpRequest = 1;
  }

  // One pass of the frame loop; what it leaves behind.
  Pass RunPass() {
    // Runs one whole frame-loop pass before sampling, so each Pass is the state that pass left.
    manager_.RunPass();
    return {gWarpState, gFade, gSinScreen->time, actor_->_active};
  }

  GameManager manager_;
  std::shared_ptr<GameState> state_;
  std::shared_ptr<Actor> actor_;
  platform::PixelBufferPtr last_;
};

// 331 passes in all: 165 leaving, 1 swap, 164 arriving (state 2 from 166 to 329, state 3 at 330)
// and 1 finishing.
TEST_F(MapWarpTest, WarpToAnotherMapFollowsItsTimeline) {
  Request(3, 18);
  std::vector<Pass> passes;
  bool swapFrameWhite = false;
  for (int frame = 1; frame <= 331; ++frame) {
    passes.push_back(RunPass());
    // Frame 166 is the swap; every pixel's RGB must be 0xF8F8F8, the full-white frame behind which
    // the map changes.
    if (frame == 166) {
      swapFrameWhite = true;
      for (int y = 0; y < last_->Height(); ++y) {
        for (int x = 0; x < last_->Width(); ++x) {
          swapFrameWhite = swapFrameWhite && (last_->ReadPixel(x, y) & 0xFFFFFF) == 0xF8F8F8;
        }
      }
    }
    // The request stays raised through the whole warp; only the finishing pass clears it.
    if (frame < 331) {
      ASSERT_EQ(gWarpRequest, 1) << "frame " << frame;
    }
  }
  // Frame numbers start at 1, so frame f is passes[f - 1].
  auto at = [&passes](int frame) { return passes[static_cast<size_t>(frame - 1)]; };

  // Leaving: frames 1 to 165, the fade rising at times 100, 104, ..., 164.
  EXPECT_EQ(at(1).state, 1);
  // Actors are frozen from the first pass of the warp until it finishes.
  EXPECT_EQ(at(1).actorActive, 0);
  EXPECT_EQ(at(1).fade, 0.0f);
  EXPECT_EQ(at(100).fade, 0.0f);
  EXPECT_FLOAT_EQ(at(101).fade, 0.075f) << "frame 101 sees time 100";
  EXPECT_EQ(at(164).state, 1);
  EXPECT_EQ(at(165).state, 4);
  // The fade grew once at each of the 17 times from 100 to 164 in steps of 4: (164 - 100) / 4 + 1
  // = 17, so 17 * 0.075.
  EXPECT_NEAR(at(165).fade, 17 * 0.075f, 1e-4);
  EXPECT_EQ(at(165).time, 165.0f) << "stepped once past the maximum";

  // The swap: the new map behind full white; the return wave restarts time.
  EXPECT_EQ(at(166).state, 2);
  EXPECT_EQ(at(166).fade, 1.0f);
  EXPECT_EQ(at(166).time, 1.0f);
  EXPECT_TRUE(swapFrameWhite);

  // Arriving: the fade falls at times 28, 32, ..., 164.
  EXPECT_EQ(at(329).state, 2);
  EXPECT_EQ(at(330).state, 3);
  // The fade fell once at each of the 35 times from 28 to 164 in steps of 4, from 1.0 down to 1.0
  // - 35 * 0.075.
  EXPECT_NEAR(at(330).fade, 1.0f - 35 * 0.075f, 1e-4);
  EXPECT_EQ(at(330).actorActive, 0);

  // Finish.
  EXPECT_EQ(at(331).state, 0);
  EXPECT_EQ(at(331).fade, 0.0f);
  EXPECT_EQ(at(331).actorActive, 1);
  EXPECT_EQ(gWarpRequest, 0);
  EXPECT_EQ(gSinScreen->active, 0);
  ASSERT_TRUE(gCurrentMap);
  EXPECT_EQ(gCurrentMap->_mapid, 3);
  EXPECT_EQ(gCurrentRoom, 18);
  EXPECT_EQ(gCurrentTileset, gResources->_tiles[2]);
  ASSERT_NE(gCurrentMap->RoomAt(18), nullptr);
  EXPECT_EQ(gCurrentMap->RoomAt(194), nullptr) << "the old map's rooms are dropped";
}

// Both requests end on the first pass: the request is cleared, the state stays 0, actors keep
// acting and the wave is switched off.
TEST_F(MapWarpTest, RequestsThatCannotBeMetAreRefusedOnTheFirstFrame) {
  struct Case {
    const char* name;
    int map;
    int room;
  };
  const Case cases[] = {{"the current room of the current map", 2, 194},
                        {"a room off the grid", 3, 300}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Keeps the current map pointer to show that no map was loaded or swapped in.
    const auto map = gCurrentMap;
    // Raised first, so that seeing it cleared shows the refusal switched the wave off.
    gSinScreen->active = 1;
    Request(c.map, c.room);
    const Pass pass = RunPass();
    EXPECT_EQ(gWarpRequest, 0);
    EXPECT_EQ(pass.state, 0);
    EXPECT_EQ(pass.actorActive, 1) << "actors are not frozen";
    EXPECT_EQ(gSinScreen->active, 0);
    EXPECT_EQ(gCurrentMap, map);
    EXPECT_EQ(gCurrentRoom, 194);
  }
}

// Calls UpdateMapWarp directly with gWarpRequest at 0: whatever the state, including 7, it returns
// 0 and leaves the state, fade, actor, map and room alone.
TEST_F(MapWarpTest, NothingHappensWithoutARequest) {
  for (int state : {0, 1, 2, 3, 4, 7}) {
    SCOPED_TRACE("warp state " + std::to_string(state));
    gWarpState = state;
    gTargetMap = 3;
    gTargetRoom = 18;
    gFade = 0.5f;
    gSinScreen->time = 164.0f;
    gSinScreen->maximumtime = 164.0f;
    actor_->_active = 1;
    EXPECT_EQ(UpdateMapWarp(), 0);
    EXPECT_EQ(gWarpState, state);
    EXPECT_EQ(gFade, 0.5f);
    EXPECT_EQ(actor_->_active, 1);
    EXPECT_EQ(gCurrentMap->_mapid, 2);
    EXPECT_EQ(gCurrentRoom, 194);
  }
}

// With a request raised, state 7 goes straight to the finish: the fade, wave, request and actor
// freeze are cleared, and no map or room is loaded.
TEST_F(MapWarpTest, AStateOutsideTheSequenceFinishesTheWarp) {
  Request(3, 18);
  gWarpState = 7;
  gFade = 0.5f;
  gSinScreen->active = 1;
  actor_->_active = 0;
  UpdateMapWarp();
  EXPECT_EQ(gWarpState, 0);
  EXPECT_EQ(gWarpRequest, 0);
  EXPECT_EQ(gFade, 0.0f);
  EXPECT_EQ(gSinScreen->active, 0);
  EXPECT_EQ(actor_->_active, 1);
  EXPECT_EQ(gCurrentRoom, 194) << "nothing is loaded";
}

// One pass per state: leaving, the waiting state, arriving, finishing and done.
TEST_F(MapWarpTest, WithTheEffectsOffTheWarpGoesStraightThrough) {
  // The distortion never runs, so its time stands still; the warp does not
  // wait for it.
  gEffects = 0;
  Request(3, 18);
  const int expectedStates[] = {1, 4, 2, 3, 0};
  for (int expected : expectedStates) EXPECT_EQ(RunPass().state, expected);
  EXPECT_EQ(gWarpRequest, 0);
  EXPECT_EQ(gSinScreen->time, 0.0f);
  EXPECT_EQ(gCurrentMap->_mapid, 3);
  EXPECT_EQ(gCurrentRoom, 18);
  EXPECT_EQ(gFade, 0.0f);
  EXPECT_EQ(actor_->_active, 1);
}

}  // namespace
