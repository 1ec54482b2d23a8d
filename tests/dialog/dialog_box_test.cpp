// The dialog box frame by frame: where it stands, how it types, when it
// waits and closes, and what it does to the actors and the keys.
#include <map>
#include <string>
#include <vector>

#include "DialogTestSupport.h"
#include "objects/Brem.h"
#include "platform/Graphics.h"

namespace {

using dialogtest::Glyph;

class DialogBoxTest : public dialogtest::DialogTest {
 protected:
  // Frames until the box waits for A (at most `limit`); the count run.
  static int UntilWaiting(int limit = 1000) {
    for (int i = 1; i <= limit; ++i) {
      Frame();
      if (gDialog->_waitingonuser == 1) return i;
    }
    return -1;
  }
  BremPtr AddHero(float y) {
    BremPtr hero = CreateHero();
    hero->_y = y;
    gCurrentState->_objects->AddLast(hero);
    return hero;
  }
};

TEST_F(DialogBoxTest, BoxStandsAwayFromTheHero) {
  struct Case {
    std::vector<float> heroes;  // the heroes' y, in list order
    int callerY;
    int boxY;
  } cases[] = {
      {{72.0f}, 24, 24}, {{71.9f}, 24, 96}, {{}, 78, 78}, {{130.0f}, 96, 24}, {{80.0f, 10.0f}, 24, 96},
  };
  for (const Case& c : cases) {
    SetUp();
    for (float y : c.heroes) AddHero(y);
    gDialog->ActivateDialog(9, c.callerY);
    EXPECT_EQ(gDialogOpen, 1);
    for (const auto& hero : gCurrentState->_objects->All<actBrem>()) EXPECT_EQ(hero->_active, 0);
    Frame();
    const auto records = gImageManager->_layerlist[2]->All<LayerImage>();
    ASSERT_FALSE(records.empty());
    const auto& box = records.front();
    EXPECT_EQ(box->imgtype, 2);
    EXPECT_EQ(std::vector<float>({box->x, box->y, box->w, box->h}),
              std::vector<float>({8.0f, static_cast<float>(c.boxY), 144.0f, 40.0f}))
        << c.callerY;
    EXPECT_EQ(std::vector<int>({box->rcol, box->gcol, box->bcol}), std::vector<int>({0, 0, 0}));
    TearDown();
  }
}

TEST_F(DialogBoxTest, TypesOneCharacterPerStepWithTheLetterSound) {
  SetText(8, "Hi[L][R]Yo");
  gDialog->ActivateDialog(8, 78);
  // After each frame that changed it: "line.position", "w" once waiting.
  std::map<int, std::string> changes;
  std::string previous = "0.0";
  for (int frame = 0; frame < 30; ++frame) {
    Frame();
    std::string now = std::to_string(gDialog->_curline) + "." + std::to_string(gDialog->_curpos);
    if (gDialog->_waitingonuser == 1) now += "w";
    if (now != previous) changes[frame] = now;
    previous = now;
    if (frame == 6) {  // the move to the next line queues the completed line twice
      EXPECT_EQ(Row(78 + 22), "Hi");
      EXPECT_EQ(Row(78 + 14), "Hi");
      EXPECT_EQ(Row(78 + 6), "");
    }
  }
  const std::map<int, std::string> expected = {
      {0, "0.1"},  {3, "0.2"},  {6, "1.0"},  {9, "1.1"},  {12, "1.2"},
      {15, "1.3"}, {18, "1.4"}, {21, "1.5"}, {24, "1.6w"},
  };
  EXPECT_EQ(changes, expected);
  // H, i, the three characters of the colour code, Y, o; the spaces are silent.
  EXPECT_EQ(letters_, 7);
  EXPECT_EQ(gDialog->_activelines, 1);
}

TEST_F(DialogBoxTest, ColourCodesHoldToTheEndOfTheirDisplayLine) {
  const int y = 78;
  struct Case {
    const char* text;
    std::vector<Glyph> shown;  // the whole box once it waits
  } cases[] = {
      {"Hi[L][R]Yo",
       {{'H', 16, y + 6, 248, 248, 248}, {'i', 24, y + 6, 248, 248, 248},
        {'Y', 16, y + 22, 248, 8, 40}, {'o', 24, y + 22, 248, 8, 40}}},
      {"[G]ab[L]cd",
       {{'a', 16, y + 6, 120, 232, 0}, {'b', 24, y + 6, 120, 232, 0},
        {'c', 16, y + 22, 248, 248, 248}, {'d', 24, y + 22, 248, 248, 248}}},
      {"a[B]b c[D]d",
       {{'a', 16, y + 22, 248, 248, 248}, {'b', 24, y + 22, 24, 128, 248},
        {'c', 40, y + 22, 24, 128, 248}, {'d', 48, y + 22, 248, 248, 248}}},
      {"Solo", {{'S', 16, y + 22, 248, 248, 248}, {'o', 24, y + 22, 248, 248, 248},
                {'l', 32, y + 22, 248, 248, 248}, {'o', 40, y + 22, 248, 248, 248}}},
      {"Ab[L]", {{'A', 16, y + 6, 248, 248, 248}, {'b', 24, y + 6, 248, 248, 248}}},
  };
  for (const Case& c : cases) {
    SetUp();
    SetText(10, c.text);
    gDialog->ActivateDialog(10, y);
    ASSERT_GT(UntilWaiting(), 0) << c.text;
    Frame();
    EXPECT_EQ(Glyphs(), c.shown) << c.text;
    TearDown();
  }
}

TEST_F(DialogBoxTest, AColourCodeIsAppliedAsSoonAsItsFirstCharacterIsTyped) {
  SetText(10, "a[G]b");
  gDialog->ActivateDialog(10, 24);
  Frames(5);  // "a" and "[" typed
  Frame();
  const std::vector<Glyph> shown = {{'a', 16, 46, 248, 248, 248}};
  EXPECT_EQ(Glyphs(), shown);
  int r = 0, g = 0, b = 0;
  platform::GetColor(r, g, b);
  EXPECT_EQ(std::vector<int>({r, g, b}), std::vector<int>({120, 232, 0}))
      << "the code's colour is left in force";
}

TEST_F(DialogBoxTest, HoldingAGivesAStepEverySecondFrame) {
  SetText(10, "abcdefgh");
  gDialog->ActivateDialog(10, 24);
  Press(gKeys.a);
  std::vector<int> positions;
  for (int frame = 0; frame < 10; ++frame) {
    if (frame == 5) Release(gKeys.a);
    Frame();
    positions.push_back(gDialog->_curpos);
  }
  EXPECT_EQ(positions, std::vector<int>({1, 1, 2, 2, 3, 3, 4, 4, 4, 5}));
  EXPECT_EQ(gDialogOpen, 1) << "a press while typing does not close the box";
}

TEST_F(DialogBoxTest, OnlyAPressAfterTheWaitBeganClosesTheBox) {
  const BremPtr hero = AddHero(40.0f);
  SetText(10, "ab[L]cd");  // closed on its second display line
  gDialog->ActivateDialog(10, 24);
  Frame();
  Press(gKeys.a);  // pressed while typing and held through the end
  ASSERT_GT(UntilWaiting(), 0);
  Frames(5);
  EXPECT_EQ(gDialogOpen, 1);
  Release(gKeys.a);
  Frame();
  Press(gKeys.a);
  Frame();
  EXPECT_EQ(gDialogOpen, 0);
  EXPECT_EQ(hero->_active, 1);
  EXPECT_TRUE(gDialog->_inputstring.empty());
  EXPECT_EQ(gDialog->_waitingonuser, 0);
  EXPECT_EQ(gDialog->_curline, 0);
  EXPECT_EQ(gDialog->_curpos, 0);
  EXPECT_EQ(gDialog->_stringID, 10);
  EXPECT_EQ(gDialog->_dialogypos, 96);
  EXPECT_EQ(platform::KeyHit(gKeys.a), 0) << "the closing press is flushed";
  EXPECT_EQ(platform::KeyDown(gKeys.a), 0);

  // Closed: the box queues nothing and counts no frames.
  const int count = gDialog->_framecount;
  Frame();
  EXPECT_EQ(gImageManager->_layerlist[2]->Count(), 0);
  EXPECT_EQ(gDialog->_framecount, count);

  // The frame count runs on: the next dialog types on the next multiple of 3.
  gDialog->ActivateDialog(10, 24);
  int frames = 0;
  while (gDialog->_curpos == 0 && frames < 10) {
    Frame();
    ++frames;
  }
  EXPECT_EQ(frames, (3 - count % 3) % 3 + 1);
  // It starts again on its first display line, in the lower line, with the
  // upper line empty.
  Frame();
  EXPECT_EQ(Row(96 + 22), "a");
  EXPECT_EQ(Row(96 + 6), "");
}

TEST_F(DialogBoxTest, TooManyLinesShowsTheFirstAndWaits) {
  std::string text;
  for (int i = 0; i < 16; ++i) text += "x[L]";
  SetText(10, text + "y");
  gDialog->ActivateDialog(10, 24);
  ASSERT_GT(UntilWaiting(), 0);
  EXPECT_EQ(gDialog->_curline, 0);
  Frame();
  EXPECT_EQ(Row(24 + 22), "x");
  EXPECT_EQ(Row(24 + 6), "");
}

TEST_F(DialogBoxTest, ADialogIndexWithoutTextShowsAnEmptyBoxUntilA) {
  for (int id : {-1, 21, 500}) {
    SetUp();
    gDialog->ActivateDialog(id, 24);
    ASSERT_GT(UntilWaiting(), 0) << id;
    EXPECT_TRUE(Glyphs().empty());
    Press(gKeys.a);
    Frame();
    EXPECT_EQ(gDialogOpen, 0) << id;
    TearDown();
  }
}

TEST_F(DialogBoxTest, ReopeningWhileOpenKeepsTheLoadedText) {
  SetText(8, "Hi");
  SetText(9, "Other");
  const BremPtr hero = AddHero(100.0f);
  gDialog->ActivateDialog(8, 24);
  Frames(4);
  hero->_active = 1;
  hero->_y = 10.0f;
  gDialog->ActivateDialog(9, 24);
  EXPECT_EQ(hero->_active, 0);
  EXPECT_EQ(gDialog->_stringID, 9);
  EXPECT_EQ(gDialog->_dialogypos, 96);
  Frame();
  EXPECT_EQ(Row(96 + 22), "Hi");
}

TEST_F(DialogBoxTest, AMessageSpeedBelowOneTypesOnEveryFrame) {
  gMessageSpeed = 0;
  SetText(10, "abc");
  gDialog->ActivateDialog(10, 24);
  EXPECT_EQ(UntilWaiting(), 4);
}

}  // namespace
