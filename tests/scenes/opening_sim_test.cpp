// The opening and the title played by the headless runner from start-up:
// the hand-overs between the three parts, the Start key in each, the
// title's wait while its music plays, and pictures of the screen.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/PixelBuffer.h"
#include "support/RunnerTrace.h"

namespace {

using runner_trace::Quote;
using runner_trace::Trace;
using runner_trace::TraceLine;

class OpeningSimTest : public ::testing::Test {
 protected:
  // Runs the program from start-up for `frames` passes with the key script
  // `keys`; `shots` are extra runner options.
  Trace Run(int frames, const std::string& keys, const std::string& shots = "") {
    return runner_trace::PlayThrough(root_.Path(), frames, keys, shots);
  }

  std::string Shot(int pass, const std::string& name) const {
    return "--shot " + std::to_string(pass) + ":" + Quote((root_ / name).string());
  }

  // Whether every pixel of `asset` that is not the mask colour appears at
  // (x, y) + its place in the 3x-zoomed picture `shot`; only the asset's
  // columns and rows below `width` and `height` are compared.
  static void ExpectPictureAt(const platform::PixelBuffer& shot, const std::string& asset, int x, int y,
                              int width = 1 << 20, int height = 1 << 20) {
    const auto picture = platform::LoadPixelBufferPNG(std::string(VARNHOLT_SOURCE_DIR) + "/assets/graphics/" + asset);
    ASSERT_TRUE(picture) << asset;
    int compared = 0;
    int differing = 0;
    for (int py = 0; py < std::min(height, picture->Height()); ++py) {
      for (int px = 0; px < std::min(width, picture->Width()); ++px) {
        const uint32_t want = picture->ReadPixel(px, py) & 0xFFFFFFu;
        if (want == 0xFF00FFu || (picture->ReadPixel(px, py) >> 24) < 128) continue;
        const int sx = x + px;
        const int sy = y + py;
        if (sx < 0 || sy < 0 || sx >= 160 || sy >= 144) continue;
        ++compared;
        if ((shot.ReadPixel(sx * 3 + 1, sy * 3 + 1) & 0xFFFFFFu) != want) ++differing;
      }
    }
    EXPECT_GT(compared, 0) << asset;
    EXPECT_EQ(differing, 0) << asset << ": " << differing << " of " << compared << " pixels differ";
  }

