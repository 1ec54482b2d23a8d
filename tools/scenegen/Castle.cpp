// The castle at sunrise, seen from a grassy ledge, and small Brem standing on
// the ledge with his back to us, hair and tunic stirring in the wind.
#include <cmath>

#include "Noise.h"
#include "Pictures.h"
#include "Shapes.h"
#include "Style.h"

namespace scenegen {

namespace {

using namespace style;

constexpr Color kStone{216, 184, 168}, kStoneShade{152, 112, 128}, kStoneDark{96, 64, 96};
constexpr Color kRoof{88, 72, 144}, kRoofDark{56, 44, 104};
constexpr Color kWindow{248, 216, 120};

constexpr Color kSunRim{248, 224, 176}, kRoofLit{136, 112, 184};

// Stone courses: every fourth row a broken darker line.
void Courses(Canvas& c, int x, int y0, int w, int y1) {
  for (int y = y0 + 3; y < y1; y += 4)
    for (int i = x + 1; i < x + w - 1; ++i)
      if (Dither(i, y, 0.6f)) {
        const Color p = c.Get(i, y);
        c.Set(i, y, p == kStone ? kStoneShade : p == kStoneShade ? kStoneDark : p);
      }
}

// A round tower: the sun behind the castle's right lights its right edge.
void Tower(Canvas& c, int x, int top, int w, int bottom, int roof_h) {
  c.FillRect(x, top, w, bottom - top, kStone);
  c.FillRect(x, top, w / 3, bottom - top, kStoneShade);
  c.Line(x + w - 2, top, x + w - 2, bottom, kSunRim);
  Courses(c, x, top, w, bottom);
  c.Line(x, top, x, bottom, kStoneDark);
  c.Line(x + w - 1, top, x + w - 1, bottom, kStoneDark);
  c.FillRect(x, top, w, 2, kStoneDark);  // shadow under the roof's rim
  // Conical roof with a little flag.
  c.Polygon({{x - 2.0f, static_cast<float>(top)}, {x + w / 2.0f, static_cast<float>(top - roof_h)},
             {x + w + 2.0f, static_cast<float>(top)}},
            kRoof);
  c.Polygon({{x - 2.0f, static_cast<float>(top)}, {x + w / 2.0f, static_cast<float>(top - roof_h)},
             {x + w / 2.0f - 1, static_cast<float>(top)}},
            kRoofDark);
  c.Line(x + w / 2 + 1, top - roof_h + 2, x + w + 1, top - 1, kRoofLit);
  c.Line(x + w / 2, top - roof_h - 6, x + w / 2, top - roof_h, kStoneDark);
  c.FillRect(x + w / 2 + 1, top - roof_h - 6, 5, 3, Color{216, 56, 64});
  c.Set(x + w / 2 + 5, top - roof_h - 4, Color{216, 56, 64});
  // Windows, lit warm from inside.
  for (int wy = top + 5; wy < bottom - 6; wy += 9) {
    c.FillRect(x + w / 2 - 1, wy, 2, 4, kWindow);
    c.Set(x + w / 2 - 1, wy, kStoneDark);
    c.Set(x + w / 2, wy, kStoneDark);
  }
}

Canvas CastleView(const ArtText&) {
  Canvas c(192, 144);
  c.GradientRows(0, 192, 0, 112,
                 {{64, 72, 152}, {120, 112, 176}, {200, 144, 160}, {248, 184, 136}, {248, 208, 136}, {248, 224, 168}});
  // The sun just over the far hills, behind the castle's right.
  c.Disc(138, 98, 14, Color{248, 232, 176});
  c.Disc(138, 98, 10, Color{248, 248, 224});
  DrawCloud(c, 40, 40, 44, 6, {{216, 150, 160}, {248, 208, 184}, {168, 112, 150}, 1.0f}, 61);
  DrawCloud(c, 160, 56, 40, 5, {{232, 168, 152}, {248, 224, 184}, {184, 120, 140}, 1.0f}, 62);
  DrawCloud(c, 100, 24, 30, 4, {{160, 128, 176}, {216, 184, 200}, {120, 100, 160}, 1.0f}, 63);
  // A few birds far off over the hills.
  for (auto [bx, by] : {std::pair{150, 38}, {160, 44}, {143, 47}}) {
    c.Set(bx - 2, by - 1, Color{96, 64, 112});
    c.Set(bx - 1, by, Color{96, 64, 112});
    c.Set(bx, by - 1, Color{96, 64, 112});
    c.Set(bx + 1, by, Color{96, 64, 112});
    c.Set(bx + 2, by - 1, Color{96, 64, 112});
  }
  // Far hills in haze.
  auto far = Ridge(192, {{0, 96}, {40, 88}, {80, 98}, {130, 90}, {192, 94}}, 2, 64);
  RangeStyle haze{{172, 124, 158}, {158, 114, 152}};
  haze.streaks = 0.15f;
  FillRange(c, far, 144, haze, 65);
  // The castle on its hill in the middle distance.
  auto hill = Ridge(192, {{0, 116}, {30, 108}, {60, 100}, {90, 99}, {120, 106}, {160, 114}, {192, 112}}, 1.5f, 66);
  RangeStyle hill_style{{112, 132, 96}, {96, 116, 90}};
  hill_style.streaks = 0.2f;
  FillRange(c, hill, 144, hill_style, 67);
  c.FillRect(50, 80, 54, 22, kStone);                 // curtain wall
  c.FillRect(50, 96, 54, 6, kStoneShade);
  Courses(c, 50, 80, 54, 96);
  for (int x = 50; x < 104; x += 4) c.FillRect(x, 77, 2, 3, kStone);  // battlements
  c.FillRect(72, 88, 10, 14, kStoneDark);             // gate
  c.Disc(77, 88, 5, kStoneDark);
  for (int gx = 73; gx < 82; gx += 2) c.Line(gx, 86, gx, 101, Color{72, 48, 72});  // portcullis
  c.Line(72, 92, 81, 92, Color{72, 48, 72});
  c.Line(72, 97, 81, 97, Color{72, 48, 72});
  Tower(c, 44, 70, 10, 102, 14);
  Tower(c, 100, 72, 10, 102, 12);
  Tower(c, 66, 52, 12, 80, 18);                       // keep
  Tower(c, 84, 60, 9, 80, 13);
  // A road winding up to the gate.
  for (int y = 102; y < 144; ++y) {
    const float cx = 77 + std::sin(y * 0.12f) * 10 + (y - 102) * 0.8f;
    const int half = 2 + (y - 102) / 6;
    for (int x = static_cast<int>(cx) - half; x <= static_cast<int>(cx) + half; ++x)
      c.Set(x, y, Dither(x, y, 0.5f) ? Color{200, 168, 120} : Color{176, 144, 104});
  }
  // Near woods along the bottom: rows of round crowns, darker toward the viewer.
  const CloudStyle far_trees{{72, 112, 80}, {104, 144, 88}, {48, 80, 64}, 1.0f};
  const CloudStyle near_trees{{56, 96, 64}, {88, 136, 72}, {36, 64, 52}, 1.0f};
  DrawCumulus(c, -8, 60, 132, 9, far_trees, 73);
  DrawCumulus(c, 96, 200, 128, 8, far_trees, 74);
  c.FillRect(0, 132, 192, 12, Color{48, 80, 64});
  DrawCumulus(c, -10, 40, 144, 10, near_trees, 75);
  DrawCumulus(c, 36, 100, 146, 9, near_trees, 76);
  // The ledge Brem stands on, across the lower right.
  auto ledge = Ridge(192, {{0, 150}, {90, 150}, {100, 140}, {120, 136}, {160, 135}, {192, 137}}, 0.8f, 70);
  FillRange(c, ledge, 144, {{120, 176, 72}, {72, 128, 56}}, 71);
  for (int x = 96; x < 192; ++x) {
    const int top = static_cast<int>(std::ceil(ledge[static_cast<size_t>(x)]));
    if (top < 144 && Hash(x, 0, 72) % 3 == 0) c.Set(x, top - 1, Color{152, 208, 96});
  }
  return c;
}

// One frame of small Brem from behind; `wind` 0..3 moves the hair tips and
// the tunic hem, -1 is the still pose.
void BremFromBehind(Canvas& cell, int wind) {
  Canvas f(80, 64);
  const int cx = 52, feet = 61;
  const int sway = wind < 0 ? 0 : (wind == 1 || wind == 2 ? 1 : 0);
  // Legs and boots.
  f.FillRect(cx - 5, feet - 12, 4, 9, kTunicDark);
  f.FillRect(cx + 1, feet - 12, 4, 9, kTunicDark);
  f.FillRect(cx - 6, feet - 4, 5, 4, kLeather);
  f.FillRect(cx + 1, feet - 4, 5, 4, kLeather);
  // Tunic body with a hem that flutters.
  f.Polygon({{cx - 7.0f, feet - 28.0f}, {cx + 7.0f, feet - 28.0f}, {cx + 8.0f + sway, feet - 11.0f},
             {cx - 8.0f + sway, feet - 11.0f}},
            kTunic);
  f.Polygon({{cx + 2.0f, feet - 28.0f}, {cx + 7.0f, feet - 28.0f}, {cx + 8.0f + sway, feet - 11.0f},
             {cx + 3.0f + sway, feet - 11.0f}},
            kTunicDark);
  if (wind >= 0) f.Set(cx + 9 + sway, feet - 12 + (wind % 2), kTunic);
  f.FillRect(cx - 7, feet - 18, 15, 2, kLeather);  // belt
  // Arms at his sides.
  f.FillRect(cx - 10, feet - 27, 3, 11, kTunic);
  f.FillRect(cx + 8, feet - 27, 3, 11, kTunicDark);
  f.FillRect(cx - 10, feet - 16, 3, 3, kSkin);
  f.FillRect(cx + 8, feet - 16, 3, 3, kSkinDark);
  // The sheathed sword across his back, hilt over the right shoulder.
  f.Polygon({{cx - 7.0f, feet - 13.0f}, {cx - 5.0f, feet - 11.0f}, {cx + 7.0f, feet - 30.0f}, {cx + 5.0f, feet - 32.0f}},
            kLeatherDark);
  f.Line(cx + 3, feet - 33, cx + 9, feet - 29, kGold);  // crossguard
  f.Line(cx + 6, feet - 32, cx + 8, feet - 37, kLeather);
  f.Set(cx + 9, feet - 38, kGold);
  // Head from behind: spiky brown hair, ears peeping out.
  f.Ellipse(cx, feet - 35, 6.5f, 6.5f, kHair);
  f.Set(cx - 7, feet - 34, kSkin);
  f.Set(cx + 7, feet - 34, kSkinDark);
  f.Polygon({{cx - 6.0f, feet - 38.0f}, {cx - 4.0f, feet - 44.0f}, {cx - 1.0f, feet - 40.0f}, {cx + 1.0f, feet - 45.0f},
             {cx + 3.0f, feet - 40.0f}, {cx + 7.0f, feet - 42.0f}, {cx + 6.0f, feet - 36.0f}},
            kHair);
  f.Polygon({{cx + 1.0f, feet - 36.0f}, {cx + 6.0f, feet - 38.0f}, {cx + 6.0f, feet - 31.0f}, {cx + 1.0f, feet - 30.0f}},
            kHairDark);
  f.Polygon({{cx - 4.0f, feet - 41.0f}, {cx - 1.0f, feet - 40.0f}, {cx - 4.0f, feet - 37.0f}}, kHairLight);
  // Nape strands streaming right in the wind; they move from frame to frame.
  const int tip = wind < 0 ? 0 : wind;
  const float lift[4] = {0, 1, 2, 1};
  const float reach = wind < 0 ? -4.0f : 0.0f;
  f.Polygon({{cx + 4.0f, feet - 36.0f}, {cx + 11.0f + tip % 2 + reach, feet - 36.0f - lift[tip] - reach},
             {cx + 5.0f, feet - 32.0f}},
            kHair);
  f.Polygon({{cx + 4.0f, feet - 32.0f}, {cx + 10.0f + (tip + 1) % 3 + reach, feet - 30.0f - lift[(tip + 1) % 4] - reach},
             {cx + 4.0f, feet - 29.0f}},
            kHairDark);
  if (wind < 0) {
    // Still: the strands hang down.
    f.Polygon({{cx + 4.0f, feet - 36.0f}, {cx + 8.0f, feet - 32.0f}, {cx + 5.0f, feet - 30.0f}}, kHairDark);
  }
  f.OutlineOutside(kOutline);
  cell.Blit(f, 0, 0);
}

Canvas CastleBrem(const ArtText&) {
  Canvas c(400, 64);
  for (int k = 0; k < 5; ++k) {
    Canvas cell(80, 64);
    BremFromBehind(cell, k == 0 ? -1 : k - 1);
    c.Blit(cell, 80 * k, 0);
  }
  return c;
}

}  // namespace

std::vector<Picture> CastlePictures() {
  return {{"intro/qmxIntroCastle.png", 192, 144, true, CastleView},
          {"intro/qmxIntroCastleBrem.png", 400, 64, false, CastleBrem}};
}

}  // namespace scenegen
