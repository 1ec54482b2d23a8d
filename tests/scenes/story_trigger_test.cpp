// The trigger of the first room: dialog 10 at the left edge, then Tolvra's
// music and the scroll to the room on the left once the dialog has closed.
#include "scenes/StoryTrigger.h"

#include "core/Links.h"
#include "scenes/story_fixture.h"
#include "world/WorldValues.h"

namespace {

// The name TakeSounds is expected to report for the music, embedded-asset prefix included, and
// only once.
const std::string kMusic = "incbin::music/qmxTolvra.ogg";

class StoryTriggerTest : public storytest::StoryTest {
 protected:
  void SetUp() override {
    StoryTest::SetUp();
    // Room 194 is made current and the trigger placed in its object list before any test calls
    // Update or Talk.
    gCurrentRoom = 194;
    trigger_ = std::make_shared<objNPCintrodummytext>();
    trigger_->_x = 224.0f;
    trigger_->_y = 176.0f;
    trigger_->Initialize();
    RoomObjects(194).AddLast(trigger_);
  }

  std::shared_ptr<objNPCintrodummytext> trigger_;
};

struct EdgeCase {
  float heroX;
  bool fires;
};

TEST_F(StoryTriggerTest, OpensDialog10OnlyOnceTheHeroIsAtMinusFourOrLess) {
  // The cases bracket the edge: -3.9 stays quiet, -4.0 fires because the bound is inclusive, -9.5
  // fires further left, and 64 stands well to the right.
  for (const EdgeCase c : {EdgeCase{-3.9f, false}, EdgeCase{-4.0f, true}, EdgeCase{-9.5f, true},
                           EdgeCase{64.0f, false}}) {
    SCOPED_TRACE(c.heroX);
    // Dialog state is reset and _active rearmed for each case, so a case that fired cannot hide
    // the outcome of the next.
    ResetDialogValues();
    CreateDialogBox();
    trigger_->_active = 1;
    hero_->_x = c.heroX;
    trigger_->Update();
    EXPECT_EQ(gDialogOpen, c.fires ? 1 : 0);
    EXPECT_EQ(trigger_->_active, c.fires ? 0 : 1);
    if (c.fires) {
      EXPECT_EQ(gDialog->_stringID, 10);
    }
    // Firing only opens the dialog; music and scroll must wait until it closes.
    EXPECT_EQ(trigger_->_musicplaying, 0);
    EXPECT_EQ(gScrollFlag, 0);
    EXPECT_TRUE(TakeSounds().empty());
    CloseDialog();
  }
}

TEST_F(StoryTriggerTest, MusicAndScrollStartOnTheFirstUpdateAfterTheDialogHasClosed) {
  hero_->_x = -4.0f;
  trigger_->Update();
  ASSERT_EQ(gDialogOpen, 1);
  for (int i = 0; i < 3; ++i) trigger_->Update();  // the dialog stays open
  EXPECT_TRUE(TakeSounds().empty());
  EXPECT_EQ(gScrollFlag, 0);

  CloseDialog();
  trigger_->Update();
  EXPECT_EQ(TakeSounds(), std::vector<std::string>{kMusic});
  EXPECT_EQ(trigger_->_musicplaying, 1);
  EXPECT_EQ(gScrollFlag, 1);
  EXPECT_EQ(gTargetRoom, 193);

  // From then on it does nothing, wherever the hero stands.
  for (int i = 0; i < 5; ++i) trigger_->Update();
  EXPECT_TRUE(TakeSounds().empty());
  EXPECT_EQ(gDialogOpen, 0);
}

TEST_F(StoryTriggerTest, TalkingToItShowsDialog10AndStartsNothing) {
  for (bool fired : {false, true}) {
    SCOPED_TRACE(fired);
    if (fired) {
      hero_->_x = -4.0f;
      trigger_->Update();
      CloseDialog();
      trigger_->Update();
      TakeSounds();
      // The scroll values are cleared so the checks below see only what Talk and the following
      // Update cause.
      gScrollFlag = 0;
      gTargetRoom = 0;
    }
    const int active = trigger_->_active;
    const int playing = trigger_->_musicplaying;
    // At 64 the hero is right of the edge, so the Update after the dialog closes cannot fire the
    // trigger by position.
    hero_->_x = 64.0f;
    trigger_->Talk();
    EXPECT_EQ(gDialogOpen, 1);
    EXPECT_EQ(gDialog->_stringID, 10);
    EXPECT_EQ(trigger_->_active, active);
    CloseDialog();
    trigger_->Update();
    EXPECT_EQ(trigger_->_musicplaying, playing);
    EXPECT_EQ(gScrollFlag, 0);
    EXPECT_TRUE(TakeSounds().empty());
  }
}

}  // namespace
