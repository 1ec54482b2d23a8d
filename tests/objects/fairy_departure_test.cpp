// The waiting fairy's departure: the hero frozen, the fairy hovering while a
// dialog is open, then rising and drifting left until it leaves the room.
#include <gtest/gtest.h>

#include "FairyTestSupport.h"
#include "objects/Brem.h"
#include "objects/Fairy2.h"
#include "objects/ObjectValues.h"

namespace {

class FairyDepartureTest : public fairytest::FairyTest {
 protected:
  void SetUp() override {
    FairyTest::SetUp();
    hero_ = CreateHeroAtStart();
    gCurrentState->_objects->AddLast(hero_);
    gFairyTalkCount = 3;
    fairy_ = std::dynamic_pointer_cast<objNPCFairy2>(Place(3, 96, 48));
  }
  BremPtr hero_;
  std::shared_ptr<objNPCFairy2> fairy_;
};

TEST_F(FairyDepartureTest, HoversWhileTheDialogIsOpenThenFliesOff) {
  fairy_->Talk();  // dialog 14 opens and the departure begins
  ASSERT_EQ(gDialogOpen, 1);
  for (int i = 0; i < 30; ++i) fairy_->Update();
  EXPECT_EQ(fairy_->_z, 2.0f);
  EXPECT_EQ(fairy_->_x, 96.0f);
  EXPECT_EQ(hero_->_active, 0);
  EXPECT_EQ(hero_->_input->_active, 0);

  gDialog->DeactivateDialog();
  EXPECT_EQ(hero_->_active, 1);
  for (int i = 1; i <= 97; ++i) fairy_->Update();
  EXPECT_EQ(hero_->_active, 0) << "frozen again on every frame of the departure";
  EXPECT_EQ(hero_->_input->_active, 0);
  EXPECT_EQ(fairy_->_z, 99.0f);
  EXPECT_EQ(fairy_->_x, -1.0f);
  EXPECT_TRUE(room_->_objects->Contains(fairy_.get()));

  fairy_->Update();  // height 100: gone
  EXPECT_EQ(fairy_->_z, 100.0f);
  EXPECT_FALSE(room_->_objects->Contains(fairy_.get()));
}

TEST_F(FairyDepartureTest, AnyDialogOpenDuringTheDepartureStopsIt) {
  fairy_->Reinitialize();
  for (int i = 0; i < 10; ++i) fairy_->Update();
  EXPECT_EQ(fairy_->_z, 12.0f);
  OpenDialog(9, 24);
  for (int i = 0; i < 10; ++i) fairy_->Update();
  EXPECT_EQ(fairy_->_z, 12.0f);
  EXPECT_EQ(fairy_->_x, 86.0f);
}

TEST_F(FairyDepartureTest, ShadowOnlyInTheAirAtWholePixels) {
  gImageManager->Clear();
  fairy_->DrawOffset(0.5f, 0.25f);
  ASSERT_EQ(Layer(1).size(), 1u) << "on the ground: no shadow";

  fairy_->Reinitialize();
  fairy_->_x = 10.7f;
  gImageManager->Clear();
  fairy_->DrawOffset(0.5f, 0.25f);
  // The hero stands lower: both go to the front of layer 1, the sprite last.
  const auto records = Layer(1);
  ASSERT_EQ(records.size(), 2u);
  const auto& sprite = records[0];
  const auto& shadow = records[1];
  EXPECT_EQ(shadow->image, gResources->_sprites[kSprShadow]);
  EXPECT_EQ(shadow->x, 15.0f);
  EXPECT_EQ(shadow->y, 63.0f);
  EXPECT_EQ(sprite->frame, 4);
  EXPECT_EQ(sprite->y, 46.25f);
}

}  // namespace
