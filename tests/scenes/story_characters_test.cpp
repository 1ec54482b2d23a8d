// The story characters of the first rooms: Tolvra waiting and handing over
// to her scene actor, the actor's drawing and right-edge guard, the flying
// book's arc, and the book on the ground that ends the story.
#include <filesystem>
#include <fstream>

#include "core/GameManager.h"
#include "objects/Fairy2.h"
#include "scenes/IntroState.h"
#include "scenes/TolvraActor.h"
#include "scenes/TolvraBook.h"
#include "scenes/TolvraBookOnGround.h"
#include "scenes/TolvraIntroEvent.h"
#include "scenes/TolvraWaiting.h"
#include "scenes/story_fixture.h"

namespace {

using storytest::StoryTest;

// The records queued on layer 1 (layer 3 requests included, at its front).
std::vector<std::shared_ptr<LayerImage>> Queued() {
  return gImageManager->_layerlist[1]->All<LayerImage>();
}

TEST_F(StoryTest, WaitingTolvraBlinksAndGivesWayToHerSceneActorWhenTheFairyHasLeft) {
  auto waiting = std::make_shared<objNPCIntroTolvra>();
  waiting->_x = 64.0f;
  waiting->_y = 80.0f;
  waiting->Initialize();
  RoomObjects().AddLast(waiting);
  EXPECT_EQ(waiting->_y, 77.0f);  // 3 px above her cell

  // Each pair is (updates before drawing, expected frame of the second record). Frame 6 after 0,
  // 16 and 34 updates and frame 7 after 17 show the blink landing on the 17th update and gone
  // again by the 34th.
  for (const auto& [updates, blink] : {std::pair{0, 6}, std::pair{16, 6}, std::pair{17, 7},
                                      std::pair{34, 6}}) {
    SCOPED_TRACE(updates);
    // A new Tolvra for each sample, so updates from an earlier sample do not add to this one's
    // count.
    auto fresh = std::make_shared<objNPCIntroTolvra>();
    fresh->Initialize();
    for (int i = 0; i < updates; ++i) fresh->Update();
    // Cleared just before drawing, so Queued() holds only this draw's two records.
    gImageManager->Clear();
    fresh->DrawOffset(0.0f, 0.0f);
    const auto queued = Queued();
    ASSERT_EQ(queued.size(), 2u);
    EXPECT_EQ(queued[0]->frame, 0);
    EXPECT_EQ(queued[1]->frame, blink);
    EXPECT_EQ(queued[1]->image, Sheet(kSprTolvra));
    EXPECT_EQ(queued[1]->layer, 1);
  }

  // The departure only sets _eventmode to 1. The swap to the scene actor waits for her next
  // Update, so the room list is checked after it.
  OnFairyDeparted(RoomObjects());
  EXPECT_EQ(waiting->_eventmode, 1);
  waiting->Update();
  EXPECT_TRUE(RoomObjects().All<objNPCIntroTolvra>().empty());
  const auto actors = RoomObjects().All<objIntroTolvra2>();
  ASSERT_EQ(actors.size(), 1u);
  // The actor takes the waiting Tolvra's raised y of 77, not the 80 set before her Initialize.
  EXPECT_EQ(actors[0]->_x, 64.0f);
  EXPECT_EQ(actors[0]->_y, 77.0f);
  EXPECT_EQ(actors[0]->_event->_x, 64.0f);
  EXPECT_EQ(actors[0]->_event->_y, 77.0f);
  EXPECT_EQ(actors[0]->_event->_active, 1);
  EXPECT_EQ(actors[0]->_event->_frame, 0);
}

TEST_F(StoryTest, SceneActorDrawsHerPoseTheSurpriseMarkAndHerShadowInTheAir) {
  auto tolvra = std::make_shared<objIntroTolvra2>();
  tolvra->_x = 80.0f;
  tolvra->_y = 77.0f;
  tolvra->Initialize();
  tolvra->_event->_returnframe = 8;
  tolvra->_z = 2.5f;
  // A fractional x checks the offsets. Shadow: 80.7 + 4 = 84.7 and 77 + 12 = 89, not lifted by the
  // height. Pose: 77 - 2.5 = 74.5. Mark: 12 left of and above the raised pose, at 68.7 and 62.5
  // before truncation.
  tolvra->_x = 80.7f;
  tolvra->_surprised = 1;
  for (int i = 0; i < 9; ++i) tolvra->_surpriseanim->Update();  // the mark's second image

  tolvra->DrawOffset(0.0f, 0.0f);
  const auto queued = Queued();
  ASSERT_EQ(queued.size(), 3u);
  // The flickering shadow first, at the front of layer 1 (behind everything).
  EXPECT_EQ(queued[0]->layer, 3);
  EXPECT_EQ(queued[0]->image, Sheet(kSprShadow));
  EXPECT_FLOAT_EQ(queued[0]->x, 84.7f);
  EXPECT_FLOAT_EQ(queued[0]->y, 89.0f);
  EXPECT_EQ(queued[1]->frame, 8);
  EXPECT_FLOAT_EQ(queued[1]->y, 74.5f);
  EXPECT_EQ(queued[2]->image, Sheet(kSprSurprise));
  EXPECT_EQ(queued[2]->frame, 1);
  EXPECT_EQ(queued[2]->x, 68.0f);  // truncated: 68.7
  EXPECT_EQ(queued[2]->y, 62.0f);  // truncated: 62.5

  gImageManager->Clear();
  // On the ground and not surprised, only the pose record is queued.
  tolvra->_z = 0.0f;
  tolvra->_surprised = 0;
  tolvra->DrawOffset(0.0f, 0.0f);
  ASSERT_EQ(Queued().size(), 1u);  // on the ground: no shadow, no mark
}

// The hero's x before the actor's Update, his x after it, and whether the guard caught him (dialog
// 18 and the tap sound).
struct GuardCase {
  float heroX;
  float after;
  bool caught;
};

TEST_F(StoryTest, ArmedSceneActorPushesTheHeroBackFromTheRightEdge) {
  auto tolvra = std::make_shared<objIntroTolvra2>();
  tolvra->_x = 110.0f;
  tolvra->_y = 77.0f;
  tolvra->Initialize();
  RoomObjects().AddLast(tolvra);
  tolvra->_event->_frame = 281;  // the idle loop
  tolvra->_event->_returnmode = 1;

  // 147 is left alone and 148 is caught, so the edge lies between them. 149.5 goes back to 148.5,
  // which is one pixel and not to the edge. The repeated 148 shows the guard catches him again
  // once the dialog is closed.
  for (const GuardCase c : {GuardCase{147.0f, 147.0f, false}, GuardCase{148.0f, 147.0f, true},
                            GuardCase{149.5f, 148.5f, true}, GuardCase{148.0f, 147.0f, true}}) {
    SCOPED_TRACE(c.heroX);
    hero_->_x = c.heroX;
    tolvra->Update();
    EXPECT_FLOAT_EQ(hero_->_x, c.after);
    EXPECT_EQ(gDialogOpen, c.caught ? 1 : 0);
    if (c.caught) {
      EXPECT_EQ(gDialog->_stringID, 18);
    }
    EXPECT_EQ(TakeSounds(), c.caught ? std::vector<std::string>{storytest::kTap}
                                     : std::vector<std::string>{});
    // Closed after every case so the next case's gDialogOpen check starts from 0.
    CloseDialog();
  }

  // Not armed yet: the edge is open.
  tolvra->_event->_returnmode = 0;
  hero_->_x = 150.0f;
  tolvra->Update();
  EXPECT_EQ(hero_->_x, 150.0f);
  EXPECT_EQ(gDialogOpen, 0);

  // Talking to her opens dialog 17, not the guard's 18.
  tolvra->Talk();
  EXPECT_EQ(gDialog->_stringID, 17);
}

TEST_F(StoryTest, FlyingBookRisesInAShortArcOnlyOnceStarted) {
  objIntroTolvraBook book;
  book._x = 100.0f;
  // Before Initialize the book neither rises nor draws.
  book.Update();
  book.DrawOffset(0.0f, 0.0f);
  EXPECT_EQ(book._z, 0.0f);
  EXPECT_TRUE(Queued().empty());

  book.Initialize();
  // Each step rises 0.025 less than the one before: 0.975, 0.95, 0.925, 0.9, 0.875, 0.85. Over the
  // same six steps x moves 0.5 a step, from 100 to 103.
  for (const float z : {0.975f, 1.925f, 2.85f, 3.75f, 4.625f, 5.475f}) {
    book.Update();
    EXPECT_NEAR(book._z, z, 1e-4);
  }
  EXPECT_FLOAT_EQ(book._x, 103.0f);
  book.DrawOffset(0.0f, 0.0f);
  ASSERT_EQ(Queued().size(), 1u);
  EXPECT_EQ(Queued()[0]->frame, 9);
  // Drawn at -z because its _y stays 0.
  EXPECT_NEAR(Queued()[0]->y, -5.475f, 1e-4);
}

class BookOnGroundTest : public StoryTest {
 protected:
  void SetUp() override {
    StoryTest::SetUp();
    book_ = std::make_shared<objIntroTolvraBook2>();
    book_->_x = 128.0f;
    book_->_y = 80.0f;
    book_->Initialize();
    RoomObjects().AddLast(book_);
  }

