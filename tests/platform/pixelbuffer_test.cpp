/*
 * Exercises PixelBuffer and the PNG code around it: reads and writes clipped to the buffer,
 * independent copies, colour-key masking through MaskPixelBuffer, saving to disk and loading back
 * from a path or an embedded name, decoding hand-made palette and 16-bit grey files, and refusing
 * broken, oversized or missing input. Pixels are 32-bit values holding alpha, red, green and blue
 * from the high byte down, as the expected values show. Each test builds its pictures in memory;
 * the embedded registration is undone within the test that makes it.
 */
#include "platform/PixelBuffer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/Embedded.h"
#include "platform/PngCodec.h"
#include "support/ScratchFolder.h"

namespace platform {
namespace {

// The colour key in that layout: full alpha, red 255, green 0, blue 255, matching the 255, 0, 255
// passed to MaskPixelBuffer.
constexpr uint32_t kMagenta = 0xFFFF00FFu;

TEST(PixelBufferTest, ReadsOutsideAsZeroAndIgnoresWritesOutside) {
  PixelBuffer pixels(3, 2);
  EXPECT_EQ(pixels.ReadPixel(0, 0), 0u);
  pixels.Fill(0x80112233u);
  pixels.WritePixel(2, 1, 0xFFABCDEFu);
  // Each of the four points lies one step past an edge of the 3 x 2 buffer; such a write must land
  // nowhere, so the checks after the loop still see the fill and the one pixel written inside.
  for (auto [x, y] : {std::pair{-1, 0}, {3, 0}, {0, -1}, {0, 2}}) {
    pixels.WritePixel(x, y, 0xFFFFFFFFu);
    EXPECT_EQ(pixels.ReadPixel(x, y), 0u) << x << "," << y;
  }
  EXPECT_EQ(pixels.ReadPixel(0, 0), 0x80112233u);
  EXPECT_EQ(pixels.ReadPixel(2, 1), 0xFFABCDEFu);
  EXPECT_EQ(pixels.ReadPixel(2, 0), 0x80112233u);

  // A write to the copy leaves the source as it was, while pixels set before copying carry over
  // into it.
  PixelBufferPtr copy = pixels.Copy();
  copy->WritePixel(0, 0, 1u);
  EXPECT_EQ(pixels.ReadPixel(0, 0), 0x80112233u);
  EXPECT_EQ(copy->ReadPixel(2, 1), 0xFFABCDEFu);

  // A negative width gives an empty buffer rather than a failure, and reading it behaves as
  // reading outside.
  PixelBuffer empty(-4, 5);
  EXPECT_EQ(empty.Width(), 0);
  EXPECT_EQ(empty.ReadPixel(0, 0), 0u);
}

// Key pixels become transparent and take the rounded mean colour of their
// non-key 8-neighbours; the key's alpha does not matter.
TEST(PixelBufferTest, MaskTakesTheMeanOfVisibleNeighbours) {
  PixelBuffer pixels(3, 3);
  pixels.Fill(kMagenta);
  pixels.WritePixel(0, 0, 0xFF0A0000u);  // A: red 10
  pixels.WritePixel(2, 0, 0xFF000014u);  // B: blue 20
  pixels.WritePixel(1, 2, 0x00010000u);  // C: transparent, not the key, so still a neighbour
  pixels.WritePixel(2, 2, 0x80FF00FFu);  // the key at half alpha: masked too

  // Each colour channel is averaged on its own and rounded to nearest, and every key pixel comes
  // out with alpha 0. For (0, 1) the neighbours that are not the key are A and C only: red (10 +
  // 1) / 2 = 5.5 rounds to 6, green and blue stay 0.
  PixelBufferPtr out = MaskPixelBuffer(pixels, 255, 0, 255);
  struct Case { int x, y; uint32_t want; };
  const Case cases[] = {
      {0, 0, 0xFF0A0000u}, {2, 0, 0xFF000014u}, {1, 2, 0x00010000u},  // untouched
      {1, 0, 0x0005000Au},  // A, B
      {0, 1, 0x00060000u},  // A, C: red 11 / 2 rounds to 6
      {1, 1, 0x00040007u},  // A, B, C: red 11 / 3, blue 20 / 3
      {2, 1, 0x0001000Au},  // B, C
      {0, 2, 0x00010000u},  // C only
      {2, 2, 0x00010000u},  // C only
  };
  for (const Case& c : cases) {
    EXPECT_EQ(out->ReadPixel(c.x, c.y), c.want) << c.x << "," << c.y;
  }
  EXPECT_EQ(pixels.ReadPixel(1, 0), kMagenta) << "the source is left alone";

  PixelBuffer allKey(2, 2);
  allKey.Fill(kMagenta);
  // With key pixels only, no pixel has a neighbour to average, and the result is 0 in every
  // channel.
  PixelBufferPtr cleared = MaskPixelBuffer(allKey, 255, 0, 255);
  EXPECT_EQ(cleared->ReadPixel(1, 1), 0u) << "no visible neighbour: transparent black";
}

// A file that cannot be opened gives an empty vector, since the stream then yields no bytes.
std::vector<unsigned char> ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

PixelBuffer Pattern(bool opaque) {
  PixelBuffer pixels(5, 3);
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 5; ++x) {
      // Opaque gives alpha 0xFF everywhere, so the picture can be stored as RGB; otherwise alpha
      // runs from 0 up to 242 with x and y, which needs RGBA. The colour part also changes with
      // both x and y, so a swapped row or column shows up.
      const uint32_t alpha = opaque ? 0xFFu : static_cast<uint32_t>(x * 60 + y);
      pixels.WritePixel(x, y, (alpha << 24) | static_cast<uint32_t>(x * 0x3311 + y * 0x170503));
    }
  }
  return pixels;
}

