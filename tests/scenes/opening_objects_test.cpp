// The scene objects of the opening and the title, driven draw by draw: the
// castle hero's walk and rest, the floater's bobbing, the fall glow's
// flicker, the unfolding logo, the blinking prompt and the tree with its
// birds.
#include <cstdint>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "core/Globals.h"
#include "core/ImageManager.h"
#include "core/LayerImage.h"
#include "core/State.h"
#include "platform/Graphics.h"
#include "platform/Keyboard.h"
#include "scenes/SceneTestSupport.h"
#include "scenes/objCastlePanorama.h"
#include "scenes/objFirstIntroLogo.h"
#include "scenes/objIntroBremFallGlow.h"
#include "scenes/objIntroBremFloater.h"
#include "scenes/objStartButton.h"
#include "scenes/objTreeBackdrop.h"

namespace {

class SceneObjectsTest : public scenetest::SceneTest {
 protected:
  static std::vector<std::shared_ptr<LayerImage>> Layer(int layer) {
    return gImageManager->_layerlist[static_cast<size_t>(layer)]->All<LayerImage>();
  }
  static void ClearLayers() { gImageManager->Clear(); }
};

// An image of `count` frames of w x h, frame i filled with colour i + 1.
platform::ImagePtr NumberedFrames(int count, int w, int h) {
  std::vector<platform::PixelBufferPtr> frames;
  for (int i = 0; i < count; ++i) {
    auto frame = platform::CreatePixelBuffer(w, h);
    frame->Fill(0xFF000000u | static_cast<uint32_t>(i + 1));
    frames.push_back(frame);
  }
  return std::make_shared<platform::Image>(frames, 0);
}

// The castle hero shows image 0, loops images 1 to 4 (11 draws each) while
// its drift has not passed -3, and after the loop that is running then
// rests on image 0 for good; its drift stops at -8.
TEST_F(SceneObjectsTest, CastleHeroWalksThreeLoopsThenRestsOnItsFirstImage) {
  objCastlePanorama castle;
  castle._active = 1;
  castle._castlebrem->_image = NumberedFrames(5, 80, 64);
  std::vector<int> shown;
  for (int draw = 0; draw < 400; ++draw) {
    platform::SetClearColor(0, 0, 0);
    platform::Cls();
    castle.Draw();
    shown.push_back(static_cast<int>(platform::BackBuffer().ReadPixel(100, 100) & 0xFFu) - 1);
  }
  std::vector<int> expected(11, 0);
  for (int loop = 0; loop < 3; ++loop) {
    for (int image = 1; image <= 4; ++image) expected.insert(expected.end(), 11, image);
  }
  expected.resize(400, 0);
  EXPECT_EQ(shown, expected);
  EXPECT_FLOAT_EQ(castle._castlebrem->_xview, -8.0f);
  EXPECT_GE(castle._xview, 0.0f);
}

// Each cycle of 21 updates moves the hero 3 pixels. From construction the
// beginning runs up, up, down three times, then the cycles alternate; with
// the beginning switched off they alternate from the first cycle.
TEST_F(SceneObjectsTest, FloaterBobsInCyclesOfThreePixels) {
  struct Case {
    int beginning;
    std::vector<float> cycleSums;
  };
  const Case cases[] = {
      {1, {-3, -3, 3, -3, -3, 3, -3, -3, 3, -3, 3, -3, 3}},
      {0, {-3, 3, -3, 3, -3, 3}},
  };
  for (const Case& c : cases) {
    objIntroBremFloater floater;
    EXPECT_EQ(floater.Update(), 0.0f);  // nothing before Initialize
    floater._beginning = c.beginning;
    floater.Initialize();
    std::vector<float> sums;
    std::vector<float> firstCycle;
    for (size_t cycle = 0; cycle < c.cycleSums.size(); ++cycle) {
      float sum = 0.0f;
      for (int update = 0; update < 21; ++update) {
        const float offset = floater.Update();
        if (cycle == 0) firstCycle.push_back(offset);
        sum += offset;
      }
      sums.push_back(sum);
    }
    EXPECT_EQ(sums, c.cycleSums) << "beginning " << c.beginning;
    std::vector<float> pattern(21, 0.0f);
    pattern[0] = pattern[4] = pattern[12] = pattern[16] = -0.5f;
    pattern[8] = -1.0f;
    EXPECT_EQ(firstCycle, pattern);
  }
}

// The fall glow shows its bright frame, chosen by the hero's animation
// frame, on the first draw and every third after; frame 3 between. An
// animation frame outside 0 to 7 keeps the bright frame chosen before.
TEST_F(SceneObjectsTest, FallGlowFlickersWithTheHerosFrame) {
  struct Case {
    int bremframe;
    int bright;
  };
  const Case cases[] = {{0, 4}, {3, 4}, {4, 5}, {5, 5}, {6, 6}, {7, 7}, {8, 7}, {-1, 7}};
  objIntroBremFallGlow glow;
  glow._x = 10.7f;
  glow._y = -3.5f;
  for (const Case& c : cases) {
    glow._bremframe = c.bremframe;
    ClearLayers();
    for (int draw = 0; draw < 3; ++draw) glow.Draw();
    const auto records = Layer(2);
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[0]->frame, c.bright) << "animation frame " << c.bremframe;
    EXPECT_EQ(records[1]->frame, 3);
    EXPECT_EQ(records[2]->frame, 3);
    EXPECT_EQ(records[0]->x, 10.0f);
    EXPECT_EQ(records[0]->y, -3.0f);  // truncated toward zero
  }
}

