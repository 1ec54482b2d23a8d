/*
 * Tests image loading and creation from a 7 x 5 PNG that SetUp builds, encodes and registers under
 * kName. LoadAnimImage cuts it into frames and is refused when the requested cells do not fit.
 * LoadImage loads it whole, and CreateImage is checked under different mask colours. TearDown
 * unregisters the file and restores the mask colour to 255, 0, 255, so one test's SetMaskColor
 * does not reach the next.
 */
#include "platform/Image.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Embedded.h"
#include "platform/PngCodec.h"

namespace platform {
namespace {

// A 7 x 5 picture of 2 x 2 cells (3 per row, 2 rows; the odd last column and
// row belong to no cell). Pixel value: cell number in red, position inside
// the cell in green, so every pixel says where it came from.
class ImageTest : public testing::Test {
 protected:
  static constexpr const char* kName = "graphics/gfx_cells.png";

  void SetUp() override {
    PixelBuffer picture(7, 5);
    // Cell pixels have zero blue, so any pixel still 0xFF0000FF lies outside every cell (column 6
    // and row 4).
    picture.Fill(0xFF0000FFu);
    for (int cell = 0; cell < 6; ++cell) {
      for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 2; ++x) {
          // Cell c sits at column c % 3 and row c / 3 of cells; for example, cell 4 covers x 2 to
          // 3 and y 2 to 3.
          picture.WritePixel((cell % 3) * 2 + x, (cell / 3) * 2 + y, CellPixel(cell, x, y));
        }
      }
    }
    // The bytes live in a member, so the data passed to RegisterEmbeddedFile stays alive until
    // TearDown unregisters it.
    png_ = EncodePng(picture);
    RegisterEmbeddedFile(kName, png_.data(), png_.size());
  }
  void TearDown() override {
    UnregisterEmbeddedFile(kName);
    SetMaskColor(255, 0, 255);
  }

  static uint32_t CellPixel(int cell, int x, int y) {
    // Alpha is FF, red is the cell and green is y * 2 + x; for example, cell 3 at x 1, y 0 gives
    // 0xFF030100.
    return 0xFF000000u | static_cast<uint32_t>(cell) << 16 | static_cast<uint32_t>(y * 2 + x) << 8;
  }

  std::vector<unsigned char> png_;
};

TEST_F(ImageTest, CutsFramesLeftToRightThenTopToBottom) {
  // The cells are 2 x 2, starting at frame 1 with four frames, so frame f must hold cell f + 1,
  // which covers cells 1 to 4.
  ImagePtr image = LoadAnimImage(std::string("incbin::") + kName, 2, 2, 1, 4, 0);
  ASSERT_NE(image, nullptr);
  ASSERT_EQ(image->FrameCount(), 4);
  EXPECT_EQ(image->Width(), 2);
  EXPECT_EQ(image->Height(), 2);
  EXPECT_EQ(image->Flags(), 0);
  for (int frame = 0; frame < 4; ++frame) {
    for (int y = 0; y < 2; ++y) {
      for (int x = 0; x < 2; ++x) {
        EXPECT_EQ(image->Frame(frame).ReadPixel(x, y), CellPixel(frame + 1, x, y))
            << "frame " << frame << " at " << x << "," << y;
      }
    }
  }

  ImagePtr whole = LoadImage(std::string("incbin::") + kName, 0);
  ASSERT_NE(whole, nullptr);
  EXPECT_EQ(whole->FrameCount(), 1);
  EXPECT_EQ(whole->Width(), 7);
  // Pixel 6,4 is outside every cell and keeps the fill colour.
  EXPECT_EQ(whole->Frame(0).ReadPixel(6, 4), 0xFF0000FFu);
}

TEST_F(ImageTest, RefusesPicturesWithTooFewCells) {
  struct Case { int cellW, cellH, first, count; bool loads; };
  // With 2 x 2 cells there are 6, and first + count must not pass 6: 5 + 1 loads, 5 + 2 does not.
  // With 3 x 2 cells there are 2 per row and 2 rows, so 4 cells. A negative first frame, a
  // zero-width cell and a zero count are all refused.
  const Case cases[] = {
      {2, 2, 0, 6, true},   {2, 2, 0, 7, false}, {2, 2, 5, 1, true}, {2, 2, 5, 2, false},
      {3, 2, 0, 4, true},   {3, 2, 0, 5, false},  // 7 / 3 = 2 cells per row
      {7, 5, 0, 1, true},   {8, 1, 0, 1, false},  // a cell wider than the picture
      {2, 2, -1, 2, false}, {0, 2, 0, 1, false},  {2, 2, 0, 0, false},
  };
  for (const Case& c : cases) {
    ImagePtr image = LoadAnimImage(std::string("incbin::") + kName, c.cellW, c.cellH, c.first,
                                   c.count, 0);
    EXPECT_EQ(image != nullptr, c.loads)
        << c.cellW << "x" << c.cellH << " first " << c.first << " count " << c.count;
  }
  EXPECT_EQ(LoadImage("incbin::graphics/gfx_missing.png"), nullptr);
  EXPECT_EQ(LoadAnimImage("incbin::graphics/gfx_missing.png", 1, 1, 0, 1), nullptr);
}

TEST_F(ImageTest, MaskColourAppliesToImagesMadeAfterIt) {
  PixelBuffer pixels(2, 1);
  pixels.WritePixel(0, 0, 0xFFFF00FFu);
  pixels.WritePixel(1, 0, 0xFF00FF00u);

  // This image is made under the restored default mask, magenta.
  ImagePtr byDefault = CreateImage(pixels, kImageMasked);
  ImagePtr unmasked = CreateImage(pixels, kImageFiltered);
  SetMaskColor(0, 255, 0);
  int r, g, b;
  GetMaskColor(r, g, b);
  EXPECT_EQ((std::vector<int>{r, g, b}), (std::vector<int>{0, 255, 0}));
  ImagePtr greenKey = CreateImage(pixels, kImageMasked);

  // The masked magenta pixel becomes alpha 0 and takes the RGB of its green neighbour.
  EXPECT_EQ(byDefault->Frame(0).ReadPixel(0, 0), 0x0000FF00u);  // takes its neighbour's colour
  EXPECT_EQ(byDefault->Frame(0).ReadPixel(1, 0), 0xFF00FF00u);
  EXPECT_EQ(unmasked->Frame(0).ReadPixel(0, 0), 0xFFFF00FFu);
  // Under a green key the magenta pixel stays opaque, and the green pixel turns transparent with
  // its neighbour's magenta RGB.
  EXPECT_EQ(greenKey->Frame(0).ReadPixel(0, 0), 0xFFFF00FFu);
  EXPECT_EQ(greenKey->Frame(0).ReadPixel(1, 0), 0x00FF00FFu);

  // Changing the source after CreateImage leaves the image as it was.
  pixels.WritePixel(1, 0, 0);
  EXPECT_EQ(unmasked->Frame(0).ReadPixel(1, 0), 0xFF00FF00u) << "images copy their pixels";
}

}  // namespace
}  // namespace platform
