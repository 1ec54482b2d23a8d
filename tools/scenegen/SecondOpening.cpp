// The second opening part: the torch-lit relic room Brem walks up through,
// its flames, the three relic pieces with their glows, and Brem's own glows.
#include <cmath>

#include "Noise.h"
#include "Pictures.h"
#include "Shapes.h"
#include "Style.h"

namespace scenegen {

namespace {

using namespace style;

constexpr Color kWall{56, 44, 72}, kWallLit{84, 64, 88}, kWallDark{32, 24, 48}, kMortar{24, 18, 36};
constexpr Color kFloor{64, 52, 76}, kFloorLit{96, 72, 88}, kFloorDark{40, 32, 56};
constexpr Color kCarpet{136, 40, 56}, kCarpetDark{96, 28, 48}, kCarpetTrim{216, 168, 72};
constexpr Color kFire1{248, 248, 200}, kFire2{248, 208, 96}, kFire3{240, 128, 48}, kFire4{176, 56, 40};
constexpr Color kRelic1{232, 252, 252}, kRelic2{120, 224, 240}, kRelic3{56, 136, 200}, kRelic4{40, 64, 136};

// Torch light: how much warm light reaches (x, y) from the six flames.
float TorchLight(int x, int y) {
  float best = 0;
  for (int tx : {40, 120})
    for (int ty : {124, 156, 188}) {
      const float d = std::hypot((x - tx) * 1.0f, (y - ty) * 1.3f);
      best = std::max(best, 1.0f - d / 34.0f);
    }
  return best;
}

void StoneBlocks(Canvas& c, int x0, int y0, int x1, int y1, int bw, int bh, Color base, Color lit, Color dark,
                 uint32_t seed) {
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x) {
      const int row = (y - y0) / bh;
      const int off = (row % 2) * (bw / 2);
      const int bx = (x - x0 + off) % bw, by = (y - y0) % bh;
      Color col = base;
      const float n = Hash01((x - x0 + off) / bw, row, seed);
      if (n > 0.7f) col = Mix(base, dark, 0.5f);
      if (bx == 0 || by == 0)
        col = kMortar;
      else if (by == 1 || bx == 1)
        col = Mix(col, lit, 0.6f);
      else if (by == bh - 1)
        col = dark;
      const float light = TorchLight(x, y);
      if (!(col == kMortar) && Dither(x, y, light * 1.4f)) col = Mix(col, kFire3, 0.35f);
      c.Set(x, y, col);
    }
}

Canvas RelicRoom(const ArtText&) {
  Canvas c(256, 256, kWallDark);
  // Back wall with a tall arched window of night sky behind the altar.
  StoneBlocks(c, 0, 0, 256, 72, 16, 8, kWall, kWallLit, kWallDark, 81);
  c.FillRect(60, 0, 40, 24, kNightSky);
  c.Disc(80, 2, 20, kNightSky);
  for (int y = 0; y < 24; ++y)
    for (int x = 60; x < 100; ++x)
      if (Hash01(x, y, 82) < 0.03f) c.Set(x, y, Color{200, 192, 240});
  c.Disc(90, 8, 4, Color{248, 240, 208});
  c.Disc(92, 7, 3.5f, kNightSky);
  c.Frame(59, -1, 42, 26, Color{120, 100, 120});
  // Floor: large slabs, the carpet up the aisle.
  StoneBlocks(c, 0, 72, 256, 256, 24, 16, kFloor, kFloorLit, kFloorDark, 83);
  // Banners on the back wall either side of the window, above the dais.
  for (int bx : {28, 116}) {
    c.FillRect(bx, 0, 16, 18, Color{120, 32, 56});
    c.FillRect(bx + 12, 0, 4, 18, Color{88, 24, 48});
    c.FillRect(bx, 0, 16, 2, kCarpetTrim);
    c.Polygon({{static_cast<float>(bx), 18}, {bx + 16.0f, 18}, {bx + 8.0f, 23}}, Color{120, 32, 56});
    c.Polygon({{bx + 12.0f, 18}, {bx + 16.0f, 18}, {bx + 8.0f, 23}, {bx + 8.0f, 21}}, Color{88, 24, 48});
    // The relic's emblem: a cyan diamond.
    c.Polygon({{bx + 8.0f, 4}, {bx + 12.0f, 10}, {bx + 8.0f, 16}, {bx + 4.0f, 10}}, kRelic3);
    c.Polygon({{bx + 8.0f, 4}, {bx + 8.0f, 16}, {bx + 4.0f, 10}}, kRelic2);
    c.Line(bx, 0, bx, 17, kMortar);
    c.Line(bx + 15, 0, bx + 15, 17, kMortar);
  }
  // The altar dais under the relic pieces, two steps.
  c.FillRect(24, 24, 112, 36, Color{72, 60, 92});
  c.FillRect(24, 24, 112, 2, Color{120, 104, 136});
  c.FillRect(16, 56, 128, 10, Color{88, 72, 104});
  c.FillRect(16, 56, 128, 2, Color{136, 120, 152});
  c.FillRect(16, 64, 128, 2, kWallDark);
  c.FillRect(8, 66, 144, 8, Color{80, 64, 96});
  c.FillRect(8, 66, 144, 2, Color{128, 112, 144});
  c.FillRect(8, 73, 144, 1, kWallDark);
  // Flagstones on the dais and a faint rune circle where the pieces meet.
  for (int x = 24; x < 136; x += 14) c.Line(x, 26, x, 55, Color{64, 52, 84});
  c.Line(24, 40, 135, 40, Color{64, 52, 84});
  for (int y = 24; y < 58; ++y)
    for (int x = 24; x < 136; ++x) {
      const float u = (x + 0.5f - 80) / 44, v = (y + 0.5f - 40) / 15;
      const float d = std::sqrt(u * u + v * v);
      if (std::fabs(d - 1.0f) < 0.07f || (std::fabs(d - 0.8f) < 0.05f && Dither(x, y, 0.5f)))
        c.Set(x, y, std::fabs(d - 1.0f) < 0.035f ? kRelic3 : kRelic4);
    }
  // Three pedestals under the pieces at x 40, 72, 104 (y 32).
  for (int px : {40, 72, 104}) {
    c.FillRect(px + 2, 46, 12, 12, Color{104, 92, 124});
    c.FillRect(px + 2, 46, 12, 2, Color{160, 148, 176});
    c.FillRect(px + 10, 48, 4, 10, Color{72, 60, 92});
    c.FillRect(px, 56, 16, 3, Color{128, 116, 148});
  }
  // Carpet.
  c.FillRect(68, 74, 24, 182, kCarpet);
  c.FillRect(68, 74, 2, 182, kCarpetTrim);
  c.FillRect(90, 74, 2, 182, kCarpetTrim);
  for (int y = 74; y < 256; ++y)
    for (int x = 71; x < 89; ++x)
      if ((y / 4 + x / 4) % 5 == 0 && Dither(x, y, 0.5f)) c.Set(x, y, kCarpetDark);
  // Standing braziers under the six flames (x 32 / 112, y 120 / 152 / 184):
  // the flame sits in the bowl, the post throws a short shadow.
  const Color iron{56, 44, 48}, iron_lit{144, 104, 80}, ember{200, 88, 48};
  for (int px : {32, 112}) {
    for (int ty : {120, 152, 184}) {
      c.Ellipse(px + 9, ty + 21, 6, 2, kFloorDark);
      c.FillRect(px + 7, ty + 12, 3, 9, iron);
      c.Set(px + 7, ty + 12, iron_lit);
      c.FillRect(px + 5, ty + 19, 7, 2, iron);
      c.FillRect(px + 3, ty + 6, 11, 3, iron);
      c.FillRect(px + 4, ty + 9, 9, 2, iron);
      c.FillRect(px + 3, ty + 6, 11, 1, iron_lit);
      c.FillRect(px + 4, ty + 7, 9, 1, ember);
      c.FillRect(px + 6, ty + 11, 5, 1, iron);
    }
  }
  // Runes along the dais front, faintly aglow.
  for (int x = 28; x < 132; x += 8) {
    const uint32_t h = Hash(x, 0, 84);
    c.Set(x + 2, 61, kRelic3);
    c.Set(x + 3 + static_cast<int>(h % 2), 60 + static_cast<int>(h % 3) / 2, kRelic3);
    c.Set(x + 2, 62 + static_cast<int>(h % 2), kRelic4);
    c.Set(x + 4, 62, h % 3 ? kRelic4 : kRelic3);
  }
  // Side walls framing the hall.
  for (int y = 72; y < 256; ++y) {
    c.FillRect(0, y, 14, 1, (y / 8) % 2 ? kWallDark : kWall);
    c.FillRect(146, y, 14, 1, (y / 8) % 2 ? kWallDark : kWall);
    c.Set(14, y, kMortar);
    c.Set(145, y, kMortar);
  }
  return c;
}

Canvas Torches(const ArtText&) {
  Canvas c(64, 8);
  // Four flickers: the flame leans and its tongues change from step to step.
  const float lean[4] = {0.0f, 1.2f, 0.3f, -1.0f};
  const float height[4] = {8.0f, 7.0f, 8.5f, 7.5f};
  for (int k = 0; k < 4; ++k) {
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 16; ++x) {
        const float t = (y + 0.5f) / 8.0f;  // 0 top .. 1 base
        const float body = std::sqrt(std::max(0.0f, (t - (1 - height[k] / 8.0f)) / (height[k] / 8.0f)));
        const float half = 0.5f + body * 4.2f - (t > 0.88f ? (t - 0.88f) * 14 : 0);
        const float cx = 8 + lean[k] * (1 - t) * (1 - t) * 2;
        const float d = std::fabs(x + 0.5f - cx) / std::max(0.3f, half);
        if (d > 1.0f || half <= 0.3f) continue;
        const float heat = (1 - d) * (0.35f + t * 0.8f) + (Hash01(x, y, 90 + k) - 0.5f) * 0.25f;
        c.Set(16 * k + x, y, heat > 0.7f ? kFire1 : heat > 0.45f ? kFire2 : heat > 0.22f ? kFire3 : kFire4);
      }
    // A spark above some of the flames.
    if (k % 2 == 1) c.Set(16 * k + 8 + (k == 1 ? 2 : -2), 0, kFire2);
  }
  return c;
}

