// The real program on the headless runner, from start-up through the title
// and the file select into the awakening scene and the first room, checked
// pass by pass.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/RunnerTrace.h"

namespace {

using runner_trace::Trace;
using runner_trace::TraceLine;

class SceneFlowTest : public ::testing::Test {
 protected:
  void SetUp() override { runner_trace::CopyRooms(root_.Path()); }

  // Runs the program for `frames` passes with the key script.
  Trace Run(const std::string& keys, int frames) { return runner_trace::PlayThrough(root_.Path(), frames, keys); }

  static std::string Tap(int pass, const char* key) {
    return std::to_string(pass) + " " + key + " down\n" + std::to_string(pass + 1) + " " + key + " up\n";
  }

  scratch::ScratchFolder root_{"varnholt-sceneflow"};
};

int Scene(const TraceLine& line) { return line.count("scene") ? std::stoi(line.at("scene")) : -1; }

TEST_F(SceneFlowTest, FromStartUpThroughTheFileSelectIntoTheFirstRoom) {
  // Start in the first opening part leads to the title past its logo; Start
  // again once the title stands at frame 695, the file select 30 passes
  // later; A selects the file, A confirms the middle speed; A closes the
  // awakening's dialog.
  std::string keys = Tap(40, "F") + Tap(60, "F") + Tap(110, "A") + Tap(130, "A");
  for (int pass = 520; pass < 1300; pass += 8) keys += Tap(pass, "A");
  const Trace t = Run(keys, 1600);
  ASSERT_EQ(t.size(), 1600u);

  const struct {
    int first;
    int last;
    const char* state;
  } spans[] = {{0, 39, "IntroState"}, {40, 89, "IntroStateThirdPart"}, {90, 149, "FileSelectState"}};
  for (const auto& span : spans) {
    for (int pass = span.first; pass <= span.last; ++pass) {
      ASSERT_EQ(t[pass].at("state"), span.state) << "pass " << pass;
    }
  }

  // The file select runs no scene; the title's white clears by 0.25 a frame
  // and the confirm sets the fade amount to 0 for the 20 frames of the fade-out.
  EXPECT_EQ(Scene(t[100]), -1);
  EXPECT_EQ(t[90].at("fade"), "1");
  EXPECT_EQ(t[91].at("fade"), "0.75");
  EXPECT_EQ(t[94].at("fade"), "0");
  EXPECT_EQ(t[95].at("fade"), "-0.25");
  for (int pass = 130; pass < 150; ++pass) EXPECT_EQ(t[pass].at("fade"), "0") << pass;

  // The awakening: made current on the 20th fade-out frame, stepped from the
  // next pass on; dialog 8 opens on frame 360 and the counter waits at 361.
  for (int pass = 150; pass <= 510; ++pass) {
    ASSERT_EQ(t[pass].at("state"), "BeginGameState") << pass;
    ASSERT_EQ(Scene(t[pass]), pass - 150) << pass;
    ASSERT_EQ(t[pass].at("dialog"), "0") << pass;
    ASSERT_EQ(t[pass].at("hero"), "none") << pass;
  }
  EXPECT_EQ(t[511].at("dialog"), "1");
  EXPECT_EQ(Scene(t[511]), 361);
  int closed = 511;
  while (closed < 1600 && t[closed].at("dialog") == "1") {
    ASSERT_EQ(Scene(t[closed]), 361) << closed;
    ++closed;
  }
  ASSERT_LT(closed, 1300) << "the dialog never closed";
  // The dialog closes after the scene's step; the next step starts the fall
  // (361 -> 362), the one after runs the counter again; frame 500 comes 138
  // steps after frame 362 and starts play on its own pass: the in-game
  // state is current after it, with its own scene not yet stepped.
  EXPECT_EQ(Scene(t[closed]), 361);
  EXPECT_EQ(Scene(t[closed + 1]), 362);
  EXPECT_EQ(Scene(t[closed + 2]), 363);
  const int play = closed + 2 + 138;
  EXPECT_EQ(t[play - 1].at("state"), "BeginGameState");
  EXPECT_EQ(Scene(t[play - 1]), 500);
  ASSERT_EQ(t[play].at("state"), "GameState");

  // The first room: the hero spins down from 256 pixels for 64 frames, then
  // stands; the in-game state's scene counts on after it completes at 120.
  ASSERT_LT(play + 200, 1600);
  for (int f = 0; f <= 200; ++f) {
    const TraceLine& line = t[play + f];
    SCOPED_TRACE("game-start frame " + std::to_string(f));
    ASSERT_EQ(line.at("state"), "GameState");
    EXPECT_EQ(Scene(line), f);
    EXPECT_EQ(line.at("room"), "194");
    EXPECT_EQ(line.at("hero"), "64,64");
    EXPECT_EQ(line.at("clear"), "248,208,136");
    EXPECT_EQ(line.at("herostate"), f <= 64 ? "20" : "0");
    EXPECT_EQ(line.at("herodir"), "2");
  }
}

}  // namespace
