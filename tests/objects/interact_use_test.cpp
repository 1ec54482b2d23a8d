// The hero's buttons: the swing's timing and restart, the rain item's use,
// what A and B do together, with empty slots and in other states, talking
// in place of using, and the facing after a swing.
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ItemsTestSupport.h"
#include "objects/NPC.h"
#include "world/WorldValues.h"

namespace {

// A character that only counts the times it is spoken to.
class CountingNPC : public objNPC {
 public:
  int Talk() override {
    ++talks;
    return 0;
  }
  int talks = 0;
};

class InteractUseTest : public itemstest::ItemsTest {
 protected:
  // The blade's record on layer 1 of the last frame, or nullptr; the layers
  // are emptied afterwards.
  std::shared_ptr<LayerImage> TakeBlade() {
    const auto blades = RecordsOf(1, gResources->_sprites[kSprSword]);
    ClearLayers();
    return blades.empty() ? nullptr : blades.back();
  }
  int SwingFrame() const { return hero_->_animation[static_cast<size_t>(12 + hero_->_dir)]->_curframe; }
};

TEST_F(InteractUseTest, ASwingDrawsItsBladeFor16FramesAndEndsStanding) {
  Equip(1, 12);
  hero_->_x = 64.5f;
  Step(true, false);  // frame n: the press
  EXPECT_EQ(hero_->_state, kHeroUseWeapon);
  EXPECT_EQ(hero_->_iteminuse, ItemOf(1));
  EXPECT_EQ(ItemOf(1)->_x, 64.0f);
  EXPECT_EQ(ItemOf(1)->_slot, 1);
  EXPECT_EQ(TakeBlade(), nullptr);
  // Frames n + 1 to n + 16 draw swing frames 0 to 15, with A still held:
  // the last one notes that charging is not there.
  for (int k = 1; k <= 16; ++k) {
    SCOPED_TRACE(k);
    Step(true, false);
    const int frame = k - 1;
    const auto blade = TakeBlade();
    ASSERT_NE(blade, nullptr);
    // Facing down: the level blade on the left for frames 0 to 2.
    if (frame <= 2) {
      EXPECT_EQ(blade->x, 48.0f);
    }
    EXPECT_EQ(hero_->_state, k < 16 ? kHeroUseWeapon : kHeroStand);
    EXPECT_EQ(hero_->_x, 64.5f);  // the hero stands still
  }
  EXPECT_EQ(log_, std::vector<std::string>{"Sorry, no charging yet."});
  EXPECT_EQ(hero_->_iteminuse, nullptr);
  EXPECT_EQ(ItemOf(1)->_soundplayed, 0);  // reset
  EXPECT_EQ(ItemOf(1)->_cancharge, 0);
  // Holding A on does not swing again; a new press does.
  for (int k = 0; k < 5; ++k) Step(true, false);
  EXPECT_EQ(hero_->_state, kHeroStand);
  Step(false, false);
  Step(true, false);
  EXPECT_EQ(hero_->_state, kHeroUseWeapon);
}

TEST_F(InteractUseTest, PressingAgainDuringASwingRestartsItWithANewSound) {
  Equip(1, 12);
  Step(true, false);  // n
  Step(false, false);
  for (int k = 2; k <= 4; ++k) Step(false, false);
  ClearLayers();
  EXPECT_EQ(SwingFrame(), 4);
  const uint32_t before = platform::RandomState();
  Step(true, false);  // n + 5: the restart
  EXPECT_EQ(hero_->_state, kHeroUseWeapon);
  EXPECT_EQ(ItemOf(1)->_soundplayed, 0);
  Step(false, false);  // n + 6 starts over from swing frame 0 with a new slash sound
  const auto blade = TakeBlade();
  ASSERT_NE(blade, nullptr);
  EXPECT_EQ(blade->x, 48.0f);
  EXPECT_EQ(ItemOf(1)->_soundplayed, 1);
  EXPECT_NE(platform::RandomState(), before);
  for (int k = 0; k < 15; ++k) Step(false, false);
  EXPECT_EQ(hero_->_state, kHeroStand);  // the end of n + 21
}

TEST_F(InteractUseTest, TheRainItemRainsOnItsPressAndTwiceOnARestart) {
  Equip(1, 12);
  Step(false, true);
  EXPECT_EQ(RoomPickups().size(), 3u);
  EXPECT_EQ(hero_->_state, kHeroUseWeapon);
  EXPECT_EQ(ItemOf(12)->_slot, 12);
  Step(false, false);
  Step(false, true);  // again during its use: restart and press both rain
  EXPECT_EQ(RoomPickups().size(), 9u);
  for (int k = 0; k < 17; ++k) Step(false, false);
  EXPECT_EQ(hero_->_state, kHeroStand);
  EXPECT_TRUE(RecordsOf(1, gResources->_sprites[kSprSword]).empty());  // no blade
}

struct ButtonCase {
  const char* name;
  int a, b;             // slots
  int state;            // the hero's state when pressing
  bool pressA, pressB;  // pressed on the same frame
  int lock;             // the item lock of a room scroll
  int stateAfter;
  size_t pickups;
  std::vector<std::string> log;
};
void PrintTo(const ButtonCase& c, std::ostream* out) { *out << c.name; }

const ButtonCase kButtonCases[] = {
    {"A and B together", 1, 12, kHeroStand, true, true, 0, kHeroStand, 0, {}},
    {"both empty, A", 0, 0, kHeroStand, true, false, 0, kHeroStand, 0, {}},
    {"both empty, B", 0, 0, kHeroStand, false, true, 0, kHeroStand, 0, {"B slot is empty."}},
    {"walking, A", 1, 12, kHeroWalk, true, false, 0, kHeroUseWeapon, 0, {}},
    {"pushing, B", 1, 12, kHeroPush, false, true, 0, kHeroUseWeapon, 3, {}},
    {"during a room scroll", 1, 12, kHeroStand, true, false, 1, kHeroStand, 0, {}},
    {"holding up", 1, 12, kHeroHoldUp, true, false, 0, kHeroHoldUp, 0,
     {"Cannot use items while in state # 28"}},
    {"spinning", 1, 12, kHeroSpin, false, true, 0, kHeroSpin, 0,
     {"Cannot use items while in state # 20"}},
    {"falling", 1, 12, kHeroFall, true, false, 0, kHeroFall, 0,
     {"Cannot use items while in state # 36"}},
    {"floating", 1, 12, kHeroFloat, false, true, 0, kHeroFloat, 0,
     {"Cannot use items while in state # 40"}},
    {"a slot of an id with no item", 14, 13, kHeroStand, true, false, 0, kHeroStand, 0, {}},
};

class ItemButtonsTest : public InteractUseTest, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(ItemButtonsTest, ButtonsInEachSituation) {
  const ButtonCase& c = GetParam();
  Equip(c.a, c.b);
  hero_->_state = hero_->_prevstate = c.state;
  gItemLock = c.lock;
  Step(c.pressA, c.pressB);
  EXPECT_EQ(hero_->_state, c.stateAfter);
  EXPECT_EQ(RoomPickups().size(), c.pickups);
  EXPECT_EQ(log_, c.log);
}

INSTANTIATE_TEST_SUITE_P(Situations, ItemButtonsTest, ::testing::ValuesIn(kButtonCases));

TEST_F(InteractUseTest, ACharacterInReachIsSpokenToInsteadOfSwinging) {
  Equip(1, 12);
  // The hero's box is (67, 71, 9, 7); facing down, 5 pixels below it.
  auto npc = std::make_shared<CountingNPC>();
  npc->_x = 60.0f;
  npc->_y = 83.0f;
  npc->_boundary._w = 15;
  npc->_boundary._h = 15;
  room_->_objects->AddLast(npc);
  Step(true, false);
  EXPECT_EQ(npc->talks, 1);
  EXPECT_EQ(hero_->_state, kHeroStand);
  EXPECT_EQ(hero_->_iteminuse, nullptr);
  Step(false, false);
  Step(false, true);  // B never talks: it rains
  EXPECT_EQ(npc->talks, 1);
  EXPECT_EQ(RoomPickups().size(), 3u);
  EXPECT_EQ(hero_->_state, kHeroUseWeapon);
}

TEST_F(InteractUseTest, TheFacingStaysLockedUntilTheFirstWalkingFrameAfterASwing) {
  Equip(1, 12);
  hero_->_dir = kUp;
  Step(true, false);
  for (int k = 1; k < 16; ++k) Step(false, false);
  Step(false, false);  // m: the swing ends
  ASSERT_EQ(hero_->_state, kHeroStand);
  Hold({kRight});
  struct Frame {
    int state, dir;
    float x;
  };
  const Frame expected[] = {
      {kHeroStand, kUp, 64.0f},     // m + 1: first standing frame
      {kHeroWalk, kUp, 64.0f},      // m + 2: the lock keeps the facing
      {kHeroWalk, kUp, 64.0f},      // m + 3: first walking frame clears it
      {kHeroWalk, kRight, 64.75f},  // m + 4: strafes, turns at the end
      {kHeroWalk, kRight, 65.75f},  // m + 5: walks right
  };
  for (const Frame& f : expected) {
    Step(false, false);
    EXPECT_EQ(hero_->_state, f.state);
    EXPECT_EQ(hero_->_dir, f.dir);
    EXPECT_EQ(hero_->_x, f.x);
  }
}

}  // namespace
