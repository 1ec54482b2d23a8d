// The title scene run by its state pass by pass, its music tracks ended by
// hand: the logo's build-up and flashes, the rate its logo sound is played
// at, the waits at frames 694 and 695, Start before the wait, and the
// restart of the opening at frame 5000.
#include <map>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "core/Globals.h"
#include "core/ImageManager.h"
#include "platform/Graphics.h"
#include "platform/Keyboard.h"
#include "platform/Sound.h"
#include "scenes/IntroEventThirdPart.h"
#include "scenes/IntroState.h"
#include "scenes/IntroStateThirdPart.h"
#include "scenes/SceneTestSupport.h"
#include "scenes/SceneValues.h"
#include "scenes/objFader.h"
#include "scenes/objFirstIntroLogo.h"
#include "scenes/objStartButton.h"
#include "scenes/objTreeBackdrop.h"
#include "support/ResetGuards.h"

namespace {

class TitleSceneTest : public scenetest::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    state_ = std::make_shared<IntroStateThirdPart>();
    gCurrentState = state_;
    scene_ = std::dynamic_pointer_cast<IntroEventThirdPart>(state_->_event);
    ASSERT_TRUE(scene_);
  }

  static void Pass() {
    if (const auto updating = gCurrentState) updating->Update();
    if (const auto drawing = gCurrentState) drawing->Draw();
  }
  static void PressStart() {
    platform::OnKeyEvent(gKeys.start, true, false);
    platform::OnKeyEvent(gKeys.start, false, false);
  }
  // Runs passes until the scene's frame counter reaches `frame`.
  void RunTo(int frame) {
    while (scene_->_frame < frame && gCurrentState == state_) Pass();
  }

  const testsupport::BuiltInFiles builtIn_;  // the music tracks
  std::shared_ptr<IntroStateThirdPart> state_;
  std::shared_ptr<IntroEventThirdPart> scene_;
};

// The cover fades from white, the logo unfolds once the tree has arrived,
// the screen flashes white three times, and the timeline stops at 694.
TEST_F(TitleSceneTest, LogoBuildsUpAndTheScreenFlashes) {
  struct Expect {
    int frame;  // the frame just run
    float alpha;
    int logoInitialized;
    int logoPart;
    int drawcloud;
  };
  const Expect expected[] = {
      {0, 1.0f, 0, 0, 1},    {1, 0.96f, 0, 0, 1},   {663, -25.52f, 1, 0, 1}, {675, -26.0f, 1, 0, 1},
      {676, -26.04f, 1, 1, 1}, {680, 1.0f, 1, 1, 0},  {684, 1.0f, 1, 1, 0},    {685, 0.0f, 1, 1, 0},
      {687, 1.0f, 1, 1, 0},  {689, 0.0f, 1, 1, 0},  {691, 1.0f, 1, 1, 0},    {692, 1.0f, 1, 1, 0},
      {693, 0.0f, 1, 1, 0},
  };
  for (const Expect& e : expected) {
    RunTo(e.frame + 1);
    ASSERT_EQ(scene_->_frame, e.frame == 693 ? 694 : e.frame + 1);
    EXPECT_NEAR(scene_->_fader->_alpha, e.alpha, 1e-2f) << "frame " << e.frame;
    EXPECT_EQ(scene_->_objFirstIntroLogo->_initialized, e.logoInitialized) << "frame " << e.frame;
    EXPECT_EQ(scene_->_objFirstIntroLogo->_part, e.logoPart) << "frame " << e.frame;
    EXPECT_EQ(scene_->_objTreeBackdrop->_drawcloud, e.drawcloud) << "frame " << e.frame;
  }
  EXPECT_EQ(scene_->_timelinepaused, 1);
  EXPECT_EQ(scene_->_objTreeBackdrop->_birdlist->Count(), 15);
}

// The logo sound starts on frame 670 at rate 1 and is slowed to 0.2 on
// 673; on 675 it is stopped and the sword sound starts on a fresh channel,
// which the rate of 10 set on frame 680 does not reach (it goes to the
// stopped logo channel). The first track plays at volume 1 and rate 1 all
// along, and nothing else plays.
TEST_F(TitleSceneTest, TheLogoSoundIsSlowedToRate0Point2OnFrame673) {
  const scenetest::NewChannels channels;
  const std::string track = "music/qmxIntro3.ogg", logo = "sounds/qmxLogoAppear.wav",
                    sword = "sounds/qmxGetSword.wav";
  for (int frame = 0; frame <= 693; ++frame) {
    RunTo(frame + 1);  // frame `frame` has run
    std::map<std::string, scenetest::VolumeRate> expected{{track, {}}};
    if (frame >= 670 && frame <= 674) expected[logo] = {1.0f, frame >= 673 ? 0.2f : 1.0f};
    if (frame >= 675) expected[sword] = {};
    EXPECT_EQ(channels.Playing(), expected) << "frame " << frame;
  }
}

