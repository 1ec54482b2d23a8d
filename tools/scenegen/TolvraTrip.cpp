// The book drop: Tolvra, walking right as she does in the room, trips on a
// root and her book flies on ahead of her. The view pans from the right (the
// book and its loose pages in flight) to the left, where it holds while the
// game waits for A: Tolvra falling with her hands after the book, which
// hangs in the columns 96-159 that are always seen.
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
      if (d > 165 && Dither(x, y, (d - 165) / 90)) col = kRay3;
      if (d < 34 && Dither(x, y, 1 - d / 34)) col = kCream;
      c.Set(x, y, col);
    }
}

void Puff(Canvas& c, float x, float y, float r) {
  c.Disc(x, y, r + 1, kOutline);
  c.Disc(x, y, r, kCream);
  c.Disc(x - r * 0.3f, y - r * 0.3f, r * 0.5f, kWhite);
}

void Ground(Canvas& c) {
  auto ridge = Ridge(256, {{0, 126}, {80, 124}, {160, 127}, {256, 122}}, 1.5f, 171);
  FillRange(c, ridge, 144, {{136, 200, 88}, {96, 160, 72}}, 172);
  // A bush and stones along the path behind her.
  Canvas bush(256, 144);
  bush.Ellipse(226, 116, 22, 12, Color{72, 136, 64});
  bush.Ellipse(220, 111, 12, 7, Color{120, 184, 80});
  bush.Ellipse(238, 113, 9, 6, Color{96, 160, 72});
  bush.Ellipse(200, 132, 7, 4, Color{176, 168, 160});
  bush.Ellipse(199, 131, 4, 2, Color{216, 208, 200});
  bush.Ellipse(20, 134, 6, 3, Color{176, 168, 160});
  bush.OutlineOutside(kOutline);
  c.Blit(bush, 0, 0);
  // Flowers and tufts along the path.
  for (int x = 2; x < 256; x += 7) {
    const uint32_t h = Hash(x, 3, 173);
    const int y = 131 + static_cast<int>(h % 11);
    if (h % 3 == 0) {
      c.Set(x, y, kWhite);
      c.Set(x + 1, y, Color{248, 224, 96});
    } else {
      c.Line(x, y, x + 1, y - 3, Color{72, 136, 64});
    }
  }
}

// The root arching out of the path: her trailing foot is caught under it.
void Root(Canvas& c) {
  Canvas r(256, 144);
  r.Polygon({{156, 130}, {162, 116}, {176, 108}, {192, 112}, {202, 130}, {194, 130}, {188, 118}, {176, 115},
             {166, 120}, {164, 130}},
            kLeather);
  r.Polygon({{162, 116}, {176, 108}, {184, 109}, {170, 113}}, Color{160, 112, 64});
  r.Line(194, 130, 188, 119, kLeatherDark);
  r.OutlineOutside(kOutline);
  c.Blit(r, 0, 0);
}

void SpeedLines(Canvas& c) {
  // Streaks behind the book, trailing back toward her hands at the lower left.
  for (int k = 0; k < 6; ++k) {
    const int x0 = 104 - k * 2 + static_cast<int>(Hash(k, 1, 174) % 6);
    const int y0 = 46 + k * 5;
    const int len = 6 + static_cast<int>(Hash(k, 2, 174) % 6);
    c.Line(x0, y0, x0 - len, y0 + len * 2 / 3, kWhite);
  }
}

void LoosePage(Canvas& c, float x, float y, float angle) {
  Canvas p(256, 144);
  p.Polygon(Turn({{-5, -6}, {5, -6}, {5, 6}, {-5, 6}}, angle, x, y), kPage);
  for (int k = -3; k <= 3; k += 3) {
    const auto l = Turn({{-3, static_cast<float>(k)}, {3, static_cast<float>(k)}}, angle, x, y);
    p.Line(static_cast<int>(l[0].x), static_cast<int>(l[0].y), static_cast<int>(l[1].x), static_cast<int>(l[1].y),
           kPageShade);
  }
  p.OutlineOutside(kOutline);
  c.Blit(p, 0, 0);
}

// The book is drawn from a layout around (58, 38), scaled down and placed
// where it flies, just ahead of her hands.
Point BookPoint(float x, float y) {
  constexpr float kScale = 0.8f;
  return {124 + (x - 58) * kScale, 42 + (y - 38) * kScale};
}

std::vector<Point> BookShape(const std::vector<Point>& pts) {
  std::vector<Point> out;
  for (const Point& p : pts) out.push_back(BookPoint(p.x, p.y));
  return out;
}

void BookLine(Canvas& c, float x0, float y0, float x1, float y1, Color col) {
  const Point a = BookPoint(x0, y0), b = BookPoint(x1, y1);
  c.Line(static_cast<int>(std::lround(a.x)), static_cast<int>(std::lround(a.y)), static_cast<int>(std::lround(b.x)),
         static_cast<int>(std::lround(b.y)), col);
}

