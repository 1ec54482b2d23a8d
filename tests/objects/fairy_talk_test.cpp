// The fairies' talks and the fairy talk counter.
#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "FairyTestSupport.h"
#include "objects/Brem.h"
#include "objects/Fairy2.h"
#include "objects/ObjectValues.h"

namespace {

class FairyTalkTest : public fairytest::FairyTest {};

// One step of a case: the fairy type spoken to, the dialog TalkTo reports and the counter expected
// after the talk.
struct Talk {
  int type;     // 1 floating, 3 waiting, 6 and 7 still
  int dialog;   // the dialog it opens
  int counter;  // the counter afterwards
};
struct TalkCase {
  const char* name;
  int counterAtStart;
  std::vector<Talk> talks;
};
// Gives each parameterised case its name in gtest output.
void PrintTo(const TalkCase& c, std::ostream* out) { *out << c.name; }

// The counter rises once per counting fairy and never for type 1. The waiting fairy (type 3) opens
// 11 while the counter is below 3, and 14 once it is 3. Dialog 14 raises the counter to 4. For
// example, with the counter at 2 the talks go 11 (counter 3) and then 14 (counter 4).
const TalkCase kTalkCases[] = {
    {"still fairy three times", 0, {{7, 13, 1}, {7, 13, 1}, {7, 13, 1}}},
    {"floating fairy never counts", 0, {{1, 9, 0}, {1, 9, 0}, {1, 9, 0}, {1, 9, 0}}},
    {"waiting fairy spoken to last", 0, {{7, 13, 1}, {6, 12, 2}, {3, 11, 3}, {3, 14, 4}}},
    {"waiting fairy spoken to first", 0, {{3, 11, 1}, {3, 11, 1}, {6, 12, 2}, {7, 13, 3}, {3, 14, 4}}},
    {"counter at 2, waiting fairy not yet met", 2, {{3, 11, 3}, {3, 14, 4}}},
    {"a second game of the run", 3, {{3, 14, 4}}},
};

// Each case in a fresh room with a fresh counter (the fixture's set-up).
class FairyTalkCountTest : public fairytest::FairyTest, public ::testing::WithParamInterface<TalkCase> {};

TEST_P(FairyTalkCountTest, TalksCountOncePerCountingFairy) {
  const TalkCase& c = GetParam();
  gFairyTalkCount = c.counterAtStart;
  std::map<int, NPCPtr> fairies;
  for (const Talk& talk : c.talks) {
    NPCPtr& fairy = fairies[talk.type];
    if (!fairy) fairy = Place(talk.type);
    EXPECT_EQ(TalkTo(*fairy), talk.dialog);
    EXPECT_EQ(gFairyTalkCount, talk.counter);
  }
  // fairies[3] is null when no waiting fairy was placed, so the cast is null and the mode check is
  // skipped. Mode 1 is expected exactly when the last talk opened dialog 14.
  if (auto waiting = std::dynamic_pointer_cast<objNPCFairy2>(fairies[3])) {
    EXPECT_EQ(waiting->_mode, c.talks.back().dialog == 14 ? 1 : 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Talks, FairyTalkCountTest, ::testing::ValuesIn(kTalkCases));

// With the counter already at 3, the first talk is the departing one. It switches the sprite,
// lifts the fairy to height 2 and sets a two-frame animation at speed 16.
TEST_F(FairyTalkTest, TheDepartingTalkTurnsTheFairyIntoTheFlyingOne) {
  gFairyTalkCount = 3;
  const auto fairy = std::dynamic_pointer_cast<objNPCFairy2>(Place(3));
  ASSERT_TRUE(fairy);
  EXPECT_EQ(fairy->_sprite, gResources->_sprites[kSprNPCfairy2]);
  EXPECT_EQ(TalkTo(*fairy), 14);
  EXPECT_EQ(fairy->_mode, 1);
  EXPECT_EQ(fairy->_z, 2.0f);
  EXPECT_EQ(fairy->_sprite, gResources->_sprites[kSprNPCfairy]);
  EXPECT_EQ(fairy->_animation->_imageindex, std::vector<int>({4, 5}));
  EXPECT_EQ(fairy->_animation->_animationspeed, 16);
  EXPECT_EQ(fairy->_animation->_flipx.size(), 2u);
}

// A type 7 fairy's dialog opens with its box at y position 96 for a hero at y 64, and the hero is
// frozen while it is open.
TEST_F(FairyTalkTest, DialogsOfFairiesStandAwayFromTheHero) {
  const BremPtr hero = CreateHeroAtStart();  // y 64: the box goes to the lower half
  gCurrentState->_objects->AddLast(hero);
  const NPCPtr fairy = Place(7);
  fairy->Talk();
  EXPECT_EQ(gDialogOpen, 1);
  EXPECT_EQ(gDialog->_dialogypos, 96);
  EXPECT_EQ(hero->_active, 0);
}

}  // namespace
