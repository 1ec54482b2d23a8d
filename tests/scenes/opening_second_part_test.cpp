// The second opening part run frame by frame: the hero's walk up the relic
// room under the scene's Up counter, the relic pieces' moves, and the
// volume the scene sets on its music.
#include <map>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "core/Globals.h"
#include "core/ImageManager.h"
#include "core/State.h"
#include "objects/Brem.h"
#include "platform/Keyboard.h"
#include "scenes/IntroEventSecondPart.h"
#include "scenes/SceneTestSupport.h"
#include "scenes/objIntroOrvantis.h"
#include "scenes/objSecondIntroBackdrop.h"
#include "support/ResetGuards.h"

namespace {

class SecondPartTest : public scenetest::SceneTest {
 protected:
  // The scene's step of frames up to and including `last`.
  void RunThrough(int last) {
    while (scene_._frame <= last) {
      scene_.Initialize();
      scene_.Update();
      gImageManager->Clear();
    }
  }
  IntroEventSecondPart scene_;
};

// The second part's hero walks up the relic room in nine bursts of the Up
// counter: the picture scrolls down with him until it reaches y 0 on frame
// 573 and he stands at (72, 70); the relic pieces end their moves at their
// meeting places; then the floater lifts him.
TEST_F(SecondPartTest, HeroWalksUpTheRoomAndThePiecesMeet) {
  RunThrough(573);
  EXPECT_EQ(scene_._objBackdrop->_y, 0.0f);
  EXPECT_FLOAT_EQ(scene_._brem->_x, 72.0f);
  EXPECT_FLOAT_EQ(scene_._brem->_y, 70.0f);
  RunThrough(939);
  EXPECT_FLOAT_EQ(scene_._brem->_y, 70.0f);
  EXPECT_EQ(scene_._brem->_state, kHeroStand);
  EXPECT_FLOAT_EQ(scene_._objOrvantisLeft->_x, 55.125f);
  EXPECT_FLOAT_EQ(scene_._objOrvantisTop->_y, 9.375f);
  EXPECT_FLOAT_EQ(scene_._objOrvantisRight->_x, 88.875f);
  EXPECT_EQ(scene_._objOrvantisTop->_x, 72.0f);
  EXPECT_EQ(scene_._objOrvantisLeft->_y, 32.0f);
  // From frame 940 he floats: three up-up-down groups lift him 9 pixels.
  RunThrough(940 + 188);
  EXPECT_FLOAT_EQ(scene_._brem->_y, 61.0f);
}

// The music plays at full volume until frame 1400 turns it down to 0.925
// for the white fade, and stops with the scene on frame 1450; it and every
// sound the scene starts play at rate 1, and the sounds at volume 1.
TEST_F(SecondPartTest, TheMusicIsTurnedDownFromFrame1400UntilItStopsOn1450) {
  const testsupport::BuiltInFiles builtIn;  // the music track and the sounds
  const scenetest::NewChannels channels;
  const std::string music = "music/qmxIntro2.ogg";
  for (int frame = 0; frame <= 1450; ++frame) {
    RunThrough(frame);
    std::map<std::string, scenetest::VolumeRate> playing = channels.Playing();
    if (frame < 1450) {
      ASSERT_TRUE(playing.count(music)) << "frame " << frame;
      EXPECT_EQ(playing[music], (scenetest::VolumeRate{frame < 1400 ? 1.0f : 0.925f, 1.0f})) << "frame " << frame;
    } else {
      EXPECT_FALSE(playing.count(music)) << "the scene's last frame stops its music";
    }
    playing.erase(music);
    for (const auto& [name, setting] : playing) {
      EXPECT_EQ(setting, scenetest::VolumeRate{}) << name << " on frame " << frame;
    }
  }
}

}  // namespace
