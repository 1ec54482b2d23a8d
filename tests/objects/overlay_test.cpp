// Overlays: the plain one draws nothing; the grass sits over the lower half
// of the character and alternates its two frames every 7 updates.
#include <vector>

#include <gtest/gtest.h>

#include "objects/Overlay.h"
#include "world/WorldTestSupport.h"

namespace {

class OverlayTest : public worldtest::WorldTest {};

TEST_F(OverlayTest, PlainOverlayDrawsAndAnimatesNothing) {
  Overlay overlay;
  overlay.Update();
  overlay.Draw(10, 20);
  EXPECT_TRUE(Layer(1).empty());
  EXPECT_EQ(overlay._initialized, 0);
  EXPECT_EQ(overlay._animation->_curcycle, 0);
}

TEST_F(OverlayTest, GrassIsDrawnEightPixelsDownAtTheGivenWholePixels) {
  OverlayGrass grass;
  grass.Initialize();
  EXPECT_EQ(grass._ymod, 8);
  EXPECT_EQ(grass._initialized, 1);
  grass.Draw(64, 80);  // the actor at (64.7, 80.2) passes its truncated position
  const auto records = Layer(1);
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0]->x, 64.0f);
  EXPECT_EQ(records[0]->y, 88.0f);
  EXPECT_EQ(records[0]->frame, 0);
  EXPECT_EQ(grass._x, 64);
  EXPECT_EQ(grass._y, 80);
}

TEST_F(OverlayTest, GrassFramesAlternateEverySevenUpdates) {
  OverlayGrass grass;
  grass.Initialize();
  std::vector<int> frames;
  for (int i = 0; i < 15; ++i) {
    grass.Update();
    gImageManager->Clear();
    grass.Draw(0, 0);
    frames.push_back(Layer(1)[0]->frame);
  }
  EXPECT_EQ(frames, (std::vector<int>{0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 0, 0}));
}

}  // namespace
