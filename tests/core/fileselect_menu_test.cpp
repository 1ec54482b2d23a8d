// The file select: the two menus under the keys, the message speed chosen,
// the menu sounds not restarted while they play, the white fade-out and the
// hand-over to the game-start state.
#include <cstdint>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "CoreTestSupport.h"
#include "core/FileSelectState.h"
#include "core/Globals.h"
#include "core/ResourceManager.h"
#include "dialog/DialogValues.h"
#include "platform/Embedded.h"
#include "platform/Graphics.h"
#include "platform/Keyboard.h"
#include "platform/Sound.h"
#include "support/ResetGuards.h"

namespace {

class FileSelectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    coretest::StartHeadless();
    gResources->LoadResources();
    platform::FlushKeys();
    menu_ = std::make_shared<FileSelectState>();
    gCurrentState = menu_;
    menu_->Initialize();
    gFade = 1.0f;
  }
  void TearDown() override {
    platform::FlushKeys();
    ResetGameValues();
  }

  // One frame with `keys` hit once each since the previous frame.
  void Frame(const std::vector<int>& keys = {}) {
    for (int key : keys) Tap(key);
    menu_->Update();
  }
  static void Tap(int key) {
    platform::OnKeyEvent(key, true, false);
    platform::OnKeyEvent(key, false, false);
  }
  // The menu drawn alone into a cleared picture: R, G, B of its pixel at
  // (2, 2), on the backdrop away from the hero and the speed panel.
  std::vector<int> DrawnPixel() {
    platform::Cls();
    menu_->Draw();
    const uint32_t pixel = platform::BackBuffer().ReadPixel(2, 2);
    return {static_cast<int>((pixel >> 16) & 0xFF), static_cast<int>((pixel >> 8) & 0xFF),
            static_cast<int>(pixel & 0xFF)};
  }

  const testsupport::BuiltInFiles builtIn_;
  std::shared_ptr<FileSelectState> menu_;
};

TEST_F(FileSelectTest, TheConfirmedCursorSetsTheMessageSpeed) {
  struct Case {
    int lefts;
    int rights;
    int speed;
  };
  const Case cases[] = {{0, 0, 4}, {1, 0, 5}, {2, 0, 6}, {5, 0, 6},
                        {0, 1, 3}, {0, 2, 2}, {0, 7, 2}, {2, 1, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.lefts << " left, " << c.rights << " right");
    SetUp();
    EXPECT_EQ(gMessageSpeed, 3);
    Frame({gKeys.a});
    ASSERT_EQ(menu_->_state, FileSelectState::kSpeedMenu);
    for (int i = 0; i < c.lefts; ++i) Frame({gKeys.left});
    for (int i = 0; i < c.rights; ++i) Frame({gKeys.right});
    Frame({gKeys.a});
    EXPECT_EQ(menu_->_state, FileSelectState::kFadingOut);
    EXPECT_EQ(gMessageSpeed, c.speed);
    TearDown();
  }
}

TEST_F(FileSelectTest, CursorAtAnEndNeitherMovesNorPlays) {
  Frame({gKeys.a});
  for (int i = 0; i < 2; ++i) Frame({gKeys.left});
  platform::StopChannel(menu_->_soundchannel);
  Frame({gKeys.left});
  EXPECT_EQ(menu_->_speedcursorposition, 0);
  EXPECT_FALSE(platform::ChannelPlaying(menu_->_soundchannel));
  for (int i = 0; i < 4; ++i) Frame({gKeys.right});
  platform::StopChannel(menu_->_soundchannel);
  Frame({gKeys.right});
  EXPECT_EQ(menu_->_speedcursorposition, 4);
  EXPECT_FALSE(platform::ChannelPlaying(menu_->_soundchannel));
}

TEST_F(FileSelectTest, TheErrorSoundIsNotRestartedWhileItPlays) {
  Frame({gKeys.up});
  const platform::ChannelPtr first = menu_->_soundchannel;
  ASSERT_TRUE(platform::ChannelPlaying(first));
  Frame({gKeys.up});
  Frame({gKeys.down});
  EXPECT_EQ(menu_->_soundchannel, first);
  EXPECT_EQ(menu_->_state, FileSelectState::kFileMenu);
  platform::StopChannel(first);
  Frame({gKeys.down});
  EXPECT_NE(menu_->_soundchannel, first);
  EXPECT_TRUE(platform::ChannelPlaying(menu_->_soundchannel));
}

TEST_F(FileSelectTest, AKeyHitTwiceBetweenTwoFramesDoesNotCount) {
  Frame({gKeys.a, gKeys.a});
  EXPECT_EQ(menu_->_state, FileSelectState::kFileMenu);
  Frame({gKeys.a});
  EXPECT_EQ(menu_->_state, FileSelectState::kSpeedMenu);
}

TEST_F(FileSelectTest, BGoesBackAndTheCursorStartsAgainInTheMiddle) {
  Frame({gKeys.a});
  Frame({gKeys.right});
  Frame({gKeys.b});
  EXPECT_EQ(menu_->_state, FileSelectState::kFileMenu);
  Frame({gKeys.a});
  EXPECT_EQ(menu_->_speedcursorposition, 2);
  // A and B in one frame: the confirm's flush leaves B uncounted.
  Frame({gKeys.a, gKeys.b});
  EXPECT_EQ(menu_->_state, FileSelectState::kFadingOut);
}

TEST_F(FileSelectTest, TheTitlesWhiteClearsAndTheConfirmFadesOutOverTwentyFrames) {
  Frame();
  EXPECT_FLOAT_EQ(gFade, 0.75f);
  const std::vector<int> backdrop = DrawnPixel();  // the cover at alpha 0
  for (int i = 0; i < 4; ++i) Frame();
  EXPECT_FLOAT_EQ(gFade, -0.25f);  // keeps falling
  Frame({gKeys.a});
  Frame({gKeys.a});
  EXPECT_EQ(gFade, 0.0f);
  EXPECT_FALSE(platform::ChannelPlaying(menu_->_musicchannel));
  for (int i = 1; i < 20; ++i) {
    Frame();
    ASSERT_EQ(gCurrentState, menu_) << "fade frame " << i;
  }
  EXPECT_NEAR(menu_->_fadeoutvalue, 0.95f, 1e-5f);
  EXPECT_EQ(gFade, 0.0f);  // the fade amount stands still while fading out
  // The cover is (248, 248, 248) at that alpha over the backdrop.
  const std::vector<int> covered = DrawnPixel();
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_NEAR(covered[i], 248 * 0.95 + backdrop[i] * 0.05, 1.0) << "channel " << i << " over " << backdrop[i];
  }
  Frame();
  ASSERT_NE(gCurrentState, menu_);
  EXPECT_EQ(gCurrentState->ClassName(), "BeginGameState");
  EXPECT_EQ(gCurrentState->_active, 1);
  EXPECT_EQ(gCurrentState->_candraw, 1);
  EXPECT_EQ(gStates->Count(), 0);
}

}  // namespace
