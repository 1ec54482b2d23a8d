// The distortion through the real frame loop in play: the first frame of a
// distortion bends the whole frame; from then on the in-game state captures
// its tile layer, which alone is bent, with the hero and the status bar
// laid over it unbent. At a zoom above 1 the window shows the bent frame
// enlarged. Set VARNHOLT_SHOT_DIR to keep the pictures.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "EffectsTestSupport.h"
#include "core/DisplaySetup.h"
#include "core/GameManager.h"
#include "core/Globals.h"
#include "core/ImageManager.h"
#include "core/Links.h"
#include "core/ResourceManager.h"
#include "core/State.h"
#include "effects/EffectsValues.h"
#include "effects/SinScreen.h"
#include "objects/Brem.h"
#include "platform/Display.h"
#include "platform/Embedded.h"
#include "platform/Graphics.h"
#include "support/ResetGuards.h"
#include "world/Map.h"
#include "world/MapWarp.h"
#include "world/WorldValues.h"

namespace {

// Play in room 194 of a new game, at a zoom, once the game start's ripple
// is over.
class PlayTest : public ::testing::Test {
 protected:
  void StartPlay(int zoom) {
    zoom_ = zoom;
    old_ = std::filesystem::current_path();
    std::filesystem::current_path(VARNHOLT_BIN_DIR);
    platform::HeadlessOptions options;
    options.afterPresent = [this](int, const platform::PixelBuffer& picture) {
      presented_ = picture.Copy();
    };
    effectstest::StartHeadless(std::move(options));
    platform::RegisterEmbeddedFiles();  // gone again with files_
    ASSERT_EQ(gResources->LoadResources(), 1);
    gEffects = 1;
    gZoomX = gZoomY = zoom;
    InitGraphics();
    gGameManager->BeginGame();
    // Play on until a distortion of the game start (if any) is over.
    for (int pass = 0; pass < 400 && (gSinScreen->active == 1 || gWarpFlag == 1); ++pass) {
      gGameManager->RunPass();
    }
    ASSERT_EQ(gSinScreen->active, 0);
    ASSERT_EQ(gWarpFlag, 0);
  }
  void TearDown() override {
    std::filesystem::current_path(old_);
    ResetGameValues();
  }

  const testsupport::EmbeddedFilesReset files_;

  void Keep(const platform::PixelBuffer& picture, const std::string& name) const {
    if (const char* dir = std::getenv("VARNHOLT_SHOT_DIR")) {
      platform::SavePixelBufferPNG(
          picture, std::string(dir) + "/zoom" + std::to_string(zoom_) + "-" + name);
    }
  }

  // What the processor makes of `frame` with the wave `wave` (the processor
  // and the warp flag are left as they are).
  static platform::PixelBufferPtr Bent(const SinScreen& wave, const platform::PixelBufferPtr& frame) {
    const int warpFlag = gWarpFlag;
    SinScreen copy = wave;
    copy.inputimage = frame;
    auto bent = copy.Process();
    gWarpFlag = warpFlag;
    return bent;
  }

  // The window's pixel showing logical pixel (x, y), opaque.
  uint32_t Shown(const platform::PixelBuffer& window, int x, int y) const {
    return window.ReadPixel(x * zoom_, y * zoom_) | 0xFF000000u;
  }

  int zoom_ = 1;
  std::filesystem::path old_;
  platform::PixelBufferPtr presented_;  // the picture of the last pass shown
};

class DistortionFrameLoopTest : public PlayTest, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(StartPlay(GetParam())); }
};

class MapWarpInPlayTest : public PlayTest {
 protected:
  void SetUp() override { ASSERT_NO_FATAL_FAILURE(StartPlay(1)); }
};

