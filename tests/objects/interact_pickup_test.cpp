// The hero collecting pickups: what each code gives, the height rule, two
// at once, and holding a giant heart up for 120 frames.
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ItemsTestSupport.h"

namespace {

class InteractPickupTest : public itemstest::ItemsTest {};

struct GainCase {
  const char* name;
  PickupPtr (*create)(int, int, int);
  int glimms;
  float hearts;
  int maxhearts;
  int state;
};
void PrintTo(const GainCase& c, std::ostream* out) { *out << c.name; }

const GainCase kGainCases[] = {
    {"heart", CreatePickHeart, 0, 2.0f, 3, kHeroStand},
    {"green Glimm", CreatePickGreenGlimm, 1, 1.0f, 3, kHeroStand},
    {"red Glimm", CreatePickRedGlimm, 5, 1.0f, 3, kHeroStand},
    {"giant red Glimm", CreatePickGiantRedGlimm, 100, 1.0f, 3, kHeroStand},
    {"giant heart", CreatePickGiantHeart, 0, 4.0f, 4, kHeroHoldUp},
};

class PickupGainTest : public InteractPickupTest, public ::testing::WithParamInterface<GainCase> {};

TEST_P(PickupGainTest, EachCollectionCodeGivesItsGain) {
  const GainCase& c = GetParam();
  status_->_hearts = 1.0f;
  // Its box (x + 0..8, y + 4..12) overlaps the hero's (67..76, 71..78).
  Lay(c.create(70, 66, 0));
  hero_->Update();
  EXPECT_TRUE(RoomPickups().empty());
  EXPECT_EQ(status_->_glimms, c.glimms);
  EXPECT_EQ(status_->_hearts, c.hearts);
  EXPECT_EQ(status_->_maxhearts, c.maxhearts);
  EXPECT_EQ(hero_->_state, c.state);
}

INSTANTIATE_TEST_SUITE_P(Kinds, PickupGainTest, ::testing::ValuesIn(kGainCases));

// In a state other than the in-game state the hooks do nothing: the pickup
// goes, and nothing is gained.
TEST_F(InteractPickupTest, OutsideTheInGameStateNothingIsGained) {
  gCurrentState = std::make_shared<State>();
  Lay(CreatePickRedGlimm(70, 66, 0));
  hero_->ColCheckItems();
  EXPECT_TRUE(RoomPickups().empty());
  EXPECT_EQ(status_->_glimms, 0);
}

struct HeightCase {
  const char* name;
  int x, y;
  float z, heroZ;
  bool collected;
};
void PrintTo(const HeightCase& c, std::ostream* out) { *out << c.name; }

const HeightCase kHeightCases[] = {
    {"on the ground under the hero", 70, 66, 0.0f, 0.0f, true},
    {"in the air over the hero", 70, 66, 0.25f, 0.0f, false},
    {"hero in the air", 70, 66, 0.0f, 1.0f, false},
    {"both at the same height", 70, 66, 1.0f, 1.0f, true},
    {"touching the box's right edge only", 76, 66, 0.0f, 0.0f, false},
    {"one pixel into it", 75, 66, 0.0f, 0.0f, true},
    {"touching its top edge only", 70, 59, 0.0f, 0.0f, false},
};

class PickupReachTest : public InteractPickupTest, public ::testing::WithParamInterface<HeightCase> {};

TEST_P(PickupReachTest, OnlyAPickupAtTheHerosHeightAndUnderItsBoxIsCollected) {
  const HeightCase& c = GetParam();
  const PickupPtr pickup = Lay(CreatePickGreenGlimm(c.x, c.y, 0));
  pickup->_z = c.z;
  hero_->_z = c.heroZ;
  hero_->ColCheckItems();
  EXPECT_EQ(RoomPickups().empty(), c.collected);
  EXPECT_EQ(status_->_glimms, c.collected ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Places, PickupReachTest, ::testing::ValuesIn(kHeightCases));

TEST_F(InteractPickupTest, ARainedPickupIsCollectedOnceItsHeightComesToZero) {
  const PickupPtr pickup = Lay(CreatePickRedGlimm(70, 66, 2));
  // The room's draw updates it after the hero's update, as in play.
  int frames = 0;
  while (!RoomPickups().empty() && frames < 40) {
    hero_->Update();
    if (!RoomPickups().empty()) pickup->Update();
    ++frames;
  }
  EXPECT_EQ(frames, 17);  // its 16th update brings it to the ground
  EXPECT_EQ(status_->_glimms, 5);
}

TEST_F(InteractPickupTest, TwoPickupsUnderTheHeroAreBothCollected) {
  Lay(CreatePickGiantRedGlimm(68, 66, 0));
  Lay(CreatePickGreenGlimm(66, 68, 0));
  Lay(CreatePickHeart(120, 100, 0));  // elsewhere
  hero_->Update();
  EXPECT_EQ(status_->_glimms, 101);
  EXPECT_EQ(RoomPickups().size(), 1u);
  // Without a room, nothing is collected.
  gCurrentRoom = 0;
  Lay(CreatePickGreenGlimm(66, 68, 0));
  hero_->ColCheckItems();
  EXPECT_EQ(status_->_glimms, 101);
}

TEST_F(InteractPickupTest, AGiantHeartIsHeldUpFor120Frames) {
  Equip(1, 12);
  hero_->_x = 64.5f;
  hero_->_y = 64.75f;
  Lay(CreatePickGiantHeart(70, 66, 0));
  Step(false, false);  // frame n: collected
  ASSERT_EQ(hero_->_state, kHeroHoldUp);
  ASSERT_NE(hero_->_objoverhead, nullptr);
  EXPECT_EQ(hero_->_objoverhead->_x, 68.0f);
  EXPECT_EQ(hero_->_objoverhead->_y, 50.0f);
  EXPECT_EQ(hero_->_objoverhead->_z, 0.0f);
  // Drawn with the hero: both halves before the hero's own frame, no shadow.
  hero_->_image = gResources->_sprites[kSprBrem];
  ClearLayers();
  hero_->Draw();
  const auto records = Layer(1);
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[0]->image, gResources->_sprites[kSprPickups]);
  EXPECT_EQ(records[0]->x, 64.0f);
  EXPECT_EQ(records[1]->x, 72.0f);
  EXPECT_EQ(records[1]->y, 50.0f);
  EXPECT_EQ(records[2]->image, gResources->_sprites[kSprBrem]);
  EXPECT_EQ(records[2]->frame, 6);
  // Buttons only note the state; the hero holds still until frame n + 120.
  Step(true, false);
  EXPECT_EQ(log_, std::vector<std::string>{"Cannot use items while in state # 28"});
  for (int k = 2; k < 120; ++k) Step(false, false);
  EXPECT_EQ(hero_->_state, kHeroHoldUp);
  Step(false, false);
  EXPECT_EQ(hero_->_state, kHeroStand);
  EXPECT_EQ(hero_->_objoverhead, nullptr);
  EXPECT_EQ(hero_->_x, 64.5f);
}

TEST_F(InteractPickupTest, AGiantHeartDuringASwingKeepsTheSwordForTheNextPress) {
  Equip(1, 12);
  Step(true, false);
  Step(false, false);
  Step(false, false);
  Lay(CreatePickGiantHeart(70, 66, 0));
  Step(false, false);
  EXPECT_EQ(hero_->_state, kHeroHoldUp);
  EXPECT_EQ(hero_->_iteminuse, ItemOf(1));  // neither reset nor let go
  EXPECT_EQ(ItemOf(1)->_soundplayed, 1);
  // A second giant heart replaces the held one without restarting the count.
  const PickupPtr first = hero_->_objoverhead;
  for (int k = 0; k < 50; ++k) Step(false, false);
  Lay(CreatePickGiantHeart(70, 66, 0));
  Step(false, false);
  EXPECT_NE(hero_->_objoverhead, first);
  EXPECT_EQ(status_->_maxhearts, 5);
  for (int k = 0; k < 68; ++k) Step(false, false);
  EXPECT_EQ(hero_->_state, kHeroHoldUp);
  Step(false, false);  // 120 frames after the first heart
  EXPECT_EQ(hero_->_state, kHeroStand);
  // The next press goes through the restart: the sword is reset and swung.
  Step(true, false);
  EXPECT_EQ(hero_->_state, kHeroUseWeapon);
  EXPECT_EQ(ItemOf(1)->_soundplayed, 0);
}

}  // namespace