// A dithered ring of light around a see-through middle.
void Ring(Canvas& c, int ox, int oy, int size, float inner, float outer, float strength, uint32_t seed,
          const std::vector<Color>& shades) {
  const float mid = size / 2.0f;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const float d = std::hypot(x + 0.5f - mid, y + 0.5f - mid);
      if (d < inner || d > outer) continue;
      if (std::fabs(x + 0.5f - mid) < 8 && std::fabs(y + 0.5f - mid) < 8) continue;  // the figure shows through
      const float t = 1.0f - std::fabs(d - (inner + outer) / 2) / ((outer - inner) / 2);
      const float a = t * strength + (Hash01(x, y, seed) - 0.5f) * 0.25f;
      if (!Dither(x, y, a)) continue;
      const size_t k = std::min(shades.size() - 1, static_cast<size_t>((1 - t) * shades.size()));
      c.Set(ox + x, oy + y, shades[k]);
    }
}

Canvas PieceGlow(const ArtText&) {
  Canvas c(96, 32);
  Ring(c, 0, 0, 32, 9.5f, 15.5f, 1.0f, 101, {kRelic1, kRelic2, kRelic3});
  Ring(c, 32, 0, 32, 10.0f, 12.5f, 0.7f, 102, {kRelic2, kRelic3});
  Ring(c, 64, 0, 32, 9.5f, 14.0f, 0.85f, 103, {kRelic2, kRelic3, kRelic4});
  return c;
}

