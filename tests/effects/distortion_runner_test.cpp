// The ripple of a new game's first room on the headless runner: the
// distortion runs on the first 120 passes, and the window's status rows stay
// as they are when nothing ripples.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "platform/PixelBuffer.h"
#include "support/RunnerTrace.h"

namespace {

using runner_trace::Quote;

// The value of `key=` in a trace line, or "<missing>".
std::string Field(const std::string& line, const std::string& key) {
  std::istringstream in(line);
  for (std::string token; in >> token;) {
    if (token.rfind(key + "=", 0) == 0) return token.substr(key.size() + 1);
  }
  return "<missing>";
}

class DistortionRunnerTest : public ::testing::Test {
 protected:
  void SetUp() override { runner_trace::CopyRooms(root_.Path()); }
  scratch::ScratchFolder root_{"varnholt-ripple"};
};

TEST_F(DistortionRunnerTest, NewGameRipplesForItsFirst120Passes) {
  const runner_trace::Trace trace = runner_trace::PlayThrough(
      root_.Path(), 130, "",
      "--new-game --shot 30:" + Quote((root_ / "ripple.png").string()) + " --shot 125:" +
          Quote((root_ / "still.png").string()));
  std::vector<std::string> lines;
  for (size_t pass = 0; pass < trace.size(); ++pass) lines.push_back(trace.Text(pass));
  ASSERT_EQ(lines.size(), 130u);
  for (size_t pass = 0; pass < lines.size(); ++pass) {
    const std::string on = pass < 120 ? "1" : "0";
    ASSERT_EQ(Field(lines[pass], "distort"), on) << lines[pass];
    ASSERT_EQ(Field(lines[pass], "warpflag"), on) << lines[pass];
  }

  const auto ripple = platform::LoadPixelBufferPNG((root_ / "ripple.png").string());
  const auto still = platform::LoadPixelBufferPNG((root_ / "still.png").string());
  ASSERT_TRUE(ripple && still);
  ASSERT_EQ(ripple->Width(), still->Width());
  const int zoom = ripple->Width() / 160;
  int differingRows = 0;
  for (int y = 0; y < ripple->Height(); ++y) {
    bool differs = false;
    for (int x = 0; x < ripple->Width(); ++x) {
      const bool same = ripple->ReadPixel(x, y) == still->ReadPixel(x, y);
      if (y < 16 * zoom) {
        ASSERT_TRUE(same) << "status bar at " << x << "," << y;
      }
      differs = differs || !same;
    }
    if (differs) ++differingRows;
  }
  EXPECT_GT(differingRows, 100 * zoom) << "the playfield ripples";
}

}  // namespace
