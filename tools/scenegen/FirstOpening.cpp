// The first opening part: the credits, the night of mountains under the moon
// with its clouds, and Brem riding over the pass.
#include <cmath>

#include "Lettering.h"
#include "Noise.h"
#include "Pictures.h"
#include "Shapes.h"
#include "Style.h"

namespace scenegen {

namespace {

using namespace style;

constexpr Color kSkyHigh{17, 0, 38};
constexpr Color kSkyMid{34, 14, 70};
constexpr Color kMoonLight{248, 240, 208}, kMoonMid{224, 212, 188}, kMoonShade{176, 164, 168};
constexpr Color kHalo1{56, 36, 96}, kHalo2{88, 64, 128};

Canvas Credits(const ArtText& art) {
  Canvas c(160, 144, kSkyHigh);
  c.GradientRows(0, 160, 0, 144, {kSkyHigh, kSkyHigh, kSkyMid});
  // A few faint stars, clear of the lines of text.
  Canvas stars(160, 144);
  DrawStars(stars, 0.006f, {{96, 80, 144}, {136, 120, 184}, {200, 192, 232}}, 11, {{8, 40, 152, 112}});
  c.Blit(stars, 0, 0);
  // A small moon high on the right and a far ridge along the foot.
  for (int y = 10; y < 36; ++y)
    for (int x = 120; x < 146; ++x)
      if (std::hypot(x + 0.5f - 133, y + 0.5f - 23) < 10 && Dither(x, y, 0.35f)) c.Set(x, y, kHalo1);
  c.Disc(133, 23, 6, kMoonMid);
  c.Disc(132, 22, 5, kMoonLight);
  c.Set(134, 25, kMoonShade);
  c.Set(131, 21, kMoonMid);
  auto ridge = Ridge(160, {{0, 132}, {22, 124}, {44, 130}, {70, 120}, {96, 131}, {124, 122}, {160, 129}}, 1.5f, 12);
  FillRange(c, ridge, 144, {{12, 4, 28}, {12, 4, 28}}, 13);
  for (int x = 0; x < 160; ++x) c.Set(x, static_cast<int>(std::ceil(ridge[static_cast<size_t>(x)])), Color{64, 48, 108});
  const Lettering text(art);
  const Color dim{160, 144, 200}, shadow{8, 0, 20};
  auto centred = [&](int y, const std::string& s, Color ink) {
    text.DrawShadowed(c, 80 - text.Width(s) / 2, y, s, ink, shadow);
  };
  centred(50, "A game by", dim);
  centred(64, "THE VARNHOLT TEAM", kCream);
  // A small ornament: a line with a diamond in the middle.
  for (int x = 52; x < 108; ++x)
    if (std::abs(x - 80) > 4) c.Set(x, 78, (x % 2) ? dim : Color{96, 80, 144});
  c.Polygon({{80, 75}, {84, 79}, {80, 83}, {76, 79}}, kGold);
  c.Set(80, 77, kCream);
  centred(88, "made with love for pixels", dim);
  return c;
}

Canvas Moon(const ArtText&) {
  Canvas c(56, 56);
  // Halo: two dithered rings that fade into the sky.
  for (int y = 0; y < 56; ++y)
    for (int x = 0; x < 56; ++x) {
      const float d = std::hypot(x + 0.5f - 28, y + 0.5f - 28);
      if (d < 27.5f && d >= 19.5f) {
        const float t = (27.5f - d) / 8.0f;
        if (Dither(x, y, t * 0.9f)) c.Set(x, y, t > 0.6f ? kHalo2 : kHalo1);
      }
    }
  c.Disc(28, 28, 20, kMoonShade);
  c.Disc(26.5f, 26.5f, 19, kMoonMid);
  c.Disc(25, 25, 16, kMoonLight);
  // The lit edge blends into the mid tone with dithering.
  for (int y = 0; y < 56; ++y)
    for (int x = 0; x < 56; ++x) {
      const float d = std::hypot(x + 0.5f - 25, y + 0.5f - 25);
      if (d > 14.5f && d < 17.5f && c.Get(x, y) == kMoonLight && !Dither(x, y, (17.5f - d) / 3.0f))
        c.Set(x, y, kMoonMid);
    }
  // Maria and craters.
  const Color mare{200, 186, 176}, crater{168, 152, 160};
  c.Ellipse(20, 22, 6, 4, mare);
  c.Ellipse(33, 31, 5, 6, mare);
  c.Ellipse(24, 36, 4, 3, mare);
  for (auto [x, y, r] : {std::tuple{18.0f, 21.0f, 2.0f}, {35.0f, 22.0f, 1.6f}, {31.0f, 36.0f, 2.2f}, {22.0f, 30.0f, 1.2f}}) {
    c.Disc(x, y, r, crater);
    c.Disc(x - 0.6f, y - 0.6f, r * 0.6f, mare);
  }
  return c;
}

Canvas SmallCloud(const ArtText&) {
  Canvas c(32, 16);
  DrawCloud(c, 16, 9, 15, 6.5f, {{72, 56, 120}, {152, 136, 200}, {44, 30, 84}}, 5);
  return c;
}

Canvas FarMountains(const ArtText&) {
  Canvas c(160, 32);
  auto ridge = Ridge(160, {{0, 20}, {24, 8}, {52, 18}, {80, 6}, {110, 17}, {136, 4}, {160, 16}}, 3, 21);
  FillRange(c, ridge, 32, {{64, 48, 112}, {40, 28, 80}, {168, 160, 208}, {104, 96, 160}, 12, 4}, 3);
  return c;
}

Canvas BackClouds(const ArtText&) {
  Canvas c(160, 144);
  const CloudStyle far{{48, 30, 92}, {104, 84, 160}, {34, 18, 70}, 1.0f};
  const CloudStyle near{{70, 52, 124}, {168, 156, 216}, {46, 30, 90}, 1.0f};
  // Long bands that drift across the sky; one thin veil over the moon's foot.
  DrawCloud(c, 22, 40, 30, 7, far, 31);
  DrawCloud(c, 140, 30, 34, 8, far, 32);
  DrawCloud(c, 150, 66, 26, 6, near, 33);
  DrawCloud(c, 12, 80, 28, 7, near, 34);
  DrawCloud(c, 84, 84, 44, 5, {{88, 70, 140}, {176, 164, 224}, {56, 40, 100}, 0.5f}, 35);
  DrawCloud(c, 40, 112, 40, 8, far, 36);
  DrawCloud(c, 128, 110, 42, 9, near, 37);
  DrawCloud(c, 84, 132, 50, 8, far, 38);
  // Moonlit haze in the pass, so the rider stands out against it.
  for (int y = 96; y < 136; ++y)
    for (int x = 40; x < 120; ++x) {
      const float u = (x + 0.5f - 80) / 40, v = (y + 0.5f - 120) / 18;
      const float a = 1 - (u * u + v * v);
      if (a > 0 && c.IsMask(x, y) && Dither(x, y, a * 0.8f)) c.Set(x, y, a > 0.55f ? Color{112, 92, 164} : Color{80, 62, 132});
    }
  DrawStars(c, 0.012f, {{88, 72, 136}, {136, 124, 192}, {216, 208, 240}, {248, 232, 200}}, 39,
            {{44, 14, 116, 100}});
  return c;
}

Canvas Mountains(const ArtText&) {
  Canvas c(160, 144);
  // Far range: pale, bluish, snow on the peaks. It falls away in the middle
  // so that the sky shows through the pass the rider comes over.
  auto far = Ridge(160, {{0, 70}, {18, 52}, {34, 40}, {50, 62}, {58, 94}, {64, 120}, {70, 140}, {90, 140}, {96, 120}, {102, 98},
                         {114, 74}, {130, 58}, {146, 70}, {160, 64}}, 3.0f, 41);
  {
    std::vector<float> l(far.begin(), far.begin() + 80), r(far.begin() + 80, far.end());
    Canvas fl(80, 144), fr(80, 144);
    FillRange(fl, l, 144, {{92, 80, 150}, {54, 40, 100}, {200, 196, 236}, {88, 80, 146}, 80, 8, true}, 42);
    FillRange(fr, r, 144, {{92, 80, 150}, {54, 40, 100}, {200, 196, 236}, {88, 80, 146}, 80, 8, false}, 42);
    c.Blit(fl, 0, 0);
    c.Blit(fr, 80, 0);
  }
  // Middle range, darker, its inner slopes lit by the moon over the pass.
  auto mid = Ridge(160, {{0, 92}, {16, 84}, {36, 98}, {54, 114}, {64, 128}, {72, 140}, {88, 140}, {96, 128}, {106, 114}, {124, 98},
                         {146, 88}, {160, 94}}, 2.0f, 43);
  std::vector<float> mid_left(mid.begin(), mid.begin() + 80), mid_right(mid.begin() + 80, mid.end());
  Canvas left(80, 144), right(80, 144);
  RangeStyle left_style{{70, 54, 116}, {34, 22, 66}};
  left_style.light_from_right = true;  // the moon is to the right of the left slopes
  FillRange(left, mid_left, 144, left_style, 44);
  FillRange(right, mid_right, 144, {{70, 54, 116}, {34, 22, 66}}, 44);
  c.Blit(left, 0, 0);
  c.Blit(right, 80, 0);
  // Foreground hill crest: the rider comes over it at x 72-88, row ~124.
  auto near = Ridge(160, {{0, 110}, {30, 116}, {60, 124}, {80, 126}, {100, 123}, {130, 114}, {160, 106}}, 1.5f, 45);
  FillRange(c, near, 144, {{38, 24, 62}, {24, 14, 44}}, 46);
  // A moonlit track winding down from the pass toward the viewer.
  for (int y = 0; y < 144; ++y) {
    const float crest = near[80];
    if (y < crest) continue;
    const float t = (y - crest) / (144 - crest);
    const float cx = 80 + std::sin(t * 3.0f) * 6 * t;
    const float half = 2 + t * 14;
    for (int x = static_cast<int>(cx - half); x <= static_cast<int>(cx + half); ++x) {
      if (y < near[static_cast<size_t>(x)]) continue;
      const float edge = std::fabs(x + 0.5f - cx) / half;
      c.Set(x, y, Dither(x, y, 1.2f - edge) ? Color{74, 60, 112} : Color{52, 38, 84});
    }
  }
  // Pines on the crest, clear of the rider's column.
  const Color pine{18, 10, 34}, pine_rim{70, 56, 112};
  for (int tx : {6, 14, 22, 118, 128, 136, 146, 154}) {
    const int base = static_cast<int>(near[static_cast<size_t>(tx)]) + 2;
    const int h = 10 + static_cast<int>(Hash(tx, 0, 47) % 8);
    for (int j = 0; j < h; ++j) {
      const int half = (j * 4) / h + (j % 3 == 2 ? 1 : 0);
      for (int i = -half; i <= half; ++i) c.Set(tx + i, base - h + j, pine);
      c.Set(tx - half, base - h + j, pine_rim);
    }
    c.Set(tx, base - h - 1, pine);
  }
  return c;
}

Canvas Rider(const ArtText& art) {
  Canvas c(80, 32);
  // Five steps of the gait: the body bobs, the legs change.
  const int bob[5] = {0, 1, 2, 2, 1};  // cyclic, so the loop has no hitch
  for (int k = 0; k < 5; ++k) {
    c.Blit(art.Piece("rider_legs_" + std::to_string(k)), 16 * k, 24);
    c.Blit(art.Piece("rider_body"), 16 * k, bob[k]);
  }
  return c;
}

}  // namespace

std::vector<Picture> FirstOpeningPictures() {
  std::vector<Picture> p = {
      {"intro/qmxIntroCredits.png", 160, 144, true, Credits},
      {"intro/qmxIntroMoon.png", 56, 56, false, Moon},
      {"intro/qmxIntroCloud.png", 32, 16, false, SmallCloud},
      {"intro/qmxIntroFarMount.png", 160, 32, false, FarMountains},
      {"intro/qmxIntroBackClouds.png", 160, 144, false, BackClouds},
      {"intro/qmxIntroBack.png", 160, 144, false, Mountains},
      {"intro/qmxIntroBremHorse.png", 80, 32, false, Rider},
  };
  for (auto& q : PanoramaPictures()) p.push_back(std::move(q));
  for (auto& q : CastlePictures()) p.push_back(std::move(q));
  return p;
}

}  // namespace scenegen