Canvas HeroGlow(const ArtText&) {
  Canvas c(192, 96);
  const std::vector<Color> gold{{248, 248, 216}, {248, 224, 136}, {232, 168, 88}};
  // 0-3: Brem's glow, pulsing; cell 3 is also the fall glow's dim frame.
  const float strength[4] = {0.9f, 0.75f, 0.6f, 0.35f};
  for (int k = 0; k < 4; ++k) {
    const float r = 20.0f - k * 0.8f;
    Ring(c, 48 * k, 0, 48, 11.5f, r + 2, strength[k], 110 + k, gold);
    // Sparkles turning round the ring.
    for (int s = 0; s < 4; ++s) {
      const float ang = s * 1.5708f + k * 0.39f;
      const int sx = 48 * k + 24 + static_cast<int>(std::lround(std::cos(ang) * 17));
      const int sy = 24 + static_cast<int>(std::lround(std::sin(ang) * 17));
      c.Set(sx, sy, kWhite);
      if (k < 3) {
        c.Set(sx + 1, sy, gold[1]);
        c.Set(sx - 1, sy, gold[1]);
        c.Set(sx, sy + 1, gold[1]);
        c.Set(sx, sy - 1, gold[1]);
      }
    }
  }
  // 4-7: fall glow, shrinking with the falling figure.
  // The middle 16 x 16 stays clear in every cell, so the smaller rings sit
  // just outside it and thin out into sparkles.
  const float outer[4] = {22.0f, 18.5f, 15.5f, 14.0f};
  const float fall_strength[4] = {1.0f, 0.95f, 0.8f, 0.6f};
  for (int k = 0; k < 4; ++k) {
    Ring(c, 48 * k, 48, 48, 11.5f, outer[k], fall_strength[k], 120 + k, gold);
    const float r = (11.5f + outer[k]) / 2;
    for (int s = 0; s < 8; ++s) {
      const float ang = s * 0.785f + 0.39f;
      const int sx = 48 * k + 24 + static_cast<int>(std::lround(std::cos(ang) * r));
      const int sy = 72 + static_cast<int>(std::lround(std::sin(ang) * r));
      c.Set(sx, sy, kWhite);
    }
  }
  return c;
}

