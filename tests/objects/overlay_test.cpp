// Overlays: the plain one draws nothing; the grass sits over the lower half
// of the character and alternates its two frames every 7 updates.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "objects/Actor.h"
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

// The actor draws its grass at its position cut to whole pixels (towards
// zero), and the grass goes 8 pixels further down.
TEST_F(OverlayTest, GrassIsDrawnEightPixelsDownAtTheActorsTruncatedPosition) {
  struct Case {
    float x, y;
    int wholeX, wholeY;
  } const cases[] = {
      {64.7f, 80.2f, 64, 80},
      {-3.6f, 20.9f, -3, 20},
      {12.0f, -0.5f, 12, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
    gImageManager->Clear();
    Actor actor;
    auto standing = std::make_shared<Animation>();
    standing->DimOffsets();
    actor._animation = {standing};
    actor._x = c.x;
    actor._y = c.y;
    auto grass = std::make_shared<OverlayGrass>();
    grass->Initialize();
    EXPECT_EQ(grass->_ymod, 8);
    actor._overlay = grass;
    actor.Draw();
    const auto records = Layer(1);
    ASSERT_FALSE(records.empty());
    EXPECT_EQ(records.back()->x, static_cast<float>(c.wholeX));
    EXPECT_EQ(records.back()->y, static_cast<float>(c.wholeY + 8));
    EXPECT_EQ(records.back()->frame, 0);
    EXPECT_EQ(grass->_x, c.wholeX);
    EXPECT_EQ(grass->_y, c.wholeY);
  }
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