// Sizes are checked with ASSERT first so the pixel loop never reads past a buffer of another size;
// a mismatch is reported with the pixel's coordinates.
void ExpectSamePixels(const PixelBuffer& got, const PixelBuffer& want) {
  ASSERT_EQ(got.Width(), want.Width());
  ASSERT_EQ(got.Height(), want.Height());
  for (int y = 0; y < want.Height(); ++y) {
    for (int x = 0; x < want.Width(); ++x) {
      EXPECT_EQ(got.ReadPixel(x, y), want.ReadPixel(x, y)) << x << "," << y;
    }
  }
}

// Round trip through a disk file and through an embedded name, for a picture
// with alpha (stored RGBA) and an opaque one (stored RGB); the same pixels
// always give the same bytes.
TEST(PngTest, RoundTripsThroughDiskAndEmbeddedNames) {
  const scratch::ScratchFolder folder("varnholt-png-roundtrip");
  for (bool opaque : {false, true}) {
    SCOPED_TRACE(opaque ? "opaque" : "with alpha");
    const PixelBuffer pixels = Pattern(opaque);
    const std::string path = (folder / (opaque ? "opaque.png" : "alpha.png")).string();
    ASSERT_TRUE(SavePixelBufferPNG(pixels, path));
    const std::vector<unsigned char> bytes = ReadFile(path);
    // 33 bytes are the 8-byte signature plus the 25-byte header chunk; byte 25 is the colour type
    // inside that chunk, 2 for RGB and 6 for RGBA.
    ASSERT_GT(bytes.size(), 33u);
    EXPECT_EQ(bytes[25], opaque ? 2 : 6) << "IHDR colour type";
    // Encoding the same pattern again in memory must give the very bytes found on disk, so the
    // output depends on the pixels alone.
    EXPECT_EQ(bytes, EncodePng(Pattern(opaque)));

    PixelBufferPtr fromDisk = LoadPixelBufferPNG(path);
    ASSERT_NE(fromDisk, nullptr);
    ExpectSamePixels(*fromDisk, pixels);

    RegisterEmbeddedFile("graphics/gfx_roundtrip.png", bytes.data(), bytes.size());
    // The prefix is capitalised here, unlike the other embedded names, and still finds the
    // registered file; it is unregistered before any assertion, so a failure leaves no
    // registration behind for later tests.
    PixelBufferPtr embedded = LoadPixelBufferPNG("Incbin::graphics/gfx_roundtrip.png");
    UnregisterEmbeddedFile("graphics/gfx_roundtrip.png");
    ASSERT_NE(embedded, nullptr);
    ExpectSamePixels(*embedded, pixels);
  }
}

