// Bitmap text placement.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "CoreTestSupport.h"
#include "core/FontText.h"
#include "core/Globals.h"
#include "core/ImageManager.h"
#include "core/ResourceManager.h"
#include "platform/Graphics.h"
#include "support/Sheet.h"

namespace {

// Checks that DrawFontText turns each character into one sheet-frame record on image list 2, at
// truncated positions, with the given sheet and the current colour. SetUp puts blank 96-frame test
// sheets in the font and inventory-number slots, so frames can be checked without the real assets.
class FontTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    coretest::StartHeadless();
    // 96 cells of the font's 8 x 12.
    gResources->_sprites[kSprInvNum] = testsupport::Sheet(96, 8, 12);
    gResources->_sprites[kSprFont] = testsupport::Sheet(96, 8, 12);
  }
  void TearDown() override { ResetGameValues(); }
  std::vector<std::shared_ptr<LayerImage>> Queued() {
    return gImageManager->_layerlist[2]->All<LayerImage>();
  }
};

// The frame is the character code minus 33 ('!' is 0, 'A' is 32), and space and tab draw nothing
// but advance 8. Positions are truncated toward zero (-3.5 gives -3), and the inventory-number
// sheet draws 8 high with a 7-pixel advance.
TEST_F(FontTextTest, GlyphPlacementTable) {
  struct Case {
    const char* text;
    float x, y;
    int sheet;
    std::vector<std::vector<float>> glyphs;  // frame, x, y, w, h
  } cases[] = {
      {" A", 10.7f, 20.9f, kSprFont, {{32, 18, 20, 8, 12}}},
      {"!0a", 0, 0, kSprFont, {{0, 0, 0, 8, 12}, {15, 8, 0, 8, 12}, {64, 16, 0, 8, 12}}},
      {"12", -3.5f, 4.2f, kSprInvNum, {{16, -3, 4, 8, 8}, {17, 4, 4, 8, 8}}},
      {"a\tb", 1, 1, kSprFont, {{64, 1, 1, 8, 12}, {65, 17, 1, 8, 12}}},
      {"", 5, 5, kSprFont, {}},
  };
  for (const auto& c : cases) {
    gImageManager->Clear();
    DrawFontText(c.text, c.x, c.y, c.sheet);
    std::vector<std::vector<float>> glyphs;
    for (const auto& r : Queued()) {
      EXPECT_EQ(r->imgtype, 1);
      EXPECT_EQ(r->image, gResources->_sprites[c.sheet]);
      glyphs.push_back({static_cast<float>(r->frame), r->x, r->y, r->w, r->h});
    }
    EXPECT_EQ(glyphs, c.glyphs) << '"' << c.text << '"';
    EXPECT_EQ(gImageManager->_layerlist[1]->Count(), 0);
  }
}

// Slot 20 holds no sheet, so the call prints its number once and queues nothing.
TEST_F(FontTextTest, EmptySheetWritesItsNumberOnce) {
  testing::internal::CaptureStdout();
  DrawFontText("Hello", 0, 0, 20);
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(out, "img = null20\n");
  EXPECT_TRUE(Queued().empty());
}

TEST_F(FontTextTest, TextTakesTheCurrentColour) {
  platform::SetColor(200, 10, 30);
  DrawFontText("AB", 0, 0, kSprFont);
  for (const auto& r : Queued()) {
    EXPECT_EQ((std::vector<int>{r->rcol, r->gcol, r->bcol}), (std::vector<int>{200, 10, 30}));
  }
}

}  // namespace