// Frame 694 waits while the first track plays and frame 695 while the
// introduction track plays; Start is not read at 694 but stays counted and
// is accepted when the frame moves on; the file select follows 30 frames
// later. Left alone after the waits, the scene completes at 5000 and a
// fresh, inactive first opening state becomes current, not appended.
TEST_F(TitleSceneTest, WaitsForEachTrackThenRunsToTheRestart) {
  RunTo(694);
  for (int pass = 0; pass < 5; ++pass) Pass();
  EXPECT_EQ(scene_->_frame, 694);
  EXPECT_EQ(scene_->_pressstart->_initialized, 1);
  platform::StopChannel(scene_->_musicchannel);  // the first track ends
  Pass();
  EXPECT_EQ(scene_->_frame, 695);
  EXPECT_TRUE(platform::ChannelPlaying(scene_->_musicchannel));  // the introduction track
  for (int pass = 0; pass < 5; ++pass) Pass();
  EXPECT_EQ(scene_->_frame, 695);
  platform::StopChannel(scene_->_musicchannel);  // the introduction track ends
  Pass();
  EXPECT_EQ(scene_->_frame, 696);
  EXPECT_EQ(scene_->_timelinepaused, 0);
  EXPECT_TRUE(platform::ChannelPlaying(scene_->_musicchannel));  // the looping track

  RunTo(5000);
  EXPECT_EQ(scene_->_complete, 0);
  Pass();
  EXPECT_EQ(scene_->_complete, 1);
  EXPECT_FALSE(platform::ChannelPlaying(scene_->_musicchannel));
  EXPECT_EQ(gCurrentState, state_);
  Pass();
  const auto opening = std::dynamic_pointer_cast<IntroState>(gCurrentState);
  ASSERT_TRUE(opening);
  EXPECT_FALSE(std::dynamic_pointer_cast<IntroStateThirdPart>(gCurrentState));
  EXPECT_EQ(opening->_active, 0);
  EXPECT_EQ(gStates->Count(), 0);
}

TEST_F(TitleSceneTest, StartWhileWaitingAtFrame694IsAcceptedWhenTheFrameMovesOn) {
  RunTo(694);
  PressStart();
  Pass();
  Pass();
  EXPECT_EQ(scene_->_starthit, 0);
  platform::StopChannel(scene_->_musicchannel);
  Pass();  // moves on to 695 and reads the press
  EXPECT_EQ(scene_->_starthit, 1);
  for (int pass = 1; pass < 30; ++pass) {
    if (pass == 10) PressStart();  // read and ignored
    Pass();
    ASSERT_EQ(gCurrentState, state_) << pass;
  }
  EXPECT_NEAR(scene_->_fader->_alpha, 30 * 0.125f, 1e-4f);
  Pass();
  EXPECT_NE(gCurrentState, state_);
  EXPECT_EQ(gCurrentState->_active, 1);
  EXPECT_EQ(gCurrentState->_candraw, 1);
  EXPECT_EQ(gFade, 1.0f);
  EXPECT_EQ(gStates->Count(), 0);
}

// Start before frame 694 restarts the title: a new title state, not
// appended, whose scene begins at frame 694 with the tree in place and the
// introduction track started at once on its idle channel.
TEST_F(TitleSceneTest, StartBeforeTheLogoStandsRestartsTheTitlePastIt) {
  RunTo(300);
  PressStart();
  Pass();
  const auto restarted = std::dynamic_pointer_cast<IntroStateThirdPart>(gCurrentState);
  ASSERT_TRUE(restarted);
  EXPECT_NE(restarted, state_);
  EXPECT_EQ(restarted->_active, 1);
  EXPECT_EQ(gStates->Count(), 0);
  EXPECT_EQ(gSkipToTitle, 1);
  EXPECT_EQ(scene_->_active, 0);
  EXPECT_FALSE(platform::ChannelPlaying(scene_->_musicchannel));

  Pass();
  const auto title = std::dynamic_pointer_cast<IntroEventThirdPart>(restarted->_event);
  ASSERT_TRUE(title);
  EXPECT_EQ(gSkipToTitle, 0);
  EXPECT_EQ(title->_frame, 695);
  EXPECT_EQ(title->_objTreeBackdrop->_y, 0.0f);
  EXPECT_EQ(title->_objTreeBackdrop->_drawcloud, 0);
  EXPECT_EQ(title->_objFirstIntroLogo->_initialized, 1);  // at the end of its first frame
  EXPECT_EQ(title->_objFirstIntroLogo->_part, 1);
  EXPECT_EQ(title->_fader->_alpha, 0.0f);
  EXPECT_TRUE(platform::ChannelPlaying(title->_musicchannel));
}

}  // namespace
