// The title: a great tree the view climbs from its roots to its crown, the
// clouds that race past in front, the birds, and the start prompt.
#include <algorithm>
#include <cmath>

#include "Lettering.h"
#include "Noise.h"
#include "Pictures.h"
#include "Shapes.h"
#include "Style.h"

namespace scenegen {

namespace {

using namespace style;

constexpr Color kBark{120, 80, 56}, kBarkLit{168, 116, 72}, kBarkDark{72, 44, 40};
constexpr Color kLeaf1{168, 224, 96}, kLeaf2{104, 184, 72}, kLeaf3{56, 128, 64}, kLeaf4{32, 80, 56};

// Half-width of the trunk at picture row y (it flares at the roots).
float TrunkHalf(int y) {
  const float base = 14.0f + (y > 300 ? (y - 300) * (y - 300) / 160.0f : 0.0f);
  return base + std::sin(y * 0.05f) * 1.2f;
}

// The crown: overlapping clumps of leaves, back to front, each lit from the
// upper left with a leafy, broken edge and a darker underside.
void Canopy(Canvas& c) {
  struct Clump {
    float x, y, r;
  };
  const Clump clumps[] = {
      {12, 128, 26}, {148, 124, 28}, {40, 100, 26}, {120, 98, 28}, {80, 84, 30},  {58, 70, 20},  {104, 68, 22},
      {80, 62, 18},  {6, 176, 22},   {154, 172, 22}, {30, 160, 26}, {130, 158, 26}, {62, 132, 30}, {100, 130, 30},
      {80, 176, 28}, {44, 196, 20},  {118, 196, 20}, {80, 116, 24}};
  uint32_t seed = 130;
  for (const Clump& k : clumps) {
    for (int y = static_cast<int>(k.y - k.r) - 2; y <= static_cast<int>(k.y + k.r) + 2; ++y)
      for (int x = static_cast<int>(k.x - k.r) - 2; x <= static_cast<int>(k.x + k.r) + 2; ++x) {
        const float u = (x + 0.5f - k.x) / k.r, v = (y + 0.5f - k.y) / (k.r * 0.78f);
        const float d = std::sqrt(u * u + v * v);
        const float leafy = (ValueNoise(x * 1.0f, y * 1.0f, 2.5f, seed) - 0.5f) * 0.22f +
                            (ValueNoise(x * 1.0f, y * 1.0f, 6.0f, seed + 5) - 0.5f) * 0.2f;
        if (d > 0.92f + leafy) continue;
        const float texture = (ValueNoise(x * 1.0f, y * 1.0f, 3.0f, seed + 1) - 0.5f) * 0.9f;
        float light = -(u * 0.55f + v * 0.85f) * 0.9f + texture;
        if (d > 0.8f + leafy && v > 0) light -= 0.4f;  // underside in the next clump's shade
        Color col = light > 0.5f ? kLeaf1 : light > 0.05f ? kLeaf2 : light > -0.45f ? kLeaf3 : kLeaf4;
        if (col == kLeaf1 && !Dither(x, y, (light - 0.5f) * 4 + 0.5f)) col = kLeaf2;
        c.Set(x, y, col);
      }
    ++seed;
  }
}

// Main boughs from the top of the trunk into the crown.
void Boughs(Canvas& c) {
  const std::vector<std::vector<Point>> boughs = {
      {{72, 170}, {50, 130}, {36, 100}}, {{88, 170}, {110, 132}, {124, 100}}, {{80, 160}, {82, 110}, {78, 80}}};
  for (const auto& b : boughs)
    for (size_t i = 0; i + 1 < b.size(); ++i)
      for (int t = 0; t <= 40; ++t) {
        const float f = t / 40.0f;
        const float x = b[i].x + (b[i + 1].x - b[i].x) * f, y = b[i].y + (b[i + 1].y - b[i].y) * f;
        const float r = 6.0f - (i + f) * 2.0f;
        c.Disc(x, y, r + 1, kOutline);
      }
  for (const auto& b : boughs)
    for (size_t i = 0; i + 1 < b.size(); ++i)
      for (int t = 0; t <= 40; ++t) {
        const float f = t / 40.0f;
        const float x = b[i].x + (b[i + 1].x - b[i].x) * f, y = b[i].y + (b[i + 1].y - b[i].y) * f;
        const float r = 6.0f - (i + f) * 2.0f;
        c.Disc(x, y, r, kBark);
        c.Disc(x - r * 0.4f, y, r * 0.4f, kBarkLit);
      }
}

// The meadow at the foot: paler toward the hills, deeper toward the viewer,
// in horizontal bands broken by dithering.
void Meadow(Canvas& c, const std::vector<float>& top) {
  const Color bands[] = {{168, 216, 104}, {136, 200, 88}, {104, 176, 72}, {80, 152, 64}};
  for (int x = 0; x < 160; ++x)
    for (int y = static_cast<int>(std::ceil(top[static_cast<size_t>(x)])); y < 376; ++y) {
      const float depth = (y - top[static_cast<size_t>(x)]) / 12.0f + (ValueNoise(x * 1.0f, y * 3.0f, 8, 146) - 0.5f);
      const int k = std::clamp(static_cast<int>(depth), 0, 3);
      const bool next = k < 3 && Dither(x, y, depth - k);
      c.Set(x, y, bands[next ? k + 1 : k]);
    }
}

// Roots spreading from the foot of the trunk into the grass.
void Roots(Canvas& c) {
  const std::vector<std::vector<Point>> roots = {
      {{64, 350}, {40, 364}, {18, 376}, {34, 376}, {54, 368}, {70, 362}},
      {{96, 350}, {120, 362}, {144, 376}, {128, 376}, {108, 368}, {92, 362}},
      {{72, 366}, {66, 376}, {78, 376}},
      {{88, 366}, {94, 376}, {102, 376}, {94, 366}}};
  Canvas r(160, 376);
  for (const auto& root : roots) r.Polygon(root, kBark);
  for (int y = 0; y < 376; ++y)
    for (int x = 0; x < 160; ++x)
      if (!r.IsMask(x, y) && r.IsMask(x, y - 1)) r.Set(x, y, kBarkLit);
  r.OutlineOutside(kOutline);
  c.Blit(r, 0, 0);
}

// Grass tufts and a few flowers over the meadow.
void Tufts(Canvas& c, const std::vector<float>& top) {
  const Color flowers[] = {{248, 248, 248}, {248, 216, 96}, {240, 144, 176}};
  for (int k = 0; k < 120; ++k) {
    const int x = static_cast<int>(Hash(k, 0, 148) % 160);
    const int y = static_cast<int>(top[static_cast<size_t>(x)]) + 3 + static_cast<int>(Hash(k, 1, 148) % 36);
    const Color under = c.Get(x, y);
    if (y >= 376 || under == kBark || under == kBarkLit || under == kBarkDark || under == kOutline) continue;
    if (Hash(k, 2, 148) % 4 == 0) {
      c.Set(x, y, flowers[Hash(k, 3, 148) % 3]);
      c.Set(x, y + 1, kLeaf3);
    } else {
      c.Set(x, y, kLeaf3);
      c.Set(x - 1, y - 1, kLeaf3);
      c.Set(x + 1, y - 1, kLeaf3);
      c.Set(x, y - 2, kLeaf2);
    }
  }
}

Canvas Tree(const ArtText&) {
  Canvas c(160, 376);
  // Day sky, deep at the top and pale toward the horizon at the foot.
  c.GradientRows(0, 160, 0, 376,
                 {{72, 120, 216}, {96, 152, 232}, {128, 184, 240}, {168, 208, 240}, {208, 228, 240}});
  const CloudStyle far_cloud{{224, 236, 248}, {248, 248, 248}, {184, 204, 236}, 1.0f};
  DrawCumulus(c, 6, 48, 236, 8, far_cloud, 141);
  DrawCumulus(c, 118, 156, 276, 7, far_cloud, 142);
  DrawCumulus(c, 120, 150, 30, 6, far_cloud, 149);
  // Distant hills and the meadow at the foot.
  auto hills = Ridge(160, {{0, 316}, {40, 306}, {90, 318}, {130, 304}, {160, 312}}, 2, 143);
  FillRange(c, hills, 376, {{136, 176, 176}, {112, 152, 168}}, 144);
  auto meadow = Ridge(160, {{0, 340}, {60, 336}, {110, 338}, {160, 334}}, 1.5f, 145);
  Meadow(c, meadow);
  Roots(c);
  // Trunk with bark grooves, and the roots spreading into the meadow.
  for (int y = 150; y < 376; ++y) {
    const float half = TrunkHalf(y);
    const float cx = 80 + std::sin(y * 0.013f) * 3;
    for (int x = static_cast<int>(cx - half); x <= static_cast<int>(cx + half); ++x) {
      const float u = (x + 0.5f - cx) / half;
      const float groove = Fbm(x * 3.0f, y * 0.25f, 6.0f, 147);
      Color col = u < -0.45f ? kBarkLit : u < 0.35f ? kBark : kBarkDark;
      if (groove > 0.62f) col = kBarkDark;
      if (u < -0.2f && u > -0.45f && Dither(x, y, 0.5f)) col = kBarkLit;
      if (std::fabs(u) > 0.93f) col = kOutline;
      c.Set(x, y, col);
    }
  }
  // A hollow and a branch stub on the way up.
  c.Ellipse(86, 250, 4, 6, kOutline);
  c.Ellipse(86, 251, 3, 4, Color{40, 28, 36});
  c.Set(85, 250, Color{248, 216, 96});  // someone peeks out of the hollow
  c.Set(87, 250, Color{248, 216, 96});
  c.Polygon({{92, 200}, {128, 176}, {132, 180}, {94, 210}}, kBark);
  c.Line(94, 210, 132, 180, kBarkDark);
  c.Polygon({{68, 170}, {30, 150}, {28, 154}, {66, 180}}, kBark);
  c.Line(66, 180, 28, 154, kBarkDark);
  Tufts(c, meadow);
  Boughs(c);
  Canopy(c);
  // Blossoms on the sunlit side of the crown.
  for (int y = 40; y < 230; ++y)
    for (int x = 1; x < 159; ++x)
      if ((c.Get(x, y) == kLeaf1 || c.Get(x, y) == kLeaf2) && Hash01(x, y, 149) < 0.006f) {
        c.Set(x, y, Color{248, 248, 240});
        c.Set(x - 1, y, Color{248, 184, 208});
        c.Set(x + 1, y, Color{248, 184, 208});
        c.Set(x, y - 1, Color{248, 184, 208});
        c.Set(x, y + 1, Color{232, 136, 176});
      }
  return c;
}

Canvas TitleClouds(const ArtText&) {
  Canvas c(160, 75);
  const CloudStyle white{{232, 240, 248}, {248, 248, 248}, {176, 196, 232}, 1.0f};
  DrawCumulus(c, -6, 46, 52, 16, white, 151);
  DrawCumulus(c, 112, 166, 40, 15, white, 152);
  DrawCumulus(c, 56, 102, 72, 11, white, 153);
  return c;
}

Canvas Birds(const ArtText& art) {
  Canvas c(24, 8);
  c.Blit(art.Piece("bird_up"), 0, 0);
  c.Blit(art.Piece("bird_level"), 8, 0);
  c.Blit(art.Piece("bird_down"), 16, 0);
  return c;
}

Canvas PressStart(const ArtText& art) {
  Canvas c(88, 8);
  const Lettering text(art);
  const std::string s = "PRESS START";
  const int x = (88 - text.Width(s)) / 2;
  text.Draw(c, x + 1, 1, s, kOutline);
  text.Draw(c, x, 0, s, kWhite);
  return c;
}

}  // namespace

std::vector<Picture> TitlePictures() {
  std::vector<Picture> p = {
      {"intro/qmxIntroTree.png", 160, 376, true, Tree},
      {"intro/qmxIntroTitleClouds.png", 160, 75, false, TitleClouds},
      {"intro/qmxIntroBirds.png", 24, 8, false, Birds},
      {"intro/qmxPressStart.png", 88, 8, false, PressStart},
  };
  for (auto& q : LogoPictures()) p.push_back(std::move(q));
  return p;
}

}  // namespace scenegen
