#include "platform/Graphics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace platform {
namespace {

constexpr uint32_t kRed = 0xFFFF0000u, kGreen = 0xFF00FF00u, kBlue = 0xFF0000FFu,
                   kYellow = 0xFFFFFF00u, kWhite = 0xFFFFFFFFu, kBlack = 0xFF000000u;

// The back buffer as rows of letters: R G B Y W for those colours, '.' for
// opaque black, '?' for anything else.
std::vector<std::string> Picture() {
  const PixelBuffer& back = BackBuffer();
  std::vector<std::string> rows;
  for (int y = 0; y < back.Height(); ++y) {
    std::string row;
    for (int x = 0; x < back.Width(); ++x) {
      switch (back.ReadPixel(x, y)) {
        case kRed: row += 'R'; break;
        case kGreen: row += 'G'; break;
        case kBlue: row += 'B'; break;
        case kYellow: row += 'Y'; break;
        case kWhite: row += 'W'; break;
        case kBlack: row += '.'; break;
        default: row += '?'; break;
      }
    }
    rows.push_back(row);
  }
  return rows;
}

ImagePtr MakeImage(int w, int h, std::vector<uint32_t> texels, int flags) {
  PixelBuffer pixels(w, h);
  for (int i = 0; i < w * h; ++i) pixels.WritePixel(i % w, i / w, texels[static_cast<size_t>(i)]);
  return CreateImage(pixels, flags);
}

// Red green / blue yellow: shows position, size and orientation at a glance.
ImagePtr Quad() { return MakeImage(2, 2, {kRed, kGreen, kBlue, kYellow}, 0); }

struct GeometryCase {
  const char* name;
  std::function<void(const Image&)> draw;
  std::vector<std::string> want;
};

TEST(GraphicsTest, PlacesScalesMirrorsAndClipsByPixelCentres) {
  const GeometryCase cases[] = {
      {"frame at 1,1", [](const Image& q) { DrawImage(q, 1, 1); },
       {"......", ".RG...", ".BY...", "......"}},
      {"fractions below a centre round down", [](const Image& q) { DrawImage(q, 1.4f, 0.6f); },
       {"......", ".RG...", ".BY...", "......"}},
      {"fractions past a centre round up", [](const Image& q) { DrawImage(q, 1.6f, 0.4f); },
       {"..RG..", "..BY..", "......", "......"}},
      {"origin is added", [](const Image& q) { SetOrigin(2, 1); DrawImage(q, 1, 0); },
       {"......", "...RG.", "...BY.", "......"}},
      {"scale enlarges", [](const Image& q) { SetScale(2, 2); DrawImage(q, 0, 0); },
       {"RRGG..", "RRGG..", "BBYY..", "BBYY.."}},
      {"scaled transparent texels keep what lies below",
       [](const Image&) {
         DrawLine(0, 1, 5, 1);
         SetScale(2, 2);
         DrawImage(*MakeImage(2, 2, {kRed, 0x00FFFFFFu, kBlue, kYellow}, 0), 0, 0);
       },
       {"RR....", "RRWWWW", "BBYY..", "BBYY.."}},
      {"origin is not scaled", [](const Image& q) { SetScale(2, 1); SetOrigin(1, 0); DrawImage(q, 1, 1); },
       {"......", "..RRGG", "..BBYY", "......"}},
      {"stretched", [](const Image& q) { DrawImageRect(q, 0, 1, 3, 2); },
       {"......", "RGG...", "BYY...", "......"}},
      {"stretch times the scale", [](const Image& q) { SetScale(2, 1); DrawImageRect(q, 0, 0, 3, 2); },
       {"RRRGGG", "BBBYYY", "......", "......"}},
      {"negative width mirrors left of x", [](const Image& q) { DrawImageRect(q, 4, 0, -2, 2); },
       {"..GR..", "..YB..", "......", "......"}},
      {"negative height mirrors above y", [](const Image& q) { DrawImageRect(q, 0, 4, 2, -2); },
       {"......", "......", "BY....", "RG...."}},
      {"negative scale mirrors", [](const Image& q) { SetScale(-1, 1); DrawImage(q, 3, 0); },
       {".GR...", ".YB...", "......", "......"}},
      {"clipped at the top left", [](const Image& q) { DrawImage(q, -1, -1); },
       {"Y.....", "......", "......", "......"}},
      {"clipped at the bottom right", [](const Image& q) { DrawImage(q, 5, 3); },
       {"......", "......", "......", ".....R"}},
      {"rect", [](const Image&) { DrawRect(1, 1, 3, 2); },
       {"......", ".WWW..", ".WWW..", "......"}},
      {"rect by pixel centres", [](const Image&) { DrawRect(0.5f, 0, 2, 1); DrawRect(2.6f, 2, 2, 1); },
       {"WW....", "......", "...WW.", "......"}},
      {"rect scaled, origin not", [](const Image&) { SetScale(2, 3); SetOrigin(1, 0); DrawRect(0, 0, 1, 1); },
       {".WW...", ".WW...", ".WW...", "......"}},
      {"rect with negative size", [](const Image&) { DrawRect(3, 2, -2, -1); },
       {"......", ".WW...", "......", "......"}},
      {"rect past every edge", [](const Image&) { DrawRect(-5, -5, 20, 20); },
       {"WWWWWW", "WWWWWW", "WWWWWW", "WWWWWW"}},
      {"line with both ends", [](const Image&) { DrawLine(0, 0, 4, 2); },
       {"W.....", ".WW...", "...WW.", "......"}},
      {"line backwards, vertical", [](const Image&) { DrawLine(5, 3, 5, 1); },
       {"......", ".....W", ".....W", ".....W"}},
      {"line ends truncate toward zero", [](const Image&) { DrawLine(-0.9f, 0.9f, 1.9f, 0.2f); },
       {"WW....", "......", "......", "......"}},
      {"line single point", [](const Image&) { DrawLine(2.7f, 1.2f, 2.7f, 1.2f); },
       {"......", "..W...", "......", "......"}},
      {"line takes the origin, not the scale", [](const Image&) { SetScale(3, 3); SetOrigin(1, 1); DrawLine(0, 0, 0, 1); },
       {"......", ".W....", ".W....", "......"}},
      {"line clipped", [](const Image&) { DrawLine(-3, 3, 3, -3); },
       {"W.....", "......", "......", "......"}},
  };
  const ImagePtr quad = Quad();
  for (const GeometryCase& c : cases) {
    ResetGraphics(6, 4);
    c.draw(*quad);
    EXPECT_EQ(Picture(), c.want) << c.name;
  }
}

struct BlendCase {
  const char* name;
  uint32_t texel;       // 0 draws a rectangle instead of a 1 x 1 image
  int r, g, b;          // drawing colour
  float alpha;
  int blend;
  uint32_t want;        // over the background 0xFF6432C8 (100, 50, 200)
};

TEST(GraphicsTest, TintsAndBlendsEveryPixelExactly) {
  constexpr uint32_t kBackground = 0xFF6432C8u;
  const BlendCase cases[] = {
      {"mask, opaque texel", 0xFF102030u, 255, 255, 255, 1.0f, kBlendMask, 0xFF102030u},
      {"mask draws alpha 128 opaque", 0x80102030u, 255, 255, 255, 1.0f, kBlendMask, 0xFF102030u},
      {"mask skips alpha 127", 0x7F102030u, 255, 255, 255, 1.0f, kBlendMask, kBackground},
      {"mask at drawing alpha 0.5", 0xFF102030u, 255, 255, 255, 0.5f, kBlendMask, 0xFF102030u},
      {"mask below drawing alpha 0.5", 0xFF102030u, 255, 255, 255, 0.49f, kBlendMask, kBackground},
      {"mask: 213/255 * 0.6 reaches 0.5", 0xD5102030u, 255, 255, 255, 0.6f, kBlendMask, 0xFF102030u},
      {"mask: 212/255 * 0.6 does not", 0xD4102030u, 255, 255, 255, 0.6f, kBlendMask, kBackground},
      {"tint rounds", 0xFF808080u, 255, 128, 0, 1.0f, kBlendMask, 0xFF804000u},
      {"solid writes transparent texels", 0x00102030u, 255, 255, 255, 1.0f, kBlendSolid, 0xFF102030u},
      {"alpha blend half", 0xFFFFFFFFu, 255, 255, 255, 0.5f, kBlendAlpha, 0xFFB299E4u},
      {"alpha blend by texel alpha", 0x33FFFFFFu, 255, 255, 255, 1.0f, kBlendAlpha, 0xFF835BD3u},
      {"alpha blend tinted black", 0xFFFFFFFFu, 0, 0, 0, 0.25f, kBlendAlpha, 0xFF4B2696u},
      {"alpha above 1 acts as 1", 0xFF102030u, 255, 255, 255, 2.0f, kBlendAlpha, 0xFF102030u},
      {"alpha below 0 acts as 0", 0xFF102030u, 255, 255, 255, -1.0f, kBlendAlpha, kBackground},
      {"rect, mask blend, opaque", 0, 10, 20, 30, 0.5f, kBlendMask, 0xFF0A141Eu},
      {"rect, mask blend, too faint", 0, 10, 20, 30, 0.4f, kBlendMask, kBackground},
      {"rect, alpha blend", 0, 10, 20, 30, 0.5f, kBlendAlpha, 0xFF372373u},
      {"rect, alpha above 1", 0, 10, 20, 30, 7.0f, kBlendAlpha, 0xFF0A141Eu},
      {"rect, colour clamped", 0, 300, -5, 128, 1.0f, kBlendMask, 0xFFFF0080u},
  };
  for (const BlendCase& c : cases) {
    for (bool line : {false, true}) {
      if (line && c.texel != 0) continue;
      ResetGraphics(3, 3);
      SetClearColor(100, 50, 200);
      Cls();
      const ImagePtr image = MakeImage(1, 1, {c.texel}, 0);
      SetColor(c.r, c.g, c.b);
      SetAlpha(c.alpha);
      SetBlend(c.blend);
      if (c.texel != 0) {
        DrawImage(*image, 1, 1);
      } else if (line) {
        DrawLine(1, 1, 1, 1);  // lines take the rectangle's colour rules
      } else {
        DrawRect(1, 1, 1, 1);
      }
      EXPECT_EQ(BackBuffer().ReadPixel(1, 1), c.want) << c.name << (line ? " (line)" : "");
      EXPECT_EQ(BackBuffer().ReadPixel(0, 1), kBackground) << c.name;
      EXPECT_EQ(BackBuffer().ReadPixel(2, 2), kBackground) << c.name;
    }
  }
}

// Each pixel of a blended area blends with its own destination, runs of
// equal pixels included.
TEST(GraphicsTest, AlphaRectBlendsEveryPixelWithWhatLiesBelow) {
  ResetGraphics(5, 1);
  DrawRect(2, 0, 1, 1);
  DrawRect(4, 0, 1, 1);
  SetColor(0, 0, 0);
  SetAlpha(0.5f);
  SetBlend(kBlendAlpha);
  DrawRect(0, 0, 5, 1);
  const uint32_t half = 0xFF808080u;  // 255 * 0.5 rounds up to 128
  const std::vector<uint32_t> want = {kBlack, kBlack, half, kBlack, half};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(BackBuffer().ReadPixel(i, 0), want[static_cast<size_t>(i)]) << i;
}

// A black-white pair drawn four pixels wide: blocks when unfiltered, a
// bilinear ramp (edge-clamped) when filtered, exact texels when filtered but
// drawn 1:1.
TEST(GraphicsTest, FilteredImagesSampleBilinearlyOnlyWhenScaled) {
  struct Case {
    const char* name;
    int flags;
    float x, w;
    std::vector<int> want;  // grey level of pixels 0..3 (-1 background)
  };
  const Case cases[] = {
      {"unfiltered, scaled", 0, 0, 4, {0, 0, 255, 255}},
      {"filtered, scaled", kImageFiltered, 0, 4, {0, 64, 191, 255}},
      {"filtered, mirrored", kImageFiltered, 4, -4, {255, 191, 64, 0}},
      {"filtered at 1:1, fractional", kImageFiltered, 1.3f, 2, {-1, 0, 255, -1}},
  };
  for (const Case& c : cases) {
    ResetGraphics(4, 1);
    SetClearColor(9, 9, 9);
    Cls();
    const ImagePtr image = MakeImage(2, 1, {0xFF000000u, 0xFFFFFFFFu}, c.flags);
    DrawImageRect(*image, c.x, 0, c.w, 1);
    for (int i = 0; i < 4; ++i) {
      const uint32_t v = c.want[static_cast<size_t>(i)] < 0 ? 9u : static_cast<uint32_t>(c.want[static_cast<size_t>(i)]);
      EXPECT_EQ(BackBuffer().ReadPixel(i, 0), 0xFF000000u | v << 16 | v << 8 | v) << c.name << " pixel " << i;
    }
  }
}

// The neighbour colour given to masked pixels keeps the key colour out of
// filtered edges: red fades out without turning purple.
TEST(GraphicsTest, FilteredMaskedEdgeKeepsItsColour) {
  ResetGraphics(4, 1);
  const ImagePtr image = MakeImage(2, 1, {kRed, 0xFFFF00FFu}, kImageMasked | kImageFiltered);
  DrawImageRect(*image, 0, 0, 4, 1);
  EXPECT_EQ(Picture(), std::vector<std::string>{"RR.."});
}

TEST(GraphicsTest, GrabCopiesTheBackBufferWithZeroOutside) {
  ResetGraphics(3, 2);
  SetColor(0, 255, 0);
  DrawRect(0, 0, 1, 1);
  PixelBufferPtr grab = GrabPixels(-1, -1, 3, 4);
  ASSERT_EQ(grab->Width(), 3);
  ASSERT_EQ(grab->Height(), 4);
  EXPECT_EQ(grab->ReadPixel(0, 0), 0u);
  EXPECT_EQ(grab->ReadPixel(1, 1), kGreen);
  EXPECT_EQ(grab->ReadPixel(2, 2), kBlack);
  EXPECT_EQ(grab->ReadPixel(1, 3), 0u);
  DrawRect(0, 0, 3, 2);
  EXPECT_EQ(grab->ReadPixel(2, 1), kBlack) << "a copy, not a view";
  EXPECT_EQ(GrabPixels(0, 0, -2, 1)->Width(), 0);
}

// A row of `texels` distinct opaque colours (texel k: 0xFF0000xx + k).
ImagePtr CodedRow(int texels) {
  std::vector<uint32_t> colours;
  for (int k = 0; k < texels; ++k) colours.push_back(0xFF100000u + static_cast<uint32_t>(k));
  return MakeImage(texels, 1, colours, 0);
}

TEST(GraphicsTest, ScaledDrawsSampleTheTexelUnderEachPixelCentre) {
  // Enlargements by whole and broken factors, shrinks, mirrors and clipped
  // starts, across a 64-pixel row: pixel i of the area [x, x + w) shows
  // texel (i + 0.5 - x) * texels / w rounded down (counted from the right
  // end when w is negative).
  struct Case {
    int texels;
    float x, w;
  };
  const Case cases[] = {
      {16, 0, 48},  {16, 5, 48},  {16, -7, 48},  {16, -8, 64},  {10, 3, 40},   {10, -3, 40},
      {16, 2, 32},  {16, -1, 32}, {7, 1, 30},    {7, -2, 30},   {16, 0, 16},   {16, 20, -16},
      {16, 50, -48}, {16, 70, -48}, {5, 0, 3},   {40, 2, 25},   {16, 1.5f, 40}, {16, 0, 40.5f},
      {3, 0, 64},   {160, -100, 480},
  };
  for (const Case& c : cases) {
    ResetGraphics(64, 1);
    DrawImageRect(*CodedRow(c.texels), c.x, 0, c.w, 1);
    const double start = c.w < 0 ? c.x + c.w : c.x;
    const double length = c.w < 0 ? -c.w : c.w;
    for (int i = 0; i < 64; ++i) {
      const double centre = i + 0.5;
      uint32_t want = kBlack;
      if (centre >= start && centre < start + length) {
        int k = static_cast<int>(std::floor((centre - start) * c.texels / length));
        if (c.w < 0) k = c.texels - 1 - k;
        want = 0xFF100000u + static_cast<uint32_t>(k);
      }
      ASSERT_EQ(BackBuffer().ReadPixel(i, 0), want)
          << c.texels << " texels at " << c.x << " width " << c.w << ", pixel " << i;
    }
  }
}

TEST(GraphicsTest, MaskedPixelsDrawAsTheirMaskedImage) {
  // Pixels of the mask colour among opaque ones, one half-transparent and
  // one transparent texel: drawn straight or through a masked image, under
  // every blend, tint and alpha, enlarged, shrunk and clipped.
  PixelBuffer pixels(5, 4);
  for (int i = 0; i < 20; ++i) {
    const uint32_t colour = i % 3 == 0 ? 0xFFFF00FFu : 0xFF000000u | static_cast<uint32_t>(i * 0x0A1B2C);
    pixels.WritePixel(i % 5, i / 5, colour);
  }
  pixels.WritePixel(1, 1, 0x80336699u);
  pixels.WritePixel(2, 2, 0x00FF00FFu);
  const ImagePtr image = CreateImage(pixels, kImageMasked);
  struct Case {
    int blend;
    float alpha;
    int r, g, b;
    float scale, x;
  };
  const Case cases[] = {
      {1, 1.0f, 255, 255, 255, 3, 0}, {1, 1.0f, 255, 255, 255, 1, -2}, {1, 0.6f, 200, 100, 50, 2, 1},
      {2, 1.0f, 255, 255, 255, 3, 0}, {2, 1.0f, 90, 180, 255, 2, -3},  {3, 0.5f, 255, 255, 255, 3, 1},
      {3, 1.0f, 10, 20, 30, 0.5f, 0}, {7, 1.0f, 255, 255, 255, 4, -1},
  };
  for (const Case& c : cases) {
    std::vector<uint32_t> pictures[2];
    for (int way = 0; way < 2; ++way) {
      ResetGraphics(20, 16);
      SetClearColor(40, 80, 120);
      Cls();
      SetBlend(c.blend);
      SetAlpha(c.alpha);
      SetColor(c.r, c.g, c.b);
      SetScale(c.scale, c.scale);
      if (way == 0) {
        DrawImage(*image, c.x, 0);
      } else {
        DrawPixelsMasked(pixels, c.x, 0);
      }
      pictures[way].assign(BackBuffer().Data(), BackBuffer().Data() + 20 * 16);
    }
    EXPECT_EQ(pictures[1], pictures[0]) << "blend " << c.blend << " alpha " << c.alpha << " scale " << c.scale;
  }
}

TEST(GraphicsTest, EnlargedMaskedRowsMatchAPixelByPixelReference) {
  // Rows of opaque texels broken by texels of the mask colour or of low
  // alpha at either end, side by side and alone, in rows whose length is
  // and is not a multiple of four; drawn enlarged (whole and broken
  // factors), mirrored and clipped on either side, with the mask rule and
  // as a masked picture. Each pixel must show what the texel under its
  // centre gives: itself made opaque, or the clear colour where it is left
  // out.
  constexpr uint32_t kKey = 0xFFFF00FFu, kFaint = 0x7F123456u, kClear = 0xFF102030u;
  struct Row {
    const char* name;
    std::string texels;  // o opaque, k mask colour, f alpha below one half, h alpha above
  };
  const Row rows[] = {
      {"opaque", "oooooooooooo"},   {"key first", "kooooooooooo"}, {"key last", "oooooooooook"},
      {"keys apart", "okooookoooko"}, {"keys together", "oookkkkooooo"}, {"faint ends", "fooooooooof"},
      {"half alpha", "ohohohoh"},     {"all key", "kkkkkkk"},        {"odd length", "ooooo"},
      {"one texel", "o"},             {"mixed", "kofhokfo"},
  };
  struct Draw {
    float x, scale;
    bool mirrored;
  };
  const Draw draws[] = {{0, 3, false},  {0, 2, false},  {0, 4, false},  {5, 3, false},
                        {-1, 3, false}, {-2, 3, false}, {-7, 4, false}, {20, 3, false},
                        {3, 2.5f, false}, {0, 1, false},  {0, 3, true},   {-4, 3, true}};
  constexpr int kWidth = 48, kHeight = 8;
  for (const Row& row : rows) {
    const int n = static_cast<int>(row.texels.size());
    PixelBuffer pixels(n, 2);  // the second row repeats the first, made all opaque
    for (int k = 0; k < n; ++k) {
      const uint32_t opaque = 0xFF000000u | static_cast<uint32_t>(0x010203 * (k + 1));
      uint32_t t = opaque;
      switch (row.texels[static_cast<size_t>(k)]) {
        case 'k': t = kKey; break;
        case 'f': t = kFaint; break;
        case 'h': t = 0x80000000u | (opaque & 0xFFFFFFu); break;
        default: break;
      }
      pixels.WritePixel(k, 0, t);
      pixels.WritePixel(k, 1, opaque);
    }
    const ImagePtr unmasked = CreateImage(pixels, 0);
    for (const Draw& d : draws) {
      for (int way = 0; way < 2; ++way) {
        ResetGraphics(kWidth, kHeight);
        SetClearColor(0x10, 0x20, 0x30);
        Cls();
        const float w = n * d.scale;
        if (way == 0) {
          SetScale(d.mirrored ? -d.scale : d.scale, d.scale);
          DrawPixelsMasked(pixels, d.mirrored ? d.x + w : d.x, 0);
        } else {
          DrawImageRect(*unmasked, d.mirrored ? d.x + w : d.x, 0, d.mirrored ? -w : w, 2 * d.scale);
        }
        SetScale(1, 1);
        for (int j = 0; j < kHeight; ++j) {
          for (int i = 0; i < kWidth; ++i) {
            uint32_t want = kClear;
            const double cx = i + 0.5 - d.x, cy = j + 0.5;
            if (cx >= 0 && cx < w && cy < 2 * d.scale) {
              int k = static_cast<int>(std::floor(cx * n / w));
              if (d.mirrored) k = n - 1 - k;
              const uint32_t t = pixels.ReadPixel(k, static_cast<int>(std::floor(cy / d.scale)));
              const bool keyed = way == 0 && (t & 0xFFFFFFu) == (kKey & 0xFFFFFFu);
              if (!keyed && (t >> 24) >= 128) want = t | 0xFF000000u;
            }
            ASSERT_EQ(BackBuffer().ReadPixel(i, j), want)
                << row.name << (way == 0 ? ", masked" : ", mask rule") << " at x " << d.x << " scale "
                << d.scale << (d.mirrored ? " mirrored" : "") << ", pixel " << i << "," << j;
          }
        }
      }
    }
  }
}

TEST(GraphicsTest, DrawsAtManySizesEachShowTheTexelUnderEveryPixelCentre) {
  // A 7 x 5 texture drawn at 600 sizes, more than the drawing keeps index
  // tables for: most draws scale both axes (every fourth of them mirrored),
  // every third scales the rows only, so the kept tables run full in the
  // middle of some draw whatever earlier draws left behind. Each draw must
  // show, at every pixel, the texel under its centre.
  constexpr int kTexelsX = 7, kTexelsY = 5, kWidth = 40, kHeight = 30;
  std::vector<uint32_t> texels;
  for (int ky = 0; ky < kTexelsY; ++ky) {
    for (int kx = 0; kx < kTexelsX; ++kx) texels.push_back(0xFF000000u | static_cast<uint32_t>(kx << 8 | ky));
  }
  const ImagePtr image = MakeImage(kTexelsX, kTexelsY, texels, 0);
  for (int n = 0; n < 600; ++n) {
    const bool rowsOnly = n % 3 == 2;
    const bool mirrored = !rowsOnly && n % 4 == 1;
    const int w = rowsOnly ? kTexelsX : 8 + n;
    const int h = 6 + n;
    ResetGraphics(kWidth, kHeight);
    DrawImageRect(*image, mirrored ? static_cast<float>(w) : 0, 0, static_cast<float>(mirrored ? -w : w),
                  static_cast<float>(h));
    for (int j = 0; j < kHeight; ++j) {
      for (int i = 0; i < kWidth; ++i) {
        uint32_t want = kBlack;
        if (i < w && j < h) {
          int kx = (2 * i + 1) * kTexelsX / (2 * w);
          if (mirrored) kx = kTexelsX - 1 - kx;
          const int ky = (2 * j + 1) * kTexelsY / (2 * h);
          want = 0xFF000000u | static_cast<uint32_t>(kx << 8 | ky);
        }
        ASSERT_EQ(BackBuffer().ReadPixel(i, j), want)
            << w << " x " << h << (mirrored ? " mirrored" : "") << ", pixel " << i << "," << j;
      }
    }
  }
}

TEST(GraphicsTest, GrabIntoABufferWritesEveryPixel) {
  ResetGraphics(3, 2);
  SetColor(0, 255, 0);
  DrawRect(0, 0, 1, 1);
  PixelBuffer out(3, 4);
  out.Fill(0xFF123456u);  // what an earlier grab left
  GrabPixelsInto(out, -1, -1);
  EXPECT_EQ(out.ReadPixel(0, 0), 0u) << "outside the back buffer";
  EXPECT_EQ(out.ReadPixel(1, 1), kGreen);
  EXPECT_EQ(out.ReadPixel(2, 2), kBlack);
  EXPECT_EQ(out.ReadPixel(1, 3), 0u);
  out.Fill(0xFF123456u);
  PixelBuffer inside(2, 2);
  GrabPixelsInto(inside, 0, 0);
  EXPECT_EQ(inside.ReadPixel(0, 0), kGreen);
  EXPECT_EQ(inside.ReadPixel(1, 1), kBlack);
}

TEST(GraphicsTest, ResetRestoresTheDefaultsAndAFreshBuffer) {
  ResetGraphics(4, 4);
  const ImagePtr quad = Quad();
  SetColor(1, 2, 3);
  SetAlpha(0.25f);
  SetBlend(kBlendAlpha);
  SetOrigin(5, 6);
  SetScale(2, 3);
  SetClearColor(7, 8, 9);
  Cls();
  EXPECT_EQ(BackBuffer().ReadPixel(3, 3), 0xFF070809u);

  ResetGraphics(5, 2);
  int r, g, b;
  float x, y;
  GetColor(r, g, b);
  EXPECT_EQ((std::vector<int>{r, g, b}), (std::vector<int>{255, 255, 255}));
  GetClearColor(r, g, b);
  EXPECT_EQ((std::vector<int>{r, g, b}), (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(GetAlpha(), 1.0f);
  EXPECT_EQ(GetBlend(), kBlendMask);
  GetOrigin(x, y);
  EXPECT_EQ((std::vector<float>{x, y}), (std::vector<float>{0, 0}));
  GetScale(x, y);
  EXPECT_EQ((std::vector<float>{x, y}), (std::vector<float>{1, 1}));
  EXPECT_EQ(Picture(), (std::vector<std::string>{".....", "....."}));

  DrawImage(*quad, 3, 0);  // images made before a reset still draw
  EXPECT_EQ(Picture(), (std::vector<std::string>{"...RG", "...BY"}));
  DrawImage(*quad, 0, 0, 1);  // no such frame: nothing
  EXPECT_EQ(Picture(), (std::vector<std::string>{"...RG", "...BY"}));
}

}  // namespace
}  // namespace platform
