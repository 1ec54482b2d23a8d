// Items: the item table's set-ups, the icons on layer 2, the sword's blade
// and slash sound, the rain item's use, resetting and charging.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "ItemsTestSupport.h"
#include "objects/ItemPantsu.h"
#include "objects/ItemSword.h"

namespace {

class ItemTest : public itemstest::ItemsTest {};

TEST_F(ItemTest, TheItemTableHoldsTheSwordTheRainItemAndPlainItems) {
  for (int id = 0; id < kItemCount; ++id) {
    SCOPED_TRACE(id);
    const ItemPtr item = ItemOf(id);
    // Ids 0 to 12 each hold an item and every higher id below kItemCount holds none; the loop
    // checks both sides of that border.
    if (id > 12) {
      EXPECT_EQ(item, nullptr);
      continue;
    }
    ASSERT_NE(item, nullptr);
    const bool sword = id == 1;
    const bool rain = id == 12;
    EXPECT_EQ(dynamic_cast<ItemSword*>(item.get()) != nullptr, sword);
    EXPECT_EQ(dynamic_cast<ItemPantsu*>(item.get()) != nullptr, rain);
    // Only id 1 (the sword) and id 12 (the rain item) carry their own id, property and return
    // state. Every other id from 0 to 12 reads 0 for each and has no use sprite, though all share
    // the items sheet as their status-bar picture.
    EXPECT_EQ(item->_ID, sword ? 1 : rain ? 12 : 0);
    EXPECT_EQ(item->_property, sword ? 6 : rain ? 9 : 0);
    EXPECT_EQ(item->_returnstate, sword || rain ? 12 : 0);
    EXPECT_EQ(item->_cancharge, sword ? 1 : 0);
    EXPECT_EQ(item->_chargeforcestrafe, sword ? 1 : 0);
    EXPECT_EQ(item->_hudsprite, gResources->_sprites[kSprItems]);
    EXPECT_EQ(item->_usesprite, sword ? gResources->_sprites[kSprSword] : nullptr);
  }
  // Each id is its own object.
  EXPECT_NE(ItemOf(0), ItemOf(2));
}

TEST_F(ItemTest, IconsAndLabelsOnLayerTwo) {
  struct Case {
    int id;
    int icon;
    int label;  // -1: none
  } cases[] = {{1, 1, 6}, {12, 12, 9}, {0, 0, -1}, {5, 0, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    ClearLayers();
    ItemOf(c.id)->DrawIcon(8, 3);
    const auto records = Layer(2);
    // A labelled item queues two records: its icon at the given point, then its label from the
    // properties sheet 8 pixels to the right. For example, the sword drawn at (8, 3) puts label 6
    // at (16, 3). Ids 0 and 5 queue the icon alone.
    ASSERT_EQ(records.size(), c.label < 0 ? 1u : 2u);
    EXPECT_EQ(records[0]->image, gResources->_sprites[kSprItems]);
    EXPECT_EQ(records[0]->frame, c.icon);
    EXPECT_EQ(records[0]->x, 8.0f);
    EXPECT_EQ(records[0]->y, 3.0f);
    if (c.label >= 0) {
      EXPECT_EQ(records[1]->image, gResources->_sprites[kSprItemProperties]);
      EXPECT_EQ(records[1]->frame, c.label);
      EXPECT_EQ(records[1]->x, 16.0f);
      EXPECT_EQ(records[1]->y, 3.0f);
    }
  }
}

// The 16 x 16 area a stretched record covers (a negative size extends left or up).
struct Area {
  float x, y;
  int frame;
  bool mirrored, flipped;
  // The defaulted comparison makes EXPECT_EQ check all five fields at once, so position, frame,
  // mirroring and flipping of a blade record are compared together.
  bool operator==(const Area&) const = default;
};

TEST_F(ItemTest, TheSwordsBladeSweepsToTheFrontAndDrawsBackAtTheEnd) {
  // Covered areas for an item at (64, 64), by facing, for the swing frames
  // 0 to 2, 3, 4 to 13 and 14 to 15.
  const Area up[] = {{80, 64, 0, true, false}, {77, 51, 1, true, false},
                     {60, 46, 2, false, false}, {60, 50, 2, false, false}};
  const Area right[] = {{64, 48, 2, false, false}, {77, 51, 1, true, false},
                        {82, 66, 0, true, false}, {78, 66, 0, true, false}};
  const Area down[] = {{48, 66, 0, false, false}, {50, 80, 1, false, true},
                       {68, 82, 2, false, true}, {68, 78, 2, false, true}};
  const Area left[] = {{64, 48, 2, false, false}, {48, 51, 1, false, false},
                       {46, 66, 0, false, false}, {50, 66, 0, false, false}};
  // Indexed by facing: 0 up, 1 right, 2 down, 3 left.
  const Area* byDir[] = {up, right, down, left};
  const ItemPtr sword = ItemOf(1);
  sword->_x = 64.0f;
  sword->_y = 64.0f;
  for (int dir = 0; dir < 4; ++dir) {
    for (int frame = 0; frame <= 15; ++frame) {
      SCOPED_TRACE(testing::Message() << "dir " << dir << " frame " << frame);
      ClearLayers();
      sword->UpdateUse(dir, frame);
      const auto records = Layer(1);
      ASSERT_EQ(records.size(), 1u);
      const auto& r = *records[0];
      EXPECT_EQ(r.image, gResources->_sprites[kSprSword]);
      EXPECT_EQ(std::abs(r.w), 16.0f);
      EXPECT_EQ(std::abs(r.h), 16.0f);
      // A negative width or height means a mirrored or flipped record. The covered corner is then
      // the smaller of its two edges, so a record at x 96 with width -16 is compared as area x 80,
      // mirrored, as in the first up entry.
      const Area got{std::min(r.x, r.x + r.w), std::min(r.y, r.y + r.h), r.frame, r.w < 0, r.h < 0};
      // The 16 swing frames fall into four phases. For example, frame 3 takes entry 1, and frame 9
      // takes entry 2 like every frame from 4 to 13.
      const size_t phase = frame <= 2 ? 0 : frame == 3 ? 1 : frame <= 13 ? 2 : 3;
      EXPECT_EQ(got, byDir[dir][phase]);
    }
  }
  // Another facing draws no blade.
  ClearLayers();
  // Any facing outside 0 to 3 queues no blade.
  sword->UpdateUse(4, 5);
  EXPECT_TRUE(Layer(1).empty());
}

TEST_F(ItemTest, OneSlashSoundPerSwingChosenFromTheGameWideGenerator) {
  const ItemPtr sword = ItemOf(1);
  // The choice of sound draws one number from the generator on the first
  // frame of a swing only, also for a facing that draws no blade.
  for (int dir : {2, 7}) {
    SCOPED_TRACE(dir);
    // Reset clears the sound flag, so frame 0 of this swing chooses a sound again.
    sword->Reset();
    // Records the generator state after one draw, then rewinds to the start. Matching that state
    // after UpdateUse proves the swing made one draw like RndUnit's, and no more in frames 1 to
    // 15.
    const uint32_t start = platform::RandomState();
    platform::RndUnit();
    const uint32_t afterOne = platform::RandomState();
    platform::SetRandomState(start);
    sword->UpdateUse(dir, 0);
    EXPECT_EQ(sword->_soundplayed, 1);
    EXPECT_EQ(platform::RandomState(), afterOne);
    for (int frame = 1; frame <= 15; ++frame) sword->UpdateUse(dir, frame);
    EXPECT_EQ(platform::RandomState(), afterOne);
  }
}

TEST_F(ItemTest, ResetClearsTheUseFlagsAndChargingNeedsTheChargingFlag) {
  const auto sword = std::dynamic_pointer_cast<ItemSword>(ItemOf(1));
  sword->_soundplayed = sword->_enduse = sword->_ischarging = 1;
  sword->Reset();
  // Reset also zeroes the charging capabilities the item table set to 1 for the sword.
  EXPECT_EQ(sword->_soundplayed + sword->_enduse + sword->_ischarging + sword->_cancharge +
                sword->_chargeforcestrafe,
            0);
  // Without the charging flag, Charge leaves the return state at 12 and adds no charge.
  sword->Charge();
  EXPECT_EQ(sword->_returnstate, 12);
  EXPECT_EQ(sword->_chargeamount, 0);
  sword->_ischarging = 1;
  sword->Charge();
  EXPECT_EQ(sword->_returnstate, 0);
  EXPECT_EQ(sword->_chargeamount, 1);
  EXPECT_EQ(sword->CreateChild(), nullptr);
}

TEST_F(ItemTest, TheRainItemRainsOnEachUseAndDrawsNothing) {
  const ItemPtr rain = ItemOf(12);
  // Each Use returns the item's return state, 12, and adds three pickups to the room: 3 after one
  // use, 6 after two.
  EXPECT_EQ(rain->Use(), 12);
  EXPECT_EQ(RoomPickups().size(), 3u);
  EXPECT_EQ(rain->Use(), 12);
  EXPECT_EQ(RoomPickups().size(), 6u);
  // Snapshot of the generator, to show UpdateUse chooses no sound for this item.
  const uint32_t state = platform::RandomState();
  rain->UpdateUse(0, 0);
  EXPECT_TRUE(Layer(1).empty());
  EXPECT_EQ(platform::RandomState(), state);  // no sound chosen
  // A plain item's use changes nothing.
  EXPECT_EQ(ItemOf(3)->Use(), 0);
  EXPECT_EQ(RoomPickups().size(), 6u);
}

}  // namespace