void Book(Canvas& c) {
  Canvas b(256, 144);
  const Color text{168, 152, 136};
  // The book flung open, covers spread like wings, pages fanning out.
  b.Polygon(BookShape({{14, 46}, {40, 18}, {60, 36}, {36, 66}}), kBook);      // left cover
  b.Polygon(BookShape({{60, 36}, {88, 14}, {102, 44}, {70, 62}}), kBookDark);  // right cover
  b.Polygon(BookShape({{20, 45}, {41, 22}, {60, 37}, {38, 61}}), kPage);
  b.Polygon(BookShape({{60, 37}, {85, 19}, {95, 43}, {68, 57}}), kPageShade);
  for (int k = 0; k < 5; ++k)
    b.Polygon(BookShape({{60.0f, 37.0f}, {44.0f + k * 9, 8.0f + k * 1.5f}, {51.0f + k * 9, 10.0f + k * 2}}), kPage);
  for (int k = 0; k < 4; ++k) BookLine(b, 28 + k * 3.5f, 45 + k * 3, 39 + k * 3.5f, 33 + k * 3, text);
  for (int k = 0; k < 4; ++k) BookLine(b, 66 + k * 3, 42 + k * 4, 82 + k * 3, 30 + k * 4, text);
  b.Polygon(BookShape({{11, 43}, {19, 38}, {23, 44}, {15, 50}}), kGold);  // clasp on the cover's edge
  b.Polygon(BookShape({{57, 35}, {63, 35}, {71, 62}, {65, 64}}), kBookDark);  // spine
  b.Polygon(BookShape({{78, 52}, {83, 52}, {83, 64}, {78, 64}}), kGold);      // ribbon
  b.OutlineOutside(kOutline);
  c.Blit(b, 0, 0);
  // Loose pages fluttering on ahead, seen as the view pans in.
  LoosePage(c, 170, 16, 0.5f);
  LoosePage(c, 238, 36, -0.4f);
  LoosePage(c, 206, 80, 0.2f);
  LoosePage(c, 186, 50, -0.7f);
  // Sparkles round the book.
  for (auto [x, y] : {std::pair{98, 20}, {156, 14}, {162, 62}, {100, 62}, {128, 6}, {226, 14}, {150, 78}}) {
    c.Set(x, y, kWhite);
    c.Set(x - 1, y, kGold);
    c.Set(x + 1, y, kGold);
    c.Set(x, y - 1, kGold);
    c.Set(x, y + 1, kGold);
  }
}

// Her figure is laid out upright-ish and then tipped forward about the
// trailing foot, so she pitches toward the book.
constexpr float kTip = -0.32f;
constexpr Point kPivot{156, 122};
constexpr float kShift = 10;  // keeps her whole in the columns always seen

Point Q(float x, float y) {
  const float c = std::cos(kTip), s = std::sin(kTip);
  const float dx = x - kPivot.x, dy = y - kPivot.y;
  return {kPivot.x + dx * c - dy * s + kShift, kPivot.y + dx * s + dy * c};
}

std::vector<Point> R(const std::vector<Point>& pts) {
  std::vector<Point> out;
  for (const Point& p : pts) out.push_back(Q(p.x, p.y));
  return out;
}

