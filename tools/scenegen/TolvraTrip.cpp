// The book drop: Tolvra trips on a root and her book flies out of her hands.
// The view pans from the right (the root) to the left, where it holds on the
// flying book while the game waits for A; Tolvra falls in the middle part
// (columns 96-159), which is always seen.
#include <cmath>

#include "Noise.h"
#include "Pictures.h"
#include "Shapes.h"
#include "Style.h"

namespace scenegen {

namespace {

using namespace style;

constexpr Color kSkin2{248, 192, 152}, kSkin2Dark{208, 136, 104};
constexpr Color kPage{248, 240, 208}, kPageShade{216, 200, 168};
constexpr Color kRay1{248, 224, 152}, kRay2{248, 200, 120}, kRay3{240, 176, 104};

// Points of a figure part, given upright around (0, 0), turned by `angle`
// (radians, clockwise on screen) and placed at (x, y).
std::vector<Point> Turn(const std::vector<Point>& pts, float angle, float x, float y) {
  std::vector<Point> out;
  const float c = std::cos(angle), s = std::sin(angle);
  for (const Point& p : pts) out.push_back({x + p.x * c - p.y * s, y + p.x * s + p.y * c});
  return out;
}

void Burst(Canvas& c, float cx, float cy) {
  for (int y = 0; y < c.Height(); ++y)
    for (int x = 0; x < c.Width(); ++x) {
      const float a = std::atan2(y - cy, x - cx);
      const float d = std::hypot(x - cx, y - cy);
      const int ray = static_cast<int>(std::floor((a + 3.14159f) / (2 * 3.14159f) * 28));
      Color col = ray % 2 ? kRay1 : kRay2;
      if (d > 150 && Dither(x, y, (d - 150) / 60)) col = kRay3;
      if (d < 34 && Dither(x, y, 1 - d / 34)) col = kCream;
      c.Set(x, y, col);
    }
}

void Ground(Canvas& c) {
  auto ridge = Ridge(256, {{0, 126}, {80, 124}, {160, 128}, {256, 122}}, 1.5f, 171);
  FillRange(c, ridge, 144, {{136, 200, 88}, {96, 160, 72}}, 172);
  // The root she tripped on, arching out of the ground at the right.
  c.Polygon({{150, 132}, {156, 114}, {170, 108}, {186, 116}, {194, 130}, {186, 130}, {180, 118}, {168, 116},
             {160, 122}, {158, 132}},
            kLeather);
  c.Polygon({{156, 114}, {170, 108}, {176, 110}, {164, 114}}, Color{160, 112, 64});
  c.Line(186, 130, 180, 118, kLeatherDark);
  // Flowers and tufts along the path.
  for (int x = 0; x < 256; x += 7) {
    const uint32_t h = Hash(x, 3, 173);
    const int y = 132 + static_cast<int>(h % 10);
    if (h % 3 == 0) {
      c.Set(x, y, kWhite);
      c.Set(x + 1, y, Color{248, 224, 96});
    } else {
      c.Line(x, y, x + 1, y - 3, Color{72, 136, 64});
    }
  }
}

void SpeedLines(Canvas& c) {
  // Motion streaks behind the book, trailing back toward her hands.
  for (int k = 0; k < 9; ++k) {
    const int y = 30 + k * 6 + static_cast<int>(Hash(k, 0, 174) % 4);
    const int x0 = 70 + static_cast<int>(Hash(k, 1, 174) % 14), len = 14 + static_cast<int>(Hash(k, 2, 174) % 20);
    c.Line(x0, y, x0 + len, y + len / 5, kCream);
  }
}

void Book(Canvas& c) {
  Canvas b(256, 144);
  // The book flung open, covers spread like wings, pages fanning.
  b.Polygon({{22, 52}, {44, 30}, {62, 44}, {42, 68}}, kBook);          // left cover
  b.Polygon({{62, 44}, {86, 26}, {98, 50}, {72, 64}}, kBookDark);      // right cover
  b.Polygon({{28, 50}, {46, 33}, {62, 45}, {44, 63}}, kPage);
  b.Polygon({{62, 45}, {84, 30}, {92, 48}, {70, 60}}, kPageShade);
  for (int k = 0; k < 4; ++k)
    b.Polygon({{62.0f, 45.0f}, {50.0f + k * 8, 18.0f + k * 2}, {56.0f + k * 8, 20.0f + k * 3}}, kPage);
  for (int k = 0; k < 4; ++k) b.Line(36 + k * 4, 50 - k * 3, 52 + k * 3, 40 - k * 3, kPageShade);
  b.Disc(44, 48, 2, kGold);
  b.Polygon({{60, 44}, {64, 44}, {70, 62}, {66, 64}}, kBookDark);  // spine
  b.OutlineOutside(kOutline);
  c.Blit(b, 0, 0);
  // Sparkles round it.
  for (auto [x, y] : {std::pair{18, 30}, {96, 20}, {104, 60}, {30, 74}, {76, 14}}) {
    c.Set(x, y, kWhite);
    c.Set(x - 1, y, kGold);
    c.Set(x + 1, y, kGold);
    c.Set(x, y - 1, kGold);
    c.Set(x, y + 1, kGold);
  }
}

void Tolvra(Canvas& c) {
  Canvas f(256, 144);
  const float lean = -0.9f;  // pitched forward, to the left
  const float hx = 150, hy = 108;  // hips
  // The back leg kicked up behind her where the root caught her foot.
  f.Polygon(Turn({{-4, 0}, {4, 0}, {5, 26}, {-3, 26}}, -2.3f, hx + 2, hy), kRobeDark);
  f.Polygon(Turn({{-4, 24}, {5, 24}, {7, 30}, {-4, 30}}, -2.3f, hx + 2, hy), kLeather);
  // The front leg still on the ground.
  f.Polygon({{hx - 6, hy}, {hx + 2, hy}, {hx - 2, 126}, {hx - 10, 126}}, kRobe);
  f.Polygon({{hx - 12, 124}, {hx - 1, 124}, {hx - 1, 129}, {hx - 14, 129}}, kLeather);
  // Robe body, leaning forward.
  const std::vector<Point> robe = {{-11, -40}, {11, -40}, {14, 4}, {-14, 4}};
  f.Polygon(Turn(robe, lean, hx, hy), kRobe);
  f.Polygon(Turn({{3, -40}, {11, -40}, {14, 4}, {5, 4}}, lean, hx, hy), kRobeDark);
  f.Polygon(Turn({{-11, -40}, {-6, -40}, {-8, 4}, {-14, 4}}, lean, hx, hy), kRobeLight);
  f.Polygon(Turn({{-14, 0}, {14, 0}, {14, 4}, {-14, 4}}, lean, hx, hy), kGold);  // hem trim
  // Arms flung forward toward the book, wide sleeves.
  const Point shoulder = Turn({{0, -36}}, lean, hx, hy)[0];
  f.Polygon(Turn({{-6, 0}, {6, 0}, {8, 26}, {-8, 26}}, -2.1f, shoulder.x, shoulder.y), kRobeLight);
  f.Polygon(Turn({{-4, 24}, {4, 24}, {4, 31}, {-4, 31}}, -2.1f, shoulder.x, shoulder.y), kSkin2);
  f.Polygon(Turn({{-6, 0}, {6, 0}, {8, 24}, {-8, 24}}, -2.5f, shoulder.x + 2, shoulder.y + 3), kRobe);
  f.Polygon(Turn({{-4, 22}, {4, 22}, {4, 29}, {-4, 29}}, -2.5f, shoulder.x + 2, shoulder.y + 3), kSkin2Dark);
  f.Polygon(Turn({{-10, -3}, {10, -3}, {10, 2}, {-10, 2}}, lean, shoulder.x, shoulder.y + 2), kGold);  // collar
  // Head, thrown forward: surprised eyes, open mouth, ponytail flying back.
  const Point head = Turn({{0, -50}}, lean, hx, hy)[0];
  f.Polygon(Turn({{4, -4}, {10, -10}, {26, -6}, {34, -12}, {30, 0}, {16, 4}, {6, 4}}, 0.2f, head.x + 4, head.y - 2),
            kTHair);
  f.Disc(head.x, head.y, 11, kTHair);
  f.Ellipse(head.x - 2, head.y + 2, 9, 8.5f, kSkin2);
  f.Ellipse(head.x + 4, head.y + 4, 4, 5, kSkin2Dark);
  f.Polygon({{head.x - 11, head.y - 2}, {head.x - 6, head.y - 10}, {head.x + 6, head.y - 11}, {head.x + 10, head.y - 2},
             {head.x + 2, head.y - 5}, {head.x - 4, head.y - 3}},
            kTHairDark);
  for (float ex : {head.x - 7, head.x}) {
    f.Ellipse(ex, head.y + 1, 2.2f, 2.8f, kWhite);
    f.Ellipse(ex - 0.5f, head.y + 1.5f, 1.1f, 1.5f, kOutline);
  }
  f.Ellipse(head.x - 4, head.y + 7, 2, 2.2f, Color{152, 48, 56});
  f.OutlineOutside(kOutline);
  c.Blit(f, 0, 0);
}

Canvas TolvraTrip(const ArtText&) {
  Canvas c(256, 144);
  Burst(c, 58, 46);
  Ground(c);
  SpeedLines(c);
  Tolvra(c);
  Book(c);
  return c;
}

}  // namespace

std::vector<Picture> TolvraTripPictures() { return {{"qmxTolvraTrip.png", 256, 144, true, TolvraTrip}}; }

}  // namespace scenegen
