// The base character: its box, and the layer it is drawn on relative to the heroes.
#include <gtest/gtest.h>

#include "objects/Brem.h"
#include "objects/NPC.h"
#include "scenes/CreateNPC.h"
#include "world/WorldTestSupport.h"

namespace {

class NpcBaseTest : public worldtest::WorldTest {
 protected:
  // A plain character (no kind of its own) at (x, y), initialized.
  static NPCPtr Plain(float x, float y) {
    auto npc = std::make_shared<objNPC>();
    npc->_x = x;
    npc->_y = y;
    npc->Initialize();
    return npc;
  }
};

TEST_F(NpcBaseTest, CreatedCharacterIsPlacedAndInitialized) {
  const NPCPtr npc = CreateNPC(6, 48, 80);
  EXPECT_EQ(npc->_x, 48.0f);
  EXPECT_EQ(npc->_y, 80.0f);
  EXPECT_EQ(npc->_boundary._w, 15);
  EXPECT_EQ(npc->_boundary._h, 15);
  EXPECT_EQ(npc->_initialized, 1);
}

TEST_F(NpcBaseTest, HeroLowerOnTheScreenPutsTheCharacterBehindLayerOne) {
  const NPCPtr npc = Plain(48.0f, 80.0f);
  const BremPtr hero = CreateHeroAtStart();
  gCurrentState->_objects->AddLast(hero);
  for (float heroy : {80.0f, 79.5f, 80.25f}) {
    gImageManager->Clear();
    hero->_y = heroy;
    QueueLayerRect(0.0f, 0.0f, 1.0f, 1.0f, 1);  // a marker already on layer 1
    npc->DrawOffset(10.0f, -4.0f);
    const auto records = Layer(1);
    ASSERT_EQ(records.size(), 2u);
    const bool behind = heroy > 80.0f;
    const auto& sprite = behind ? records[0] : records[1];
    EXPECT_EQ(sprite->imgtype, 0) << heroy;
    EXPECT_EQ(sprite->x, 58.0f);
    EXPECT_EQ(sprite->y, 76.0f);
  }
}

TEST_F(NpcBaseTest, UninitializedCharacterDrawsNothing) {
  objNPC npc;
  npc.DrawOffset(0.0f, 0.0f);
  npc.Draw();
  EXPECT_TRUE(Layer(1).empty());
}

}  // namespace
