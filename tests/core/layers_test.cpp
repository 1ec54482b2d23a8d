// Layered drawing: layer order, the drawing state captured per record,
// truncation at replay and the state reset after each record.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "CoreTestSupport.h"
#include "core/Globals.h"
#include "core/ImageManager.h"
#include "core/LayerImage.h"
#include "platform/Graphics.h"

namespace {

// Queues records into gImageManager's layer lists and replays them onto a black headless back
// buffer, reading pixels back as 0xRRGGBB. The tests cover which list each layer number goes to
// and in what order, and the drawing state a record keeps from when it was queued. They also cover
// truncation and mirroring at replay, and that the drawing state and reused records start afresh
// after each record.
class LayersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    coretest::StartHeadless();
    platform::SetClearColor(0, 0, 0);
    platform::Cls();
  }
  void TearDown() override { ResetGameValues(); }

  static uint32_t Pixel(int x, int y) { return platform::BackBuffer().ReadPixel(x, y) & 0xFFFFFF; }
  ImageManager& layers() { return *gImageManager; }
};

// Layer 3 goes into list 1, and each such record is put at its front, so A and B end up as B, A
// ahead of C, with D appended after them. Layers 0 and 2 keep their own lists.
TEST_F(LayersTest, LayerThreeGoesToTheFrontOfLayerOneInReverse) {
  QueueLayerRect(0, 0, 1, 1, 1);  // C
  QueueLayerRect(1, 0, 1, 1, 3);  // A
  QueueLayerRect(2, 0, 1, 1, 3);  // B
  QueueLayerRect(3, 0, 1, 1, 1);  // D
  QueueLayerRect(4, 0, 1, 1, 0);
  QueueLayerRect(5, 0, 1, 1, 2);
  std::vector<float> order;
  for (const auto& r : layers()._layerlist[1]->All<LayerImage>()) order.push_back(r->x);
  EXPECT_EQ(order, (std::vector<float>{2, 1, 0, 3}));
  EXPECT_EQ(layers()._layerlist[0]->Count(), 1);
  EXPECT_EQ(layers()._layerlist[2]->Count(), 1);
}

// The image record keeps the layer number it was called with (3) although it sits in list 1. The
// line lands in list 2 with type 3, layer 0 and its two end points in x, y, w and h.
TEST_F(LayersTest, RecordFieldsByQueueFunction) {
  auto image = platform::CreateImage(platform::PixelBuffer(2, 2), 0);
  QueueLayerImage(image, 1.5f, 2.5f, 0, 3);
  QueueLayerImageRect(image, 3, 4, -5, 6, 0, 1);
  QueueLayerLine(7, 8, 9, 10, 2);
  const auto objects = layers()._layerlist[1]->All<LayerImage>();
  ASSERT_EQ(objects.size(), 2u);
  EXPECT_EQ(objects[0]->imgtype, 0);
  EXPECT_EQ(objects[0]->layer, 3);
  EXPECT_EQ(objects[0]->image, image);
  EXPECT_EQ(objects[1]->imgtype, 1);
  EXPECT_EQ(objects[1]->w, -5);
  const auto line = layers()._layerlist[2]->First<LayerImage>();
  EXPECT_EQ(line->imgtype, 3);
  EXPECT_EQ(line->layer, 0);
  EXPECT_EQ((std::vector<float>{line->x, line->y, line->w, line->h}),
            (std::vector<float>{7, 8, 9, 10}));
}