void Tolvra(Canvas& c) {
  // Each part is outlined alone so the parts stay readable where they overlap.
  auto part = [&c](auto draw) {
    Canvas f(256, 144);
    draw(f);
    f.OutlineOutside(kOutline);
    c.Blit(f, 0, 0);
  };
  // Ponytail streaming up behind her.
  part([](Canvas& f) {
    f.Polygon(R({{116, 60}, {124, 50}, {134, 42}, {146, 38}, {142, 44}, {136, 50}, {128, 58}, {120, 66}}), kTHair);
    f.Polygon(R({{128, 56}, {136, 48}, {146, 38}, {142, 44}, {136, 50}, {128, 58}}), kTHairDark);
    f.Polygon(R({{130, 44}, {148, 30}, {140, 42}}), kTHair);  // the loose tip
    f.Polygon(R({{118, 58}, {122, 54}, {125, 58}, {121, 62}}), kGold);  // hair tie
  });
  // The trailing boot, caught under the root, and the front boot.
  part([](Canvas& f) {
    f.Polygon(R({{150, 114}, {162, 118}, {162, 124}, {150, 124}}), kLeather);
    f.Polygon(R({{151, 122}, {162, 122}, {162, 124}, {151, 124}}), kLeatherDark);
    f.Polygon(R({{120, 122}, {130, 120}, {132, 128}, {118, 129}}), kLeather);
  });
  // The robe, pitched forward.
  part([](Canvas& f) {
    f.Polygon(R({{116, 78}, {128, 82}, {146, 100}, {158, 114}, {148, 122}, {126, 126}, {116, 104}, {110, 86}}), kRobe);
    f.Polygon(R({{128, 82}, {146, 100}, {158, 114}, {150, 118}, {136, 100}, {124, 88}}), kRobeDark);
    f.Polygon(R({{110, 86}, {116, 80}, {118, 100}, {124, 122}, {118, 110}}), kRobeLight);
    f.Polygon(R({{158, 114}, {148, 122}, {126, 126}, {126, 123}, {147, 119}, {156, 111}}), kGold);  // hem trim
    f.Polygon(R({{134, 96}, {135, 96}, {143, 118}, {142, 118}}), kRobeDark);
  });
  // The far arm, then the near one, flung forward toward the book.
  part([](Canvas& f) {
    f.Polygon(R({{122, 90}, {104, 80}, {98, 86}, {104, 94}, {118, 98}}), kRobe);
    f.Disc(Q(97, 84).x, Q(97, 84).y, 3.5f, kSkin2Dark);
  });
  part([](Canvas& f) {
    f.Polygon(R({{118, 80}, {98, 62}, {90, 68}, {96, 76}, {114, 92}}), kRobeLight);
    f.Polygon(R({{98, 62}, {90, 68}, {93, 72}, {100, 66}}), kGold);  // cuff
    f.Disc(Q(88, 63).x, Q(88, 63).y, 4, kSkin2);
    f.Set(static_cast<int>(Q(85, 60).x), static_cast<int>(Q(85, 60).y), kSkin2);
    f.Set(static_cast<int>(Q(86, 59).x), static_cast<int>(Q(86, 59).y), kSkin2);
  });
  // Gold collar and the head, thrown forward, eyes wide.
  part([](Canvas& f) {
    f.Polygon(R({{110, 82}, {118, 76}, {126, 80}, {118, 86}}), kGold);
    f.Disc(Q(110, 66).x, Q(110, 66).y, 13, kTHair);
    f.Polygon(R({{112, 54}, {121, 58}, {123, 68}, {119, 76}, {118, 64}}), kTHairDark);
    f.Polygon(R({{100, 56}, {106, 53}, {110, 54}, {103, 57}}), Color{240, 152, 96});
    f.Ellipse(Q(106, 69).x, Q(106, 69).y, 10, 10, kSkin2);
    f.Ellipse(Q(116, 70).x, Q(116, 70).y, 2.0f, 3.0f, kSkin2Dark);  // ear
    // Fringe.
    f.Polygon(R({{96, 64}, {100, 56}, {110, 53}, {120, 58}, {121, 66}, {114, 60}, {108, 62}, {102, 60}}), kTHair);
    f.Polygon(R({{110, 53}, {120, 58}, {121, 66}, {116, 58}}), kTHairDark);
    // Wide surprised eyes, round open mouth.
    for (float ex : {101.5f, 109.0f}) {
      f.Ellipse(Q(ex, 68.5f).x, Q(ex, 68.5f).y, 2.8f, 3.6f, kOutline);
      f.Ellipse(Q(ex, 68.5f).x, Q(ex, 68.5f).y, 2.0f, 2.8f, kWhite);
      f.Ellipse(Q(ex - 0.5f, 69.2f).x, Q(ex - 0.5f, 69.2f).y, 1.0f, 1.4f, kOutline);
    }
    f.Ellipse(Q(104, 76).x, Q(104, 76).y, 2.0f, 2.4f, Color{152, 48, 56});
    for (float bx : {99.0f, 112.0f}) {
      f.Set(static_cast<int>(Q(bx, 73).x), static_cast<int>(Q(bx, 73).y), Color{240, 152, 144});
      f.Set(static_cast<int>(Q(bx + 1, 73).x), static_cast<int>(Q(bx + 1, 73).y), Color{240, 152, 144});
    }
  });
  // Surprise strokes over her head and dust where her foot caught.
  for (auto [x0, y0, x1, y1] : {std::tuple{110, 64, 107, 58}, {118, 61, 119, 54}, {125, 65, 130, 60}})
    c.Line(x0, y0, x1, y1, kOutline);
}

// Mirrored x = kMirrorAxis - x puts her hands just left of the book.
constexpr int kMirrorAxis = 175;

Canvas TolvraTrip(const ArtText&) {
  Canvas c(256, 144);
  Burst(c, 126, 42);
  Ground(c);
  SpeedLines(c);
  // Tolvra and the root are laid out falling leftward and drawn mirrored,
  // so that she falls to the right, the way she walks in the room.
  Canvas figure(256, 144);
  Tolvra(figure);
  Root(figure);
  for (int y = 0; y < 144; ++y)
    for (int x = 0; x < 256; ++x)
      if (!figure.IsMask(x, y)) c.Set(kMirrorAxis - x, y, figure.Get(x, y));
  // Dust kicked up where her foot caught.
  Puff(c, 30, 128, 3.5f);
  Puff(c, 37, 124, 2.5f);
  Puff(c, 22, 131, 2);
  Book(c);
  return c;
}

}  // namespace

std::vector<Picture> TolvraTripPictures() { return {{"qmxTolvraTrip.png", 256, 144, true, TolvraTrip}}; }

}  // namespace scenegen
