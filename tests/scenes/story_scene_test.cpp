// Tolvra's introduction played through her room's drawing pass, with the
// book drop run by its own state in between: her path, poses and height
// frame by frame, the scene's jumps and pauses, the hero frozen and given
// back, the white fade and the hand-over to the drop and back.
#include <algorithm>
#include <map>

#include "core/GameState.h"
#include "platform/Keyboard.h"
#include "scenes/TolvraActor.h"
#include "scenes/TolvraBook.h"
#include "scenes/TolvraBookOnGround.h"
#include "scenes/TolvraDropBookEvent.h"
#include "scenes/TolvraDropBookState.h"
#include "scenes/TolvraIntroEvent.h"
#include "scenes/story_fixture.h"

namespace {

constexpr float kX0 = 64.0f;
constexpr float kY0 = 77.0f;

// Tolvra after one pass of her room, and what was going on around her.
struct Pass {
  int frame = 0;  // the scene's frame counter when the pass began
  float x = 0, y = 0, z = 0;
  int pose = 0;
  int surprised = 0;
  int mode = 0;
  int heroActive = 0;
  int heroKeys = 0;
  float fade = 0;
};

class StorySceneTest : public storytest::StoryTest {
 protected:
  void SetUp() override {
    StoryTest::SetUp();
    game_ = std::make_shared<GameState>();
    game_->_objects->AddLast(hero_);
    gCurrentState = game_;
    gStates->AddLast(game_);
    tolvra_ = std::make_shared<objIntroTolvra2>();
    tolvra_->_x = kX0;
    tolvra_->_y = kY0;
    tolvra_->Initialize();
    RoomObjects().AddLast(tolvra_);
  }

  // One frame: the room's pass while the in-game state is current, else
  // the current state's update; the drawing queue is emptied first.
  void Frame() {
    gImageManager->Clear();
    if (gCurrentState == game_) {
      const int frame = tolvra_->_event->_frame;
      CurrentRoomPtr()->Draw();
      Pass pass{frame,         tolvra_->_x,        tolvra_->_y,        tolvra_->_z,
                tolvra_->_event->_returnframe,    tolvra_->_surprised, tolvra_->_mode,
                hero_->_active, hero_->_input->_active, gFade};
      passes_.push_back(pass);
      byFrame_.emplace(frame, pass);  // the first pass at each frame
    } else {
      ++dropUpdates_;
      const auto state = gCurrentState;
      state->Update();
    }
  }

  // Plays until the scene's frame counter reaches `frame` in play, closing
  // every dialog `dialogFrames` passes after it opened and pressing A at
  // the drop's wait.
  void PlayTo(int frame, int dialogFrames = 5, int limit = 2000) {
    for (int i = 0; i < limit; ++i) {
      if (gCurrentState == game_ && tolvra_->_event->_frame == frame) return;
      if (gDialogOpen == 1) {
        if (dialogOpenFor_ == 0) dialogs_.push_back(gDialog->_stringID);
        if (++dialogOpenFor_ > dialogFrames) {
          CloseDialog();
          dialogOpenFor_ = 0;
        }
      }
      if (auto drop = std::dynamic_pointer_cast<TolvraDropBookState>(gCurrentState)) {
        if (drop->_event->_frame == 30) Press(gKeys.a), Release(gKeys.a);
      }
      Frame();
    }
    FAIL() << "frame " << frame << " not reached";
  }

