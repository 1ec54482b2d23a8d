// The ripple of a new game's first room on the headless runner: the
// distortion runs on the first 120 passes, and the window's status rows stay
// as they are when nothing ripples.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "platform/PixelBuffer.h"
#include "support/RunnerTrace.h"

namespace fs = std::filesystem;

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
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("varnholt-ripple-" + std::to_string(std::random_device{}()));
    fs::create_directories(root_);
    fs::copy(fs::path(VARNHOLT_BIN_DIR) / "Rooms", root_ / "Rooms", fs::copy_options::recursive);
  }
  void TearDown() override {
    std::error_code ignored;
    fs::remove_all(root_, ignored);
  }
  fs::path root_;
};

TEST_F(DistortionRunnerTest, NewGameRipplesForItsFirst120Passes) {
  const fs::path out = root_ / "trace.txt";
  const std::string command =
      Quote(std::string(VARNHOLT_BIN_DIR) + "/varnholt-sim") + " --root " + Quote(root_.string()) +
      " --new-game --trace --frames 130 --shot 30:" + Quote((root_ / "ripple.png").string()) +
      " --shot 125:" + Quote((root_ / "still.png").string()) + " >" + Quote(out.string()) + " 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0);

  std::vector<std::string> lines;
  std::ifstream in(out);
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("pass=", 0) == 0) lines.push_back(line);
  }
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