  scratch::ScratchFolder root_{"varnholt-opening"};
};

// Left alone, the first part runs frames 0 to 2200 and the second part
// frames 0 to 1450; each hands over on the update after its last frame.
TEST_F(OpeningSimTest, PartsHandOverAfterTheirLastFrames) {
  const Trace trace = Run(3656, "", Shot(100, "credits.png") + " " + Shot(3000, "room.png"));
  ASSERT_EQ(trace.size(), 3656u);
  struct Expect {
    int pass;
    const char* state;
    const char* scene;  // the scene's frame counter after the pass
    float fade;
  };
  const Expect expected[] = {
      {0, "IntroState", "1", 0.0f},
      {2200, "IntroState", "2201", 0.0f},
      {2201, "IntroStateSecondPart", "0", 0.0f},  // drawn, not yet updated
      {2202, "IntroStateSecondPart", "1", 0.0f},
      {3601, "IntroStateSecondPart", "1400", 0.0f},    // frame 1399: still below 1400
      {3602, "IntroStateSecondPart", "1401", -6.35f},  // the second fader from frame 1400
      {3627, "IntroStateSecondPart", "1426", -0.1f},
      {3628, "IntroStateSecondPart", "1427", 0.15f},
      {3632, "IntroStateSecondPart", "1431", 1.15f},
      {3652, "IntroStateSecondPart", "1451", 6.15f},
      {3653, "IntroStateThirdPart", "0", 6.15f},
      {3654, "IntroStateThirdPart", "1", 0.0f},  // the title's frame 0 clears the fade
  };
  for (const Expect& e : expected) {
    const TraceLine& line = trace[static_cast<size_t>(e.pass)];
    EXPECT_EQ(line.at("state"), e.state) << "pass " << e.pass;
    EXPECT_EQ(line.at("scene"), e.scene) << "pass " << e.pass;
    EXPECT_NEAR(std::stof(line.at("fade")), e.fade, 1e-3f) << "pass " << e.pass;
  }
  // The second fader sets the light grey clear colour on every draw.
  EXPECT_EQ(trace[2300].at("clear"), "224,224,224");

  const auto credits = platform::LoadPixelBufferPNG((root_ / "credits.png").string());
  ASSERT_TRUE(credits);
  ExpectPictureAt(*credits, "intro/qmxIntroCredits.png", 0, 0);
  // Second part frame 798: the relic room scrolled to rest at y 0 (its left
  // wall, left of the torches and the relic pieces).
  const auto room = platform::LoadPixelBufferPNG((root_ / "room.png").string());
  ASSERT_TRUE(room);
  ExpectPictureAt(*room, "intro/qmxIntroOrvantisRoom.png", 0, 0, 32);
}

// Start is consumed but ignored before frame 31; from frame 31 it leaves
// for the title, which starts at its frame 694 with the logos standing,
// starts its introduction track at once and waits at 695 while that track
// plays; then the timeline moves one frame per pass.
TEST_F(OpeningSimTest, StartSkipsToTheTitleWhichWaitsWhileItsIntroductionTrackPlays) {
  const std::string keys =
      "20 F down\n21 F up\n"   // frame 20: ignored
      "40 F down\n41 F up\n";  // frame 40: to the title
  const Trace trace = Run(600, keys, Shot(60, "title.png"));
  for (int pass = 20; pass < 40; ++pass) ASSERT_EQ(trace[static_cast<size_t>(pass)].at("state"), "IntroState") << pass;
  EXPECT_EQ(trace[40].at("state"), "IntroStateThirdPart");
  EXPECT_EQ(trace[40].at("scene"), "0");    // the new title is drawn, not yet updated
  EXPECT_EQ(trace[41].at("scene"), "695");  // frame 694 ran once: its music channel was idle

  size_t moved = 41;
  while (moved < trace.size() && trace[moved].at("scene") == "695") ++moved;
  ASSERT_LT(moved, trace.size() - 2);
  EXPECT_GT(moved, 41u + 60u);  // the introduction track lasts for more than a second
  EXPECT_EQ(trace[moved].at("scene"), "696");
  EXPECT_EQ(trace[moved + 1].at("scene"), "697");

  const auto title = platform::LoadPixelBufferPNG((root_ / "title.png").string());
  ASSERT_TRUE(title);
  // The logos picture, left of the nut picture and above the prompt.
  ExpectPictureAt(*title, "intro/qmxLogos.png", 11, 20, 84, 96);
  ExpectPictureAt(*title, "intro/qmxIntroLogoNut.png", 95, 47);
  ExpectPictureAt(*title, "intro/qmxPressStart.png", 36, 116);
}

// Start on the title past frame 694 is accepted once; the file select
// follows 30 passes after the accepted press, with the fade amount at 1,
// whatever is pressed meanwhile.
TEST_F(OpeningSimTest, StartOnTheTitleLeadsToTheFileSelectThirtyFramesLater) {
  const std::string keys = "40 F down\n41 F up\n100 F down\n101 F up\n110 F down\n111 F up\n";
  const Trace trace = Run(135, keys);
  for (size_t pass = 40; pass < 130; ++pass) ASSERT_EQ(trace[pass].at("state"), "IntroStateThirdPart") << pass;
  EXPECT_EQ(trace[130].at("state"), "FileSelectState");
  EXPECT_EQ(trace[130].at("fade"), "1");
}

// Start in the second part leaves for the title at once, on any frame.
TEST_F(OpeningSimTest, StartInTheSecondPartLeavesForTheTitle) {
  const Trace trace = Run(2215, "2210 F down\n2211 F up\n");
  EXPECT_EQ(trace[2209].at("state"), "IntroStateSecondPart");
  EXPECT_EQ(trace[2210].at("state"), "IntroStateThirdPart");
  EXPECT_EQ(trace[2211].at("scene"), "695");
  EXPECT_EQ(trace[2214].at("state"), "IntroStateThirdPart");
}

}  // namespace