  std::shared_ptr<GameState> game_;
  std::shared_ptr<objIntroTolvra2> tolvra_;
  std::vector<Pass> passes_;
  std::map<int, Pass> byFrame_;
  std::vector<int> dialogs_;
  int dialogOpenFor_ = 0;
  int dropUpdates_ = 0;
};

// The state after the pass at each frame: the first and the last frame of
// every span of the script, and the frames either side of it, so that a
// span that starts or ends a frame early or late shows.
TEST_F(StorySceneTest, HerPathPosesAndHeightFollowTheScript) {
  PlayTo(300);
  struct Row {
    int frame;
    float dx, dy, z;
    int pose;
  };
  for (const Row r : {// the tap, the dialog and the drop to a ground line 10 pixels lower
                      Row{1, 0, 0, 0, 1}, Row{2, 0, 0, 0, 1}, Row{20, 0, 0, 0, 1}, Row{30, 0, 0, 0, 1},
                      Row{39, 0, 0, 0, 1}, Row{40, 0, 10, 10, 1}, Row{41, 0, 10, 9, 1}, Row{45, 0, 10, 5, 1},
                      Row{49, 0, 10, 1, 1}, Row{50, 0, 10, 0, 1}, Row{51, 0, 10, 0, 1}, Row{52, 0, 10, 0, 1},
                      Row{89, 0, 10, 0, 1}, Row{90, 0, 10, 0, 2}, Row{91, 0, 10, 0, 2},
                      // the walk right, then up, then right again
                      Row{119, 0, 10, 0, 2}, Row{120, 1, 10, 0, 3}, Row{126, 7, 10, 0, 3},
                      Row{127, 8, 10, 0, 2}, Row{134, 15, 10, 0, 2}, Row{135, 16, 10, 0, 3},
                      Row{136, 17, 10, 0, 3}, Row{137, 17, 10, 0, 3}, Row{139, 17, 10, 0, 3},
                      Row{140, 17, 9, 0, 4}, Row{146, 17, 3, 0, 4}, Row{147, 17, 2, 0, 5},
                      Row{150, 17, -1, 0, 5}, Row{151, 17, -1, 0, 3}, Row{152, 17, -1, 0, 3},
                      Row{180, 17, -1, 0, 3}, Row{181, 18, -1, 0, 3}, Row{186, 23, -1, 0, 3},
                      Row{187, 23, -1, 0, 3},
                      // the second tap, the hop that throws the book, the white fade
                      Row{193, 23, -1, 0, 3}, Row{194, 23, -1, 0, 8}, Row{195, 23.5f, -1, 0.5f, 8},
                      Row{200, 26, -1, 3, 8}, Row{201, 26.25f, -1, 2.5f, 8}, Row{206, 27.5f, -1, 0, 8},
                      Row{207, 27.5f, -1, 0, 8}, Row{208, 27.5f, -1, 0, 8}, Row{211, 27.5f, -1, 0, 8},
                      Row{212, 27.5f, -1, 0, 8}, Row{213, 27.5f, -1, 0, 10},
                      // back from the drop: the slide right under the falling white
                      Row{214, 27.5f, -1, 0, 10}, Row{215, 27.6f, -1, 0, 10}, Row{230, 29.1f, -1, 0, 10},
                      Row{231, 29.1f, -1, 0, 10},
                      // the last hop, the last dialog and the idle poses
                      Row{260, 29.1f, -1, 0, 10}, Row{261, 29.1f, -1, 0.5f, 12}, Row{262, 29.1f, -1, 1, 12},
                      Row{266, 29.1f, -1, 3, 12}, Row{267, 29.1f, -1, 2.5f, 12}, Row{272, 29.1f, -1, 0, 12},
                      Row{273, 29.1f, -1, 0, 12}, Row{274, 29.1f, -1, 0, 12}, Row{275, 29.1f, -1, 0, 12},
                      Row{276, 29.1f, -1, 0, 12}, Row{279, 29.1f, -1, 0, 12}, Row{280, 29.1f, -1, 0, 11},
                      Row{290, 29.1f, -1, 0, 11}, Row{291, 29.1f, -1, 0, 12}}) {
    SCOPED_TRACE(r.frame);
    ASSERT_TRUE(byFrame_.count(r.frame));
    const Pass& p = byFrame_[r.frame];
    EXPECT_NEAR(p.x, kX0 + r.dx, 1e-3);
    EXPECT_NEAR(p.y, kY0 + r.dy, 1e-3);
    EXPECT_NEAR(p.z, r.z, 1e-4);
    EXPECT_EQ(p.pose, r.pose);
  }
  // Surprised from the first tap to the drop, and from the second tap to
  // the book's landing.
  for (const auto& [frame, surprised] :
       std::map<int, int>{{1, 1}, {39, 1}, {40, 0}, {193, 0}, {194, 1}, {212, 1}, {213, 0}, {215, 0}}) {
    EXPECT_EQ(byFrame_[frame].surprised, surprised) << "frame " << frame;
  }
  // The white rises over frames 208 to 211 and falls from full over 215 to
  // 230, with no floor.
  for (const auto& [frame, fade] : std::map<int, float>{{207, 0.0f},
                                                        {208, 0.16f},
                                                        {211, 0.64f},
                                                        {212, 0.64f},
                                                        {213, 1.0f},
                                                        {214, 1.0f},
                                                        {215, 0.84f},
                                                        {230, 1.0f - 16 * 0.16f},
                                                        {231, 1.0f - 16 * 0.16f}}) {
    EXPECT_NEAR(byFrame_[frame].fade, fade, 1e-4) << "frame " << frame;
  }
  EXPECT_EQ(dialogs_, (std::vector<int>{16, 15}));
}

TEST_F(StorySceneTest, FramesJumpPastTheWaitsAndTheIdleLoopRepeats281To302) {
  PlayTo(290);
  PlayTo(285);  // once round the loop
  std::vector<int> order;
  for (const Pass& p : passes_) {
    if (order.empty() || order.back() != p.frame) order.push_back(p.frame);
  }
  auto at = [&order](int frame) {
    return std::find(order.begin(), order.end(), frame) - order.begin();
  };
  for (int skipped = 21; skipped <= 29; ++skipped) EXPECT_EQ(at(skipped), std::ssize(order));
  EXPECT_EQ(order[static_cast<size_t>(at(20)) + 1], 30);
  EXPECT_EQ(order[static_cast<size_t>(at(213)) + 1], 214);
  EXPECT_EQ(order[static_cast<size_t>(at(273)) + 1], 274);
  EXPECT_EQ(order[static_cast<size_t>(at(274)) + 1], 275);
  EXPECT_EQ(order[static_cast<size_t>(at(302)) + 1], 281);
  EXPECT_EQ(std::count(order.begin(), order.end(), 280), 1);
  EXPECT_EQ(std::count(order.begin(), order.end(), 212), 1);
}

TEST_F(StorySceneTest, TheSceneWaitsForEachDialogAndHoldsTheHeroUntilFrame276) {
  PlayTo(30);
  for (int i = 0; i < 40; ++i) Frame();  // dialog 16 left open
  EXPECT_EQ(tolvra_->_event->_frame, 30);
  EXPECT_EQ(gDialogOpen, 1);
  PlayTo(275);
  for (int i = 0; i < 40; ++i) Frame();  // dialog 15 left open
  EXPECT_EQ(tolvra_->_event->_frame, 275);
  EXPECT_EQ(tolvra_->_mode, 1);  // the guard is armed with the last dialog
  PlayTo(280);

  for (const Pass& p : passes_) {
    SCOPED_TRACE(p.frame);
    if (p.frame > 30 && p.frame <= 273) {
      EXPECT_EQ(p.heroActive, 0);
    }
    if (p.frame > 30 && p.frame < 276) {
      EXPECT_EQ(p.heroKeys, 0);
    }
    if (p.frame >= 276) {
      EXPECT_EQ(p.heroActive, 1);
      EXPECT_EQ(p.heroKeys, 1);
    }
    EXPECT_EQ(p.mode, p.frame >= 274 ? 1 : 0);
  }
}

TEST_F(StorySceneTest, TheBookFliesThenLiesAt128x80WhileTheDropStateRuns) {
  PlayTo(208);
  const auto flying = RoomObjects().All<objIntroTolvraBook>();
  ASSERT_EQ(flying.size(), 1u);
  EXPECT_NEAR(flying[0]->_x, kX0 + 27.5f + 0.5f, 1e-4);  // one step of its arc already
  EXPECT_NEAR(flying[0]->_z, 0.975f, 1e-4);

  const int statesBefore = gStates->Count();
  PlayTo(213);
  Frame();  // frame 213: the hand-over
  EXPECT_TRUE(RoomObjects().All<objIntroTolvraBook>().empty());
  const auto lying = RoomObjects().All<objIntroTolvraBook2>();
  ASSERT_EQ(lying.size(), 1u);
  EXPECT_EQ(lying[0]->_x, 128.0f);
  EXPECT_EQ(lying[0]->_y, 80.0f);
  EXPECT_EQ(lying[0]->_initialized, 1);
  EXPECT_EQ(gFade, 1.0f);
  EXPECT_EQ(tolvra_->_event->_frame, 214);
  EXPECT_EQ(tolvra_->_event->_timelinepaused, 1);
  ASSERT_NE(std::dynamic_pointer_cast<TolvraDropBookState>(gCurrentState), nullptr);
  EXPECT_EQ(gCurrentState->_active, 1);
  EXPECT_EQ(game_->_active, 0);
  EXPECT_EQ(gStates->Count(), statesBefore + 1);
  EXPECT_EQ(gStates->Last<State>(), game_);

  PlayTo(215);
  // 192 updates of the slide, 30 counted, the wait, the resume, 17 of
  // rising white, the end, and the update that hands back.
  EXPECT_EQ(dropUpdates_, 192 + 30 + 1 + 1 + 17 + 1 + 1);
  EXPECT_EQ(gCurrentState, game_);
  PlayTo(231);
  EXPECT_NEAR(gFade, 1.0f - 16 * 0.16f, 1e-4);  // -1.56: no floor
}

TEST_F(StorySceneTest, SoundsOfTheScene) {
  PlayTo(275);
  const std::vector<std::string> expected{storytest::kTap, storytest::kJump, storytest::kTap,
                                          storytest::kJump, "test/sfx9.wav",  "test/sfx9.wav",
                                          storytest::kJump};
  std::vector<std::string> played;
  for (const auto& s : TakeSounds()) {
    if (s != "test/sfx4.wav") played.push_back(s);  // the dialog's letter sound
  }
  EXPECT_EQ(played, expected);
}

}  // namespace
