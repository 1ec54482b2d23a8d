// Pickups: the drop-in motion, the drawing of the one-frame and giant kinds,
// collection out of the current room, and the rain into it.
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "ItemsTestSupport.h"

namespace {

class PickupTest : public itemstest::ItemsTest {};

TEST_F(PickupTest, PopsBouncesAndRestsFromItsStartHeight) {
  struct Case {
    int start;
    std::vector<float> heights;  // after each update, until it rests
  } cases[] = {
      {2, {3.75f, 5.25f, 6.5f, 7.5f, 8.25f, 8.75f, 9.0f, 9.0f, 8.75f, 8.25f, 7.5f, 6.5f, 5.25f,
           3.75f, 2.0f, 0.0f, 1.0f, 1.75f, 2.25f, 2.5f, 2.5f, 2.25f, 1.75f, 1.0f, 0.0f}},
      // From the ground the first flight is skipped.
      {0, {1.0f, 1.75f, 2.25f, 2.5f, 2.5f, 2.25f, 1.75f, 1.0f, 0.0f}},
      // From 5 it overshoots below the ground for one update.
      {5, {6.75f, 8.25f, 9.5f, 10.5f, 11.25f, 11.75f, 12.0f, 12.0f, 11.75f, 11.25f, 10.5f, 9.5f,
           8.25f, 6.75f, 5.0f, 3.0f, 0.75f, -1.75f, 1.0f, 1.75f, 2.25f, 2.5f, 2.5f, 2.25f, 1.75f,
           1.0f, 0.0f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.start);
    const PickupPtr pickup = CreatePickRedGlimm(10, 20, c.start);
    std::vector<float> heights;
    for (size_t i = 0; i < c.heights.size(); ++i) {
      pickup->Update();
      heights.push_back(pickup->_z);
    }
    EXPECT_EQ(heights, c.heights);
    for (int i = 0; i < 3; ++i) pickup->Update();
    EXPECT_EQ(pickup->_z, 0.0f);
    EXPECT_EQ(pickup->_state, kPickupResting);
    EXPECT_EQ(pickup->_x, 10.0f);
    EXPECT_EQ(pickup->_y, 20.0f);
  }
}

struct Kind {
  const char* name;
  std::function<PickupPtr(int, int, int)> create;
  int frame;
  int code;
  bool giant;
};

const Kind kKinds[] = {
    {"heart", CreatePickHeart, 0, 0, false},
    {"green Glimm", CreatePickGreenGlimm, 1, 1, false},
    {"red Glimm", CreatePickRedGlimm, 2, 2, false},
    {"giant red Glimm", CreatePickGiantRedGlimm, 3, 5, true},
    {"giant heart", CreatePickGiantHeart, 5, 3, true},
};

TEST_F(PickupTest, EachKindDrawsItsFramesRaisedByItsHeightWithTheShadowBelow) {
  const auto sheet = gResources->_sprites[kSprPickups];
  const auto shadow = gResources->_sprites[kSprShadow];
  for (const Kind& kind : kKinds) {
    SCOPED_TRACE(kind.name);
    const PickupPtr pickup = kind.create(40, 50, 3);
    EXPECT_EQ(pickup->_initialized, 1);
    EXPECT_EQ(pickup->_imageindex, kind.frame);
    EXPECT_EQ(pickup->_boundary._y, 4.0f);
    EXPECT_EQ(pickup->_boundary._w, 8);
    EXPECT_EQ(pickup->_boundary._h, 8);
    EXPECT_EQ(pickup->Obj::_boundary._h, 0);  // the shadow's box stays empty

    // In the air: the shadow at (x + 1, y), the picture raised by the height;
    // the room offset moves the picture only.
    for (bool offset : {false, true}) {
      ClearLayers();
      offset ? pickup->DrawOffset(-160.0f, 8.0f) : pickup->Draw();
      const float dx = offset ? -160.0f : 0.0f;
      const float dy = offset ? 8.0f : 0.0f;
      const auto shadows = RecordsOf(1, shadow);
      ASSERT_EQ(shadows.size(), 1u);
      EXPECT_EQ(shadows[0]->x, 41.0f);
      EXPECT_EQ(shadows[0]->y, 50.0f);
      const auto frames = RecordsOf(1, sheet);
      ASSERT_EQ(frames.size(), kind.giant ? 2u : 1u);
      EXPECT_EQ(frames[0]->frame, kind.frame);
      EXPECT_EQ(frames[0]->x, (kind.giant ? 36.0f : 40.0f) + dx);
      EXPECT_EQ(frames[0]->y, 47.0f + dy);
      if (kind.giant) {
        EXPECT_EQ(frames[1]->frame, kind.frame + 1);
        EXPECT_EQ(frames[1]->x, 44.0f + dx);
        EXPECT_EQ(frames[1]->y, 47.0f + dy);
      }
    }
    // On the ground: no shadow.
    pickup->_z = 0.0f;
    ClearLayers();
    pickup->Draw();
    EXPECT_TRUE(RecordsOf(1, shadow).empty());
  }
}

TEST_F(PickupTest, CollisionLeavesTheCurrentRoomAndReturnsTheCode) {
  for (const Kind& kind : kKinds) {
    SCOPED_TRACE(kind.name);
    const PickupPtr other = Lay(CreatePickHeart(0, 0, 0));
    const PickupPtr pickup = Lay(kind.create(40, 50, 0));
    EXPECT_EQ(pickup->Collision(), kind.code);
    EXPECT_EQ(RoomPickups(), std::vector<PickupPtr>{other});
    // Not in the room (any more): nothing removed, the code all the same.
    EXPECT_EQ(pickup->Collision(), kind.code);
    EXPECT_EQ(RoomPickups(), std::vector<PickupPtr>{other});
    room_->_objects->Clear();
  }
  // The plain pickup stays where it is and gives 0.
  const PickupPtr plain = std::make_shared<Pickup>();
  Lay(plain);
  EXPECT_EQ(plain->Collision(), 0);
  EXPECT_EQ(RoomPickups().size(), 1u);
  // Remove only sets the flag; the room keeps it and draws it.
  plain->Remove();
  EXPECT_EQ(plain->_remove, 1);
  EXPECT_EQ(RoomPickups().size(), 1u);
}

TEST_F(PickupTest, RainPutsAGiantHeartARedAndAGreenGlimmAtTheFrontOfTheRoom) {
  const PickupPtr before = Lay(CreatePickHeart(0, 0, 0));
  game_->RainGlimms();
  game_->RainGlimms();
  const auto pickups = RoomPickups();
  ASSERT_EQ(pickups.size(), 7u);
  // The last three created come first: green, red, giant heart, twice.
  const std::vector<int> codes = {1, 2, 3, 1, 2, 3};
  for (size_t i = 0; i < codes.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(pickups[i]->Collision(), codes[i]);
    EXPECT_EQ(pickups[i]->_z, 2.0f);
    EXPECT_EQ(pickups[i]->_state, kPickupFirstFlight);
    EXPECT_GE(pickups[i]->_x, 0.0f);
    EXPECT_LT(pickups[i]->_x, 160.0f);
    EXPECT_GE(pickups[i]->_y, 0.0f);
    EXPECT_LT(pickups[i]->_y, 128.0f);
  }
  EXPECT_EQ(RoomPickups(), std::vector<PickupPtr>{before});
  // Without a current room nothing rains, and nothing breaks.
  gCurrentRoom = 0;
  game_->RainGlimms();
  EXPECT_EQ(RoomPickups().size(), 1u);
}

}  // namespace