TEST_P(DistortionFrameLoopTest, TileLayerBendsUnderTheHeroAndTheStatusBar) {
  gSinScreen->initialized = 0;
  gSinScreen->InitializePhaseIn();
  gSinScreen->active = 1;

  // First frame: the preset has cleared the warp flag, so the frame loop
  // bends the whole frame, with the status rows drawn unbent on top.
  gCurrentState->Update();
  gCurrentState->Draw();
  const auto drawn = platform::GrabPixels(0, 0, kScreenWidth, kScreenHeight);
  const auto expected = Bent(*gSinScreen, drawn);
  gGameManager->ProcessEffects();
  const auto first = platform::BackBuffer().Copy();
  Keep(*drawn, "distortion-0-undistorted.png");
  Keep(*first, "distortion-1-whole-frame.png");
  EXPECT_EQ(gWarpFlag, 1);
  int bentRows = 0;
  for (int y = 0; y < kScreenHeight; ++y) {
    bool rowDiffers = false;
    for (int x = 0; x < kScreenWidth; ++x) {
      const uint32_t want = y < kStatusBarHeight ? drawn->ReadPixel(x, y) : expected->ReadPixel(x, y);
      ASSERT_EQ(Shown(*first, x, y), want | 0xFF000000u) << x << "," << y;
      rowDiffers = rowDiffers || Shown(*first, x, y) != (drawn->ReadPixel(x, y) | 0xFF000000u);
    }
    if (rowDiffers) ++bentRows;
  }
  EXPECT_GT(bentRows, 100) << "the playfield rows are shifted";
  platform::Flip();
  platform::Cls();
  platform::ProcessMessages();

  // Following frames: tile layer bent, the other layers laid over it.
  for (int pass = 2; pass <= 40; ++pass) {
    const SinScreen before = *gSinScreen;
    gGameManager->RunPass();
    if (pass != 2 && pass != 40) continue;
    ASSERT_TRUE(presented_);
    ASSERT_TRUE(gCaptures[0] && gCaptures[1]);
    const auto tiles = Bent(before, gCaptures[0]);
    int objectPixels = 0;
    for (int y = 0; y < kScreenHeight; ++y) {
      for (int x = 0; x < kScreenWidth; ++x) {
        const uint32_t over = gCaptures[1]->ReadPixel(x, y);
        const bool masked = (over & 0xFFFFFF) == 0xFF00FF;
        if (!masked) ++objectPixels;
        uint32_t want = masked ? tiles->ReadPixel(x, y) : over;
        if (masked && y < kStatusBarHeight) want = 0xFFF8D088;  // the play clear colour
        ASSERT_EQ(Shown(*presented_, x, y), want | 0xFF000000u)
            << "pass " << pass << " at " << x << "," << y;
      }
    }
    EXPECT_GT(objectPixels, 0) << "the hero lies over the tiles";
    Keep(*presented_, "distortion-" + std::to_string(pass) + ".png");
  }
  EXPECT_EQ(gSinScreen->time, 40.0f);
}

TEST_F(MapWarpInPlayTest, CarriesTheHeroToTheNewRoomBehindTheWaves) {
  const auto hero = gCurrentState->_objects->All<actBrem>();
  ASSERT_EQ(hero.size(), 1u);
  gTargetMap = 2;
  gTargetRoom = 195;
  gWarpRequest = 1;
  for (int frame = 1; frame <= 331; ++frame) {
    gGameManager->RunPass();
    ASSERT_TRUE(presented_);
    if (frame < 331) {
      ASSERT_EQ(hero[0]->_active, 0) << "frame " << frame;
    }
    if (frame == 166) {
      for (int y = 0; y < kScreenHeight; ++y) {
        for (int x = 0; x < kScreenWidth; ++x) ASSERT_EQ(Shown(*presented_, x, y), 0xFFF8F8F8u);
      }
    }
    if (frame == 60 || frame == 140 || frame == 166 || frame == 300) {
      Keep(*presented_, "warp-" + std::to_string(frame) + ".png");
    }
  }
  EXPECT_EQ(gWarpRequest, 0);
  EXPECT_EQ(gWarpState, 0);
  EXPECT_EQ(gCurrentRoom, 195);
  EXPECT_EQ(gCurrentMap->_mapid, 2);
  EXPECT_EQ(gFade, 0.0f);
  EXPECT_EQ(gSinScreen->active, 0);
  EXPECT_EQ(hero[0]->_active, 1);
}

INSTANTIATE_TEST_SUITE_P(Zoom, DistortionFrameLoopTest, ::testing::Values(1, 2),
                         [](const auto& zoom) { return "zoom" + std::to_string(zoom.param); });

}  // namespace
