// A new game on the headless runner: Brem talks to the fairies with A, the
// dialog box types their texts, and the last talk sends a fairy away.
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

// The two fairies of room 194 in a new game: Brem walks below the upper
// one, faces up and presses A (dialog 12), holds A again to type faster and
// closes the box with a press after its text; then he walks down to the
// lower fairy, which stops him, and talks to her the same way (dialog 13).
const char* const kKeys =
    "120 RIGHT down\n164 RIGHT up\n190 UP down\n191 UP up\n"
    "200 A down\n201 A up\n203 A down\n420 A up\n425 A down\n426 A up\n"
    "430 DOWN down\n460 DOWN up\n"
    "470 A down\n471 A up\n473 A down\n660 A up\n665 A down\n666 A up\n";
constexpr int kPasses = 680;

class DialogRunnerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    runner_trace::CopyRooms(root_.Path());
    // Zoom 1: the window's picture is the logical screen.
    root_.Write("settings.txt", "1\n1\n1\n65\n83\n70\n68\n38\n40\n37\n39\n81\n");
  }

  Trace Run(int frames, const std::vector<int>& shots) {
    std::string options = "--new-game";
    for (int pass : shots) options += " --shot " + std::to_string(pass) + ":" + Quote(Shot(pass));
    return runner_trace::PlayThrough(root_.Path(), frames, kKeys, options);
  }

  std::string Shot(int pass) const { return (root_ / ("shot" + std::to_string(pass) + ".png")).string(); }

  scratch::ScratchFolder root_{"varnholt-dialog-runner"};
};

// True when the pixel is black.
bool Black(const platform::PixelBuffer& p, int x, int y) { return (p.ReadPixel(x, y) & 0xFFFFFF) == 0; }

// Light glyph pixels in rows y to y + 11 of the box.
int LitPixels(const platform::PixelBuffer& p, int y) {
  int lit = 0;
  for (int j = y; j < y + 12; ++j) {
    for (int i = 8; i < 152; ++i) lit += (p.ReadPixel(i, j) & 0xFF) >= 200 ? 1 : 0;
  }
  return lit;
}

TEST_F(DialogRunnerTest, FairiesAnswerInABoxAwayFromBremUntilAPressAfterTheText) {
  const auto lines = Run(kPasses, {199, 215, 490});
  ASSERT_EQ(lines.size(), static_cast<size_t>(kPasses));
  EXPECT_EQ(lines[199].at("room"), "194");
  EXPECT_EQ(lines[199].at("herodir"), "0");

  // Each box opens on the pass of the A press and closes on the pass of
  // the first press after its text; a press during the typing (A held
  // again) does not close it.
  std::vector<std::string> changes;
  for (int pass = 1; pass < kPasses; ++pass) {
    const std::string& now = lines[static_cast<size_t>(pass)].at("dialog");
    if (now != lines[static_cast<size_t>(pass - 1)].at("dialog")) {
      changes.push_back(std::to_string(pass) + (now == "1" ? " open" : " closed"));
    }
  }
  const std::vector<std::string> expected = {"200 open", "425 closed", "470 open", "665 closed"};
  EXPECT_EQ(changes, expected);
  // Brem walks between the boxes; the lower fairy blocks him at y 82.
  EXPECT_EQ(lines[199].at("hero"), "106,64");
  EXPECT_EQ(lines[469].at("hero"), "106,82");

  const auto shut = platform::LoadPixelBufferPNG(Shot(199));
  const auto lower = platform::LoadPixelBufferPNG(Shot(215));
  const auto upper = platform::LoadPixelBufferPNG(Shot(490));
  ASSERT_TRUE(shut && lower && upper);
  // Brem at y 64: the box is black from x 8 to 151 and y 96 to 135, the
  // first line is being typed on its lower line, the upper line is empty.
  for (auto [x, y] : std::vector<std::pair<int, int>>{{8, 96}, {151, 96}, {8, 135}, {151, 135}, {80, 100}}) {
    EXPECT_TRUE(Black(*lower, x, y)) << x << "," << y;
    EXPECT_FALSE(Black(*shut, x, y)) << x << "," << y;
  }
  for (auto [x, y] : std::vector<std::pair<int, int>>{{7, 100}, {152, 100}, {80, 95}, {80, 136}}) {
    EXPECT_FALSE(Black(*lower, x, y)) << x << "," << y;
  }
  EXPECT_GT(LitPixels(*lower, 96 + 22), 20);
  EXPECT_EQ(LitPixels(*lower, 96 + 6), 0);
  // Brem at y 82: the box stands at y 24 to 63.
  for (auto [x, y] : std::vector<std::pair<int, int>>{{8, 24}, {151, 63}}) {
    EXPECT_TRUE(Black(*upper, x, y)) << x << "," << y;
  }
  EXPECT_FALSE(Black(*upper, 80, 64));
  EXPECT_FALSE(Black(*upper, 80, 100));
  EXPECT_GT(LitPixels(*upper, 24 + 22), 20);
}

}  // namespace
