// RectsOverlap's edge and zero-size rules, CollisionBox outlines and CountObjects.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "core/CollisionBox.h"
#include "core/Globals.h"
#include "core/ImageManager.h"

namespace {

// Every row agrees with a strict test, x1 < x2 + w2 and x2 < x1 + w1 and the same in y, so shared
// edges and corners give 0, and a zero-size rectangle counts only strictly inside: width 0 at x 5
// passes as 5 < 16 and 0 < 5.
TEST(RectsOverlap, EdgeAndZeroSizeTable) {
  struct Case {
    int x1, y1, w1, h1, x2, y2, w2, h2, expected;
    const char* name;
  } cases[] = {
      {0, 0, 16, 16, 16, 0, 16, 16, 0, "shared right edge"},
      {16, 0, 16, 16, 0, 0, 16, 16, 0, "shared left edge"},
      {0, 0, 16, 16, 0, 16, 16, 16, 0, "shared bottom edge"},
      {0, 16, 16, 16, 0, 0, 16, 16, 0, "shared top edge"},
      {0, 0, 16, 16, 16, 16, 16, 16, 0, "touching corners"},
      {0, 0, 16, 16, 15, 15, 16, 16, 1, "one shared pixel"},
      {3, 4, 10, 10, 3, 4, 10, 10, 1, "identical"},
      {2, 2, 2, 2, 0, 0, 10, 10, 1, "inside"},
      {5, 0, 0, 16, 0, 0, 16, 16, 1, "width 0 strictly inside"},
      {0, 0, 0, 16, 0, 0, 16, 16, 0, "width 0 on the left edge"},
      {16, 0, 0, 16, 0, 0, 16, 16, 0, "width 0 on the right edge"},
      {0, 5, 16, 0, 0, 0, 16, 16, 1, "height 0 strictly inside"},
      {0, 0, 16, 0, 0, 0, 16, 16, 0, "height 0 on the top edge"},
      {5, 5, 0, 0, 0, 0, 16, 16, 1, "point strictly inside"},
      {0, 0, 4, 4, 0, 0, 0, 0, 0, "second empty at the corner"},
      {-8, -8, 9, 9, 0, 0, 4, 4, 1, "negative positions"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RectsOverlap(c.x1, c.y1, c.w1, c.h1, c.x2, c.y2, c.w2, c.h2), c.expected) << c.name;
  }
}

TEST(CollisionBox, DrawQueuesFourLinesOnTheTopLayer) {
  ResetGameValues();
  gImageManager = std::make_shared<ImageManager>();
  gImageManager->Initialize();
  CollisionBox box;
  box._x = 2.7f;
  box._y = -1.5f;
  box._w = 10;
  box._h = 4;
  box.Draw(5.6f, 20.0f);  // corner at trunc(8.3), trunc(18.5) = (8, 18)
  EXPECT_EQ(gImageManager->_layerlist[0]->Count(), 0);
  EXPECT_EQ(gImageManager->_layerlist[1]->Count(), 0);
  // Only layer 2 receives the outline. Each line keeps its end point in w and h, in the order top,
  // bottom, left, right, with 22 = 18 + 4 and 18 = 8 + 10.
  const auto lines = gImageManager->_layerlist[2]->All<LayerImage>();
  ASSERT_EQ(lines.size(), 4u);
  const std::array<std::array<float, 4>, 4> expected = {{
      {8, 18, 18, 18}, {8, 22, 18, 22}, {8, 18, 8, 22}, {18, 18, 18, 22}}};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(lines[i]->imgtype, 3);
    EXPECT_EQ((std::array<float, 4>{lines[i]->x, lines[i]->y, lines[i]->w, lines[i]->h}),
              expected[i])
        << "line " << i;
  }
  ResetGameValues();
}

TEST(CountObjects, CountsFilledEntries) {
  // CountObjects counts the non-null entries; an empty vector gives 0.
  std::vector<std::shared_ptr<Color>> entries = {std::make_shared<Color>(), nullptr,
                                                 std::make_shared<Color>(),
                                                 std::make_shared<Color>()};
  EXPECT_EQ(CountObjects(entries), 3);
  EXPECT_EQ(CountObjects(std::vector<std::shared_ptr<Color>>{}), 0);
}

TEST(Color, WhiteByDefault) {
  const Color color;
  EXPECT_EQ(color.r, 255);
  EXPECT_EQ(color.g, 255);
  EXPECT_EQ(color.b, 255);
}

}  // namespace
