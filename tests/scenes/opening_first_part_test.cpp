// The first opening part run by its state pass by pass: the fader and view
// curves its script produces, the rider's place, and the Start key.
#include <cstdint>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "core/Globals.h"
#include "core/ImageManager.h"
#include "platform/Graphics.h"
#include "platform/Keyboard.h"
#include "scenes/IntroEvent.h"
#include "scenes/IntroState.h"
#include "scenes/IntroStateThirdPart.h"
#include "scenes/SceneTestSupport.h"
#include "scenes/SceneValues.h"
#include "scenes/objFader.h"
#include "scenes/objLetterbox.h"
#include "scenes/objMountainView.h"

namespace {

class FirstPartTest : public scenetest::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    state_ = std::make_shared<IntroState>();
    gCurrentState = state_;
    scene_ = std::dynamic_pointer_cast<IntroEvent>(state_->_event);
    ASSERT_TRUE(scene_);
  }

  // One pass of the frame loop: the current state's update, then the draw
  // of the state current after it.
  static void Pass() {
    platform::Cls();
    if (const auto updating = gCurrentState) updating->Update();
    if (const auto drawing = gCurrentState) drawing->Draw();
  }

  std::shared_ptr<IntroState> state_;
  std::shared_ptr<IntroEvent> scene_;
};

// The values after the update of each listed frame (pass f runs frame f).
TEST_F(FirstPartTest, FaderAndViewFollowTheScript) {
  struct Expect {
    int frame;
    float alpha;
    float yview;
    int letterbox;
  };
  const Expect expected[] = {
      {0, 0.96f, 64.0f, 0},    {24, 0.0f, 64.0f, 0},     {190, 0.0f, 64.0f, 0},
      {215, 1.0f, 64.0f, 0},   {220, 1.2f, 64.0f, 0},    {221, 1.0f, 64.0f, 0},
      {251, 1.0f, 64.0f, 24},  {252, 1.0f, 64.0f, 24},   {352, 0.25f, 64.0f, 24},
      {389, -0.0275f, 27.0f, 24}, {480, -0.71f, -18.5f, 24}, {1160, -0.71f, -18.5f, 0},
      {2166, -0.03f, -18.5f, 0}, {2192, 1.01f, -18.5f, 0}, {2199, 1.29f, -18.5f, 0},
  };
  size_t next = 0;
  for (int frame = 0; frame <= 2199 && next < std::size(expected); ++frame) {
    Pass();
    if (frame != expected[next].frame) continue;
    const Expect& e = expected[next++];
    EXPECT_NEAR(scene_->_fader->_alpha, e.alpha, 1e-3f) << "frame " << e.frame;
    EXPECT_FLOAT_EQ(scene_->_yview, e.yview) << "frame " << e.frame;
    EXPECT_EQ(scene_->_letterbox->_y, e.letterbox) << "frame " << e.frame;
  }
  EXPECT_EQ(next, std::size(expected));
  EXPECT_EQ(scene_->_complete, 0);
  Pass();  // frame 2200
  EXPECT_EQ(scene_->_complete, 1);
  EXPECT_FLOAT_EQ(scene_->_fader->_alpha, 1.0f);
  EXPECT_EQ(gCurrentState, state_);
  Pass();  // the hand-over: the second part is current and appended
  EXPECT_NE(gCurrentState, state_);
  EXPECT_EQ(gStates->Count(), 1);
  EXPECT_EQ(gFade, 0.0f);  // the first part never writes the fade amount
}

// The rider's base y and its own rise are truncated apart: at frame 480 it
// is drawn at 109 + (-5) = 104 over the sky (the lower bar covers it from
// row 120).
TEST_F(FirstPartTest, RiderIsDrawnAtItsTruncatedPlace) {
  std::vector<platform::PixelBufferPtr> frames;
  for (int i = 0; i < 5; ++i) {
    auto frame = platform::CreatePixelBuffer(16, 32);
    frame->Fill(0xFF00FF00u | static_cast<uint32_t>(i));
    frames.push_back(frame);
  }
  scene_->_mountains->_bremhorse->_image = std::make_shared<platform::Image>(frames, 0);
  for (int frame = 0; frame <= 480; ++frame) {
    platform::SetClearColor(0, 0, 0);
    Pass();
  }
  const platform::PixelBuffer& screen = platform::BackBuffer();
  EXPECT_EQ(screen.ReadPixel(72, 104) & 0xFFFFFF00u, 0xFF00FF00u);
  EXPECT_EQ(screen.ReadPixel(87, 119) & 0xFFFFFF00u, 0xFF00FF00u);
  EXPECT_EQ(screen.ReadPixel(72, 103) & 0xFFFFFFu, 0x110026u);  // the night sky
  EXPECT_EQ(screen.ReadPixel(71, 104) & 0xFFFFFFu, 0x110026u);
}

// Start is read on every frame; before frame 31 the press is used up and
// ignored, from frame 31 to 2200 it makes a new title state current (not
// appended), sets the skip-to-title flag and ends this scene, even on the
// frame where the scene completes.
TEST_F(FirstPartTest, StartFromFrame31SkipsToTheTitle) {
  struct Case {
    int pressFrame;
    bool skips;
  };
  const Case cases[] = {{0, false}, {30, false}, {31, true}, {1000, true}, {2200, true}};
  for (const Case& c : cases) {
    SetUp();
    for (int frame = 0; frame < c.pressFrame; ++frame) Pass();
    platform::OnKeyEvent(gKeys.start, true, false);
    platform::OnKeyEvent(gKeys.start, false, false);
    Pass();
    if (!c.skips) {
      EXPECT_EQ(gCurrentState, state_) << "press on frame " << c.pressFrame;
      Pass();  // the press was used up: nothing happens on the next frame either
      EXPECT_EQ(gCurrentState, state_) << "press on frame " << c.pressFrame;
      EXPECT_EQ(gSkipToTitle, 0);
      continue;
    }
    EXPECT_TRUE(std::dynamic_pointer_cast<IntroStateThirdPart>(gCurrentState)) << "press on frame " << c.pressFrame;
    EXPECT_EQ(gStates->Count(), 0);
    EXPECT_EQ(scene_->_active, 0);
    // The title scene takes the flag on its first update.
    EXPECT_EQ(gSkipToTitle, 1);
    Pass();
    EXPECT_EQ(gSkipToTitle, 0);
    EXPECT_TRUE(std::dynamic_pointer_cast<IntroStateThirdPart>(gCurrentState));
  }
}

}  // namespace