  std::shared_ptr<objIntroTolvraBook2> book_;
};

TEST_F(BookOnGroundTest, TheHeroTouchesTheBookBeforeItsSmallBoxCanBlockHim) {
  // The hero's 9 x 7 box at (+3, +7): its right edge reaches the book's
  // cell at x 117, far from the 4 x 4 box at (132, 84).
  for (const auto& [x, touched] : {std::pair{116.0f, false}, std::pair{117.0f, true}}) {
    SCOPED_TRACE(x);
    hero_->_x = x;
    hero_->_y = 80.0f;
    // Zero here shows his box does not reach the book's, so the touch happens before any blocking.
    EXPECT_EQ(hero_->GetCollision(0, 0, 0, 0, 0, 0), 0);
    book_->Update();
    EXPECT_EQ(book_->_mode, touched ? 1 : 0);
    EXPECT_EQ(hero_->_active, touched ? 0 : 1);
    EXPECT_EQ(hero_->_input->_active, touched ? 0 : 1);
  }
  hero_->_x = 124.0f;  // moved onto the box itself
  // Only on the book's own box does the collision report 256.
  EXPECT_EQ(hero_->GetCollision(0, 0, 0, 0, 0, 0), 256);

  gImageManager->Clear();
  book_->DrawOffset(0.0f, 0.0f);
  ASSERT_EQ(Queued().size(), 1u);
  EXPECT_EQ(Queued()[0]->frame, 9);
  EXPECT_EQ(Queued()[0]->layer, 3);
}

TEST_F(BookOnGroundTest, TouchFlashesWhiteShowsTwoDialogsThenWritesTheMarkerAndRestarts) {
  // Fifteen bytes, the length checked at the end to show an existing marker is left as it is.
  std::ofstream("surprise.bin") << "an older marker";
  gFade = -1.56f;  // as Tolvra's scene leaves it
  hero_->_x = 124.0f;
  hero_->_y = 80.0f;
  book_->Update();
  ASSERT_EQ(book_->_mode, 1);

  int flash = 0;
  int firstWhite = 0;
  // The cap of 30 ends the loop if the fade never opens the dialog.
  while (gDialogOpen == 0 && flash < 30) {
    book_->Update();
    ++flash;
    if (firstWhite == 0 && gFade > 0.0f) firstWhite = flash;
  }
  EXPECT_EQ(flash, 14);  // 13 steps of 0.2 from -1.56 reach 1.04; the 14th opens dialog 19
  // -1.56 + 8 × 0.2 = 0.04 is the first value above zero, while seven steps give -0.16.
  EXPECT_EQ(firstWhite, 8);
  EXPECT_EQ(gDialog->_stringID, 19);
  EXPECT_EQ(TakeSounds(), std::vector<std::string>{"test/sfx12.wav"});

  for (int i = 0; i < 3; ++i) book_->Update();  // the white fades under dialog 19
  // Each update under the dialog lowers the white by 0.2: 1.04 - 0.6 = 0.44.
  EXPECT_NEAR(gFade, 1.04f - 0.6f, 1e-4);
  CloseDialog();
  EXPECT_EQ(hero_->_active, 1);
  EXPECT_EQ(hero_->_input->_active, 0);  // he still cannot move
  book_->Update();
  EXPECT_EQ(gDialog->_stringID, 20);
  EXPECT_EQ(book_->_mode, 3);
  book_->Update();
  // After mode 3 the opening has not started and no marker is written while dialog 20 is still
  // open.
  EXPECT_TRUE(std::dynamic_pointer_cast<IntroState>(gCurrentState) == nullptr);
  EXPECT_EQ(gMarkerFile, 0);

  CloseDialog();
  // Kept to show that the restart replaces the current map.
  const auto oldMap = gCurrentMap;
  book_->Update();
  EXPECT_EQ(gMarkerFile, 1);
  ASSERT_TRUE(std::filesystem::exists("surprise.bin"));
  EXPECT_EQ(std::filesystem::file_size("surprise.bin"), 15u) << "a marker already there keeps what it holds";
  EXPECT_NE(std::dynamic_pointer_cast<IntroState>(gCurrentState), nullptr);
  EXPECT_NE(gCurrentMap, oldMap);
}

}  // namespace
