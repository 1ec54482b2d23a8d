// A new game on the headless runner, with and without the marker file: the
// sword swings on A, the rain item rains on B, Brem walks into the red
// Glimm and the counter rolls up to it, checked in the trace and in the
// window's picture.
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/PixelBuffer.h"
#include "support/RunnerTrace.h"

namespace {

using runner_trace::Quote;
using runner_trace::TraceLine;
using runner_trace::Trace;

// Press A on pass 150, B on 200, then walk right, down and right into the
// red Glimm that the rain (after the swing's one draw) puts at (107, 116).
const char* const kKeys =
    "150 A down\n151 A up\n"
    "200 S down\n201 S up\n"
    "230 RIGHT down\n246 RIGHT up\n"
    "250 DOWN down\n300 DOWN up\n"
    "305 RIGHT down\n340 RIGHT up\n";

class InteractRunnerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    runner_trace::CopyRooms(root_.Path());
    // Zoom 1, so that the window's picture is the logical screen.
    root_.Write("settings.txt", "1\n1\n1\n65\n83\n70\n68\n38\n40\n37\n39\n81\n");
  }

  // Runs a new game for `frames` passes with the key script and shots after
  // passes 149, 151, 240 and 330.
  Trace Run(bool marker, const char* keys = kKeys, int frames = 345) {
    if (marker) root_.Write("surprise.bin", "");
    std::string shots;
    for (int pass : {149, 151, 240, 330}) shots += " --shot " + std::to_string(pass) + ":" + Quote(Shot(pass));
    return runner_trace::PlayThrough(root_.Path(), frames, keys, "--new-game" + shots);
  }

  std::string Shot(int pass) const { return (root_ / ("shot" + std::to_string(pass) + ".png")).string(); }

  // Pixels of the rectangle that differ between two shots.
  int Differing(int passA, int passB, int x, int y, int w, int h) const {
    const auto a = platform::LoadPixelBufferPNG(Shot(passA));
    const auto b = platform::LoadPixelBufferPNG(Shot(passB));
    if (!a || !b) return -1;
    int count = 0;
    for (int j = y; j < y + h; ++j) {
      for (int i = x; i < x + w; ++i) count += a->ReadPixel(i, j) != b->ReadPixel(i, j) ? 1 : 0;
    }
    return count;
  }

  scratch::ScratchFolder root_{"varnholt-items"};
};

TEST_F(InteractRunnerTest, WithTheMarkerFileASwingsTheSwordAndBRainsPickupsToCollect) {
  auto lines = Run(true);
  ASSERT_EQ(lines.size(), 345u);
  auto at = [&lines](int pass) { return lines[static_cast<size_t>(pass)]; };
  EXPECT_EQ(at(149)["hearts"], "3/3");
  EXPECT_EQ(at(149)["glimms"], "0");
  EXPECT_EQ(at(149)["counter"], "000");
  // The swing: use state on passes 150 to 165, standing again on 166.
  for (int pass = 150; pass <= 166; ++pass) {
    EXPECT_EQ(at(pass)["herostate"], pass < 166 ? "12" : "0") << pass;
  }
  // The rain: three pickups from pass 200 on.
  EXPECT_EQ(at(199)["pickups"], "0");
  EXPECT_EQ(at(200)["pickups"], "3");
  EXPECT_EQ(at(200)["herostate"], "12");
  // Walking into the red Glimm: 5 Glimms, the counter rolls half a Glimm a
  // frame from the next pass on.
  EXPECT_EQ(at(325)["pickups"], "3");
  EXPECT_EQ(at(326)["pickups"], "2");
  EXPECT_EQ(at(326)["glimms"], "5");
  EXPECT_EQ(at(327)["counter"], "000");
  EXPECT_EQ(at(328)["counter"], "001");
  EXPECT_EQ(at(335)["counter"], "004");
  EXPECT_EQ(at(336)["counter"], "005");
  EXPECT_EQ(at(344)["counter"], "005");
  EXPECT_EQ(at(344)["hearts"], "3/3");

  // The picture: the blade left of Brem on swing frame 0, and the rained
  // red Glimm lying at its place.
  EXPECT_GT(Differing(149, 151, 48, 66, 16, 16), 20);
  EXPECT_GT(Differing(149, 240, 107, 120, 8, 8), 10);
}

TEST_F(InteractRunnerTest, TheRainedGiantHeartIsHeldUpFor120Frames) {
  // After the swing the rain's giant heart lands at (48, 32): up through
  // the grass and left onto it.
  const char* const keys =
      "150 A down\n151 A up\n200 S down\n201 S up\n"
      "230 UP down\n275 UP up\n280 LEFT down\n300 LEFT up\n";
  auto lines = Run(true, keys, 420);
  ASSERT_EQ(lines.size(), 420u);
  EXPECT_EQ(lines[296].at("hearts"), "3/3");
  EXPECT_EQ(lines[296].at("herostate"), "4");
  EXPECT_EQ(lines[297].at("hearts"), "4/4");
  EXPECT_EQ(lines[297].at("pickups"), "2");
  for (int pass = 297; pass <= 417; ++pass) {
    EXPECT_EQ(lines[static_cast<size_t>(pass)].at("herostate"), pass < 417 ? "28" : "0") << pass;
  }
  // Held over his head at (56, 16): where the rock was before the rain.
  EXPECT_EQ(lines[330].at("hero"), "52.75,30");
  EXPECT_GT(Differing(149, 330, 56, 17, 16, 12), 40);
}

TEST_F(InteractRunnerTest, WithoutTheMarkerFileBothSlotsAreEmpty) {
  auto lines = Run(false);
  ASSERT_EQ(lines.size(), 345u);
  for (int pass = 150; pass <= 229; ++pass) {
    EXPECT_EQ(lines[static_cast<size_t>(pass)].at("herostate"), "0") << pass;
    EXPECT_EQ(lines[static_cast<size_t>(pass)].at("pickups"), "0") << pass;
  }
  EXPECT_EQ(lines[344].at("glimms"), "0");
  EXPECT_EQ(Differing(149, 151, 48, 66, 16, 16), 0);
  EXPECT_EQ(Differing(149, 240, 107, 120, 8, 8), 0);
}

TEST_F(InteractRunnerTest, TheStatusBarShowsTheEquippedItemsOnlyWithTheMarkerFile) {
  Run(false);
  const auto empty = platform::LoadPixelBufferPNG(Shot(149));
  Run(true);
  const auto equipped = platform::LoadPixelBufferPNG(Shot(149));
  ASSERT_TRUE(empty && equipped);
  // The item places (x 8 to 64) differ; the counter and the hearts do not.
  auto differing = [&](int x, int w) {
    int count = 0;
    for (int y = 0; y < 16; ++y) {
      for (int i = x; i < x + w; ++i) count += empty->ReadPixel(i, y) != equipped->ReadPixel(i, y);
    }
    return count;
  };
  EXPECT_GT(differing(8, 24), 20);
  EXPECT_GT(differing(40, 24), 20);
  EXPECT_EQ(differing(72, 88), 0);
}

}  // namespace
