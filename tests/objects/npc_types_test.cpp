// The characters that each type code of the room object files places.
#include <gtest/gtest.h>

#include "FairyTestSupport.h"
#include "objects/Fairy.h"
#include "objects/Fairy2.h"
#include "objects/ObjectValues.h"

namespace {

class NpcTypesTest : public fairytest::FairyTest {};

TEST_F(NpcTypesTest, TypeCodesPlaceTheirKinds) {
  // Each kind stands for one fairy class checked by the cast below: floating objNPCFairy, waiting
  // objNPCFairy2, and the still objNPCFairy3 and objNPCFairy4.
  enum Kind { kFloating, kWaiting, kStill3, kStill4 };
  struct Case {
    int type;
    Kind kind;
    int sheet;
    int image;  // the image of the sprite
    float z;
    int dialog;
  } cases[] = {
      {1, kFloating, kSprNPCfairy, 0, 2.0f, 9},   {0, kFloating, kSprNPCfairy, 0, 2.0f, 9},
      {5, kFloating, kSprNPCfairy, 0, 2.0f, 9},   {8, kFloating, kSprNPCfairy, 0, 2.0f, 9},
      {-4, kFloating, kSprNPCfairy, 0, 2.0f, 9},  {3, kWaiting, kSprNPCfairy2, 0, 0.0f, 11},
      {6, kStill4, kSprNPCfairy, 3, 0.0f, 12},    {7, kStill3, kSprNPCfairy, 2, 0.0f, 13},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    // Codes 0, 1, 5, 8 and -4 all give the floating fairy, so among these cases only 3, 6 and 7
    // choose another kind.
    const NPCPtr npc = Place(c.type, 48, 80);
    switch (c.kind) {
      case kFloating: EXPECT_TRUE(std::dynamic_pointer_cast<objNPCFairy>(npc)); break;
      case kWaiting: EXPECT_TRUE(std::dynamic_pointer_cast<objNPCFairy2>(npc)); break;
      case kStill3: EXPECT_TRUE(std::dynamic_pointer_cast<objNPCFairy3>(npc)); break;
      case kStill4: EXPECT_TRUE(std::dynamic_pointer_cast<objNPCFairy4>(npc)); break;
    }
    EXPECT_EQ(npc->_z, c.z);
    EXPECT_EQ(npc->_initialized, 1);
    EXPECT_EQ(npc->_boundary._w, 15);

    gImageManager->Clear();
    npc->DrawOffset(0.0f, 0.0f);
    const auto records = Layer(1);
    // A floating fairy queues its shadow first, at the front of the layer.
    ASSERT_EQ(records.size(), c.z > 0.0f ? 2u : 1u);
    // The character's own sprite is queued last, after any shadow.
    const auto& sprite = records.back();
    EXPECT_EQ(sprite->frame, c.image);
    // The sprite is raised by the height: a floating fairy at y 80 with z 2 draws at y 78, a still
    // one at y 80.
    EXPECT_EQ(sprite->y, 80.0f - c.z);
    EXPECT_EQ(sprite->image, gResources->_sprites[static_cast<size_t>(c.sheet)]);
    EXPECT_EQ(TalkTo(*npc), c.dialog);
  }
  EXPECT_EQ(gFairyTalkCount, 3) << "the first talks to fairies 2, 3 and 4 count";
}

TEST_F(NpcTypesTest, FloatingFairyFlickersItsShadowAndAnimates) {
  const NPCPtr fairy = Place(1, 40, 60);
  std::vector<int> shadowFrames;
  for (int i = 0; i < 3; ++i) {
    gImageManager->Clear();
    fairy->DrawOffset(0.5f, 16.0f);
    // The shadow is drawn 4 right of and 15 below the offset position: (40 + 0.5 + 4, 60 + 16 +
    // 15) gives (44.5, 91).
    const auto shadow = Layer(1).front();
    EXPECT_EQ(shadow->image, gResources->_sprites[kSprShadow]);
    EXPECT_EQ(shadow->x, 44.5f);
    EXPECT_EQ(shadow->y, 91.0f);
    shadowFrames.push_back(shadow->frame);
  }
  // Each draw switches the shadow's frame, starting from 1.
  EXPECT_EQ(shadowFrames, std::vector<int>({1, 0, 1}));

  // Sixteen updates leave the first image; the seventeenth moves to the next.
  for (int i = 0; i < 16; ++i) fairy->Update();
  EXPECT_EQ(fairy->_animation->GetFrame(), 0);
  fairy->Update();
  EXPECT_EQ(fairy->_animation->GetFrame(), 1) << "each image lasts 17 updates";
}

TEST_F(NpcTypesTest, StillFairiesNeverAnimate) {
  for (int type : {6, 7}) {
    const NPCPtr fairy = Place(type);
    for (int i = 0; i < 40; ++i) fairy->Update();
    gImageManager->Clear();
    fairy->DrawOffset(0.0f, 0.0f);
    // After 40 updates type 6 still shows image 3 and type 7 image 2, the same images as when
    // placed.
    EXPECT_EQ(Layer(1).back()->frame, type == 6 ? 3 : 2);
  }
}

}  // namespace