// Half-alpha red over the 200 blue gives about 128 red and 100 blue, drawn at the origin (10, 20)
// taken at queue time. After the replay the colour is white, the alpha 1, the blend mask and the
// origin zero.
TEST_F(LayersTest, ReplayUsesTheStateCapturedWhenQueued) {
  platform::SetClearColor(0, 0, 200);
  platform::Cls();
  platform::SetColor(255, 0, 0);
  platform::SetAlpha(0.5f);
  platform::SetBlend(platform::kBlendAlpha);
  platform::SetOrigin(10, 20);
  QueueLayerRect(0, 0, 2, 2, 1);
  platform::SetColor(0, 255, 0);  // later changes do not reach the record
  platform::SetAlpha(1.0f);
  platform::SetBlend(platform::kBlendMask);
  platform::SetOrigin(0, 0);

  layers().DrawLayerImages(1);
  const uint32_t blended = Pixel(10, 20);
  EXPECT_NEAR(static_cast<int>((blended >> 16) & 0xFF), 128, 2);
  EXPECT_EQ((blended >> 8) & 0xFF, 0u);
  EXPECT_NEAR(static_cast<int>(blended & 0xFF), 100, 2);
  EXPECT_EQ(Pixel(0, 0), 0x0000C8u) << "drawn at the captured origin only";

  int r, g, b;
  platform::GetColor(r, g, b);
  float ox, oy;
  platform::GetOrigin(ox, oy);
  EXPECT_EQ((std::vector<int>{r, g, b}), (std::vector<int>{255, 255, 255}));
  EXPECT_EQ(platform::GetAlpha(), 1.0f);
  EXPECT_EQ(platform::GetBlend(), platform::kBlendMask);
  EXPECT_EQ(ox, 0.0f);
  EXPECT_EQ(oy, 0.0f);
}

TEST_F(LayersTest, PositionsAreTruncatedTowardZero) {
  struct Case {
    float x;
    int first, last;  // covered columns of a 2-wide rectangle
  } cases[] = {{3.9f, 3, 4}, {-0.5f, 0, 1}, {-1.5f, -1, 0}, {7.0f, 7, 8}};
  for (const auto& c : cases) {
    platform::SetClearColor(0, 0, 0);
    platform::Cls();
    platform::SetColor(255, 255, 255);
    QueueLayerRect(c.x, 0, 2.9f, 1, 0);
    layers().DrawLayerImages(1);
    for (int x = -1; x < 10; ++x) {
      const bool covered = x >= c.first && x <= c.last && x >= 0;
      EXPECT_EQ(Pixel(x, 0) != 0, covered) << "x " << c.x << " column " << x;
    }
  }
}

TEST_F(LayersTest, LineIncludesBothEndPoints) {
  platform::SetColor(255, 255, 255);
  QueueLayerLine(10, 20, 30, 20, 2);
  layers().DrawLayerImages(1);
  EXPECT_EQ(Pixel(9, 20), 0u);
  EXPECT_NE(Pixel(10, 20), 0u);
  EXPECT_NE(Pixel(30, 20), 0u);
  EXPECT_EQ(Pixel(31, 20), 0u);
}

// DrawLayer(0, 0) draws layer 0 but keeps its record. DrawLayerImages(1) then draws it a second
// time, so the half-alpha white over black grows brighter, and every list is empty afterwards.
TEST_F(LayersTest, LayerReplayedWithoutClearingIsDrawnAgain) {
  platform::SetColor(255, 255, 255);
  platform::SetAlpha(0.5f);
  platform::SetBlend(platform::kBlendAlpha);
  QueueLayerRect(0, 0, 1, 1, 0);
  layers().DrawLayer(0, 0);
  const uint32_t once = Pixel(0, 0);
  EXPECT_EQ(layers()._layerlist[0]->Count(), 1);
  layers().DrawLayerImages(1);
  EXPECT_GT(Pixel(0, 0) & 0xFF, once & 0xFF) << "drawn a second time";
  for (const auto& list : layers()._layerlist) EXPECT_EQ(list->Count(), 0);
}