// Hand-made PNGs of other kinds: a 2 x 2 palette picture (red, green, blue,
// magenta) whose first entry has alpha 0x40, and a 2 x 1 16-bit grey picture
// (0x1234, 0xFFFF), kept to its high bytes.
const unsigned char kPalettePng[] = {0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 
0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x02, 0x08, 
0x03, 0x00, 0x00, 0x00, 0x45, 0x68, 0xfd, 0x16, 0x00, 0x00, 0x00, 0x0c, 0x50, 0x4c, 0x54, 0x45, 
0xff, 0x00, 0x00, 0x00, 0xff, 0x00, 0x00, 0x00, 0xff, 0xff, 0x00, 0xff, 0x68, 0x24, 0x9d, 0x84, 
0x00, 0x00, 0x00, 0x01, 0x74, 0x52, 0x4e, 0x53, 0x40, 0x36, 0x3a, 0x99, 0xf6, 0x00, 0x00, 0x00, 
0x0e, 0x49, 0x44, 0x41, 0x54, 0x78, 0xda, 0x63, 0x60, 0x60, 0x64, 0x60, 0x62, 0x06, 0x00, 0x00, 
0x11, 0x00, 0x07, 0x83, 0xca, 0x64, 0x64, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 
0x42, 0x60, 0x82};
const unsigned char kGrey16Png[] = {0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 
0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x01, 0x10, 0x00, 
0x00, 0x00, 0x00, 0x81, 0xd9, 0xfc, 0x15, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x44, 0x41, 0x54, 0x78, 
0xda, 0x63, 0x10, 0x32, 0xf9, 0xff, 0x1f, 0x00, 0x03, 0xe6, 0x02, 0x45, 0xf1, 0x1c, 0x84, 0x65, 
0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

TEST(PngTest, DecodesPaletteAndSixteenBitGrey) {
  PixelBufferPtr palette = DecodePng(kPalettePng, sizeof kPalettePng);
  ASSERT_NE(palette, nullptr);
  // The first palette entry's transparency is carried into alpha; the other entries come out fully
  // opaque.
  EXPECT_EQ(palette->ReadPixel(0, 0), 0x40FF0000u);
  EXPECT_EQ(palette->ReadPixel(1, 0), 0xFF00FF00u);
  EXPECT_EQ(palette->ReadPixel(0, 1), 0xFF0000FFu);
  EXPECT_EQ(palette->ReadPixel(1, 1), 0xFFFF00FFu);

  PixelBufferPtr grey = DecodePng(kGrey16Png, sizeof kGrey16Png);
  ASSERT_NE(grey, nullptr);
  // The grey level is copied into red, green and blue, with full alpha.
  EXPECT_EQ(grey->ReadPixel(0, 0), 0xFF121212u);
  EXPECT_EQ(grey->ReadPixel(1, 0), 0xFFFFFFFFu);
}

// A header claiming 16000 x 16000 pixels over a few bytes of data.
const unsigned char kHugeClaimPng[] = {0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 
0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00, 0x3e, 0x80, 0x00, 0x00, 0x3e, 0x80, 0x08, 
0x06, 0x00, 0x00, 0x00, 0x41, 0x7e, 0xdf, 0xde, 0x00, 0x00, 0x00, 0x0c, 0x49, 0x44, 0x41, 0x54, 
0x78, 0xda, 0x63, 0x60, 0xa0, 0x0c, 0x00, 0x00, 0x00, 0x40, 0x00, 0x01, 0x89, 0xc9, 0xaf, 0x43, 
0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

TEST(PngTest, BrokenOrMissingInputGivesNoPicture) {
  const std::vector<unsigned char> bytes = EncodePng(Pattern(false));
  const std::vector<unsigned char> truncated(bytes.begin(), bytes.begin() + bytes.size() / 2);
  EXPECT_EQ(DecodePng(truncated.data(), truncated.size()), nullptr);
  std::vector<unsigned char> badCrc = bytes;
  // Bytes 29 to 32 hold the header chunk's stored checksum, so this changes the checksum and
  // leaves the header data it covers alone.
  badCrc[30] ^= 0x01;  // inside the IHDR checksum
  EXPECT_EQ(DecodePng(badCrc.data(), badCrc.size()), nullptr);
  const unsigned char notPng[] = "GIF89a, not a PNG at all";
  EXPECT_EQ(DecodePng(notPng, sizeof notPng), nullptr);
  EXPECT_EQ(DecodePng(kHugeClaimPng, sizeof kHugeClaimPng), nullptr);
  EXPECT_EQ(LoadPixelBufferPNG("incbin::graphics/gfx_no_such_file.png"), nullptr);
  const scratch::ScratchFolder folder("varnholt-png-refused");
  EXPECT_EQ(LoadPixelBufferPNG((folder / "no_such_file.png").string()), nullptr);
  EXPECT_FALSE(SavePixelBufferPNG(PixelBuffer(0, 0), (folder / "empty.png").string()));
  EXPECT_FALSE(std::filesystem::exists(folder / "empty.png")) << "a picture of no size leaves no file behind";
}

}  // namespace
}  // namespace platform