Canvas RelicPieces(const ArtText&) {
  Canvas c(64, 16);
  for (int k = 0; k < 4; ++k) {
    Canvas p(16, 16);
    // A faceted crystal shard, pointed at top and bottom.
    p.Polygon({{8, 1}, {13, 6}, {12, 11}, {8, 15}, {4, 11}, {3, 6}}, kRelic3);
    p.Polygon({{8, 1}, {8, 15}, {4, 11}, {3, 6}}, kRelic2);
    p.Polygon({{8, 1}, {13, 6}, {8, 8}}, kRelic4);
    p.Polygon({{3, 6}, {8, 1}, {8, 8}}, kRelic1);
    // The shimmer: a bright band sliding down the face.
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x)
        if (!p.IsMask(x, y) && (x + y) / 2 == 3 + k * 2) p.Set(x, y, kWhite);
    p.OutlineOutside(Color{24, 32, 72});
    c.Blit(p, 16 * k, 0);
  }
  return c;
}

}  // namespace

std::vector<Picture> SecondOpeningPictures() {
  return {
      {"intro/qmxIntroOrvantisRoom.png", 256, 256, true, RelicRoom},
      {"intro/qmxIntroTorch.png", 64, 8, false, Torches},
      {"intro/qmxIntroGlow.png", 96, 32, false, PieceGlow},
      {"intro/qmxIntroGlow2.png", 192, 96, false, HeroGlow},
      {"intro/qmxOrvantis.png", 64, 16, false, RelicPieces},
  };
}

}  // namespace scenegen