// A width of -16 from x 16 draws the image mirrored over columns 0 to 15, so its red left column
// ends up at 15; the unmirrored copy keeps red at its left edge, column 20.
TEST_F(LayersTest, NegativeWidthMirrors) {
  platform::PixelBuffer pixels(16, 1);
  pixels.Fill(0xFF0000FF);
  pixels.WritePixel(0, 0, 0xFFFF0000);
  auto image = platform::CreateImage(pixels, 0);
  QueueLayerImageRect(image, 16, 0, -16, 1, 0, 1);
  QueueLayerImageRect(image, 20, 2, 16, 1, 0, 1);
  layers().DrawLayerImages(1);
  EXPECT_EQ(Pixel(15, 0), 0xFF0000u) << "the left column lands on the right";
  EXPECT_EQ(Pixel(0, 0), 0x0000FFu);
  EXPECT_EQ(Pixel(20, 2), 0xFF0000u);
}

// With a null image both calls draw nothing, yet the replay still sets the colour back to white
// (255 * 3 = 765).
TEST_F(LayersTest, ImageRecordWithoutImageDrawsNothingButResets) {
  platform::SetColor(10, 20, 30);
  QueueLayerImage(nullptr, 0, 0, 0, 0);
  QueueLayerImageRect(nullptr, 0, 0, 4, 4, 0, 0);
  layers().DrawLayerImages(1);
  EXPECT_EQ(Pixel(0, 0), 0u);
  int r, g, b;
  platform::GetColor(r, g, b);
  EXPECT_EQ(r + g + b, 765);
}

TEST_F(LayersTest, ClearEmptiesEveryLayer) {
  QueueLayerRect(0, 0, 1, 1, 0);
  QueueLayerRect(0, 0, 1, 1, 3);
  QueueLayerRect(0, 0, 1, 1, 2);
  layers().Clear();
  for (const auto& list : layers()._layerlist) EXPECT_EQ(list->Count(), 0);
}

TEST_F(LayersTest, RecordsQueuedAfterADrawStartAfresh) {
  // Records the layers let go of are taken again: one queued afterwards
  // holds only what its own call gives it, and records still queued are
  // never taken, over several passes of more records than a pass before.
  auto image = platform::CreateImage(platform::PixelBuffer(2, 2), 0);
  for (int pass = 0; pass < 4; ++pass) {
    // The passes queue 3, 8, 13 and 18 records, so each pass needs more records than the previous
    // one released.
    const int count = 3 + pass * 5;
    for (int i = 0; i < count; ++i) {
      platform::SetColor(10 + i, 20, 30);
      QueueLayerImageRect(image, static_cast<float>(i), 1, 2, 3, 1, 0);
    }
    const auto queued = layers()._layerlist[0]->All<LayerImage>();
    ASSERT_EQ(static_cast<int>(queued.size()), count) << "pass " << pass;
    for (int i = 0; i < count; ++i) {
      EXPECT_EQ(queued[static_cast<size_t>(i)]->x, static_cast<float>(i)) << "pass " << pass;
      EXPECT_EQ(queued[static_cast<size_t>(i)]->rcol, 10 + i) << "pass " << pass;
      // Setting the flip flags makes a reused record show whether its fields are cleared when it
      // is queued again.
      queued[static_cast<size_t>(i)]->flipx = queued[static_cast<size_t>(i)]->flipy = 1;
    }
    platform::SetColor(255, 255, 255);
    layers().DrawLayerImages(1);
  }
  // The rectangle record must carry none of the earlier image fields: no image, frame 0, flips 0,
  // and the white set just before the last draw.
  QueueLayerRect(4, 5, 6, 7, 2);
  const auto rect = layers()._layerlist[2]->First<LayerImage>();
  ASSERT_TRUE(rect);
  EXPECT_EQ(rect->imgtype, 2);
  EXPECT_EQ(rect->image, nullptr);
  EXPECT_EQ(rect->frame, 0);
  EXPECT_EQ(rect->layer, 0);
  EXPECT_EQ(rect->flipx, 0);
  EXPECT_EQ(rect->flipy, 0);
  EXPECT_EQ(rect->rcol, 255);
  EXPECT_EQ((std::vector<float>{rect->x, rect->y, rect->w, rect->h}), (std::vector<float>{4, 5, 6, 7}));
}

}  // namespace