// The first logo unfolds in steps of 4 from 4 to 48 pixels, centred on its
// middle line, is drawn at full height once more, and then gives way to the
// logos picture and the nut picture.
TEST_F(SceneObjectsTest, FirstLogoUnfoldsThenTheLogosStand) {
  objFirstIntroLogo logo;
  logo.Draw();
  EXPECT_TRUE(Layer(2).empty());  // not drawn before Initialize
  logo.Initialize();
  for (int draw = 0; draw < 13; ++draw) {
    ClearLayers();
    logo.Draw();
    const auto records = Layer(2);
    ASSERT_EQ(records.size(), 1u);
    const float height = draw < 12 ? 4.0f * static_cast<float>(draw + 1) : 48.0f;
    EXPECT_EQ(records[0]->imgtype, 1);
    EXPECT_EQ(records[0]->h, height) << "draw " << draw;
    EXPECT_EQ(records[0]->w, 119.0f);
    EXPECT_EQ(records[0]->x, 22.0f);
    EXPECT_EQ(records[0]->y, static_cast<float>(static_cast<int>(31.0f + (48.0f - height) / 2.0f)));
  }
  ClearLayers();
  logo.Draw();
  const auto records = Layer(2);
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0]->imgtype, 0);
  EXPECT_EQ(records[0]->x, 11.0f);
  EXPECT_EQ(records[0]->y, 20.0f);
  EXPECT_EQ(records[1]->x, 95.0f);
  EXPECT_EQ(records[1]->y, 47.0f);
}

// The prompt toggles on the draw that finds 39 draws counted, and the count
// starts again from that draw: shown for 39 draws, hidden for 39, and so on.
TEST_F(SceneObjectsTest, StartPromptBlinks) {
  objStartButton prompt;
  prompt.Draw();
  EXPECT_TRUE(Layer(2).empty());
  prompt.Initialize();
  std::vector<int> shown;
  for (int draw = 0; draw < 159; ++draw) {
    ClearLayers();
    prompt.Draw();
    const auto records = Layer(2);
    shown.push_back(static_cast<int>(records.size()));
    if (!records.empty()) {
      EXPECT_EQ(records[0]->x, 36.0f);
      EXPECT_EQ(records[0]->y, 116.0f);
    }
  }
  std::vector<int> expected;
  for (int phase = 0; phase < 5; ++phase) expected.insert(expected.end(), 39, phase % 2 == 0 ? 1 : 0);
  expected.resize(159);
  EXPECT_EQ(shown, expected);
}

// The tree arrives on its draw 663 (counted from 0) and from then on marks
// itself done on every draw; 15 birds are created on draws 240 to 300, and
// none while the clouds are off.
TEST_F(SceneObjectsTest, TreeArrivesAndBirdsAreCreatedOnTheirDraws) {
  objTreeBackdrop tree;
  int arrived = -1;
  std::vector<int> birdsAfter;
  for (int draw = 0; draw < 700; ++draw) {
    tree.Draw();
    if (tree._done == 1 && arrived < 0) arrived = draw;
    birdsAfter.push_back(tree._birdlist->Count());
  }
  EXPECT_EQ(arrived, 663);
  EXPECT_EQ(tree._y, 0.0f);
  EXPECT_EQ(birdsAfter[239], 0);
  EXPECT_EQ(birdsAfter[240], 1);
  EXPECT_EQ(birdsAfter[263], 8);
  EXPECT_EQ(birdsAfter[300], 15);
  EXPECT_EQ(birdsAfter[699], 15);

  objTreeBackdrop clear;
  clear._drawcloud = 0;
  ClearLayers();
  for (int draw = 0; draw < 301; ++draw) clear.Draw();
  EXPECT_EQ(clear._birdlist->Count(), 0);
}

}  // namespace
