// The title logo "Varnholt": the first logo that unfolds, the logos picture
// that replaces it (the same logo at (11, 11), so the swap does not show),
// and the sword emblem laid over it.
#include <algorithm>
#include <cmath>

#include "Lettering.h"
#include "Pictures.h"
#include "Style.h"

namespace scenegen {

namespace {

using namespace style;

constexpr Color kLogoTop{248, 248, 208}, kLogoMid{248, 208, 96}, kLogoLow{232, 144, 56}, kLogoBase{184, 80, 48};
constexpr Color kLogoEdge{72, 32, 40}, kLogoShadow{40, 20, 36};

// The logo's letters as brush strokes (polylines) in a box 26 rows high,
// baseline at row 25, x-height from row 9.
struct Glyph {
  float width;
  std::vector<std::vector<Point>> strokes;
};

const std::vector<Glyph>& LogoGlyphs() {
  static const std::vector<Glyph> glyphs = {
      {17, {{{2, 1}, {8.5f, 24}, {15, 1}}, {{0, 1}, {5, 1}}, {{12, 1}, {17, 1}}}},                       // V
      {13, {{{2.5f, 11}, {6, 9.5f}, {9.5f, 10.5f}, {10.5f, 13}, {10.5f, 25}},
            {{10.5f, 16.5f}, {5, 16.5f}, {2.2f, 19}, {2.5f, 23}, {5, 24.5f}, {8, 24}, {10.5f, 22}}}},     // a
      {10, {{{2, 10}, {2, 25}}, {{2, 14}, {4.5f, 10.5f}, {8.5f, 10}}}},                                    // r
      {13, {{{2, 10}, {2, 25}}, {{2, 14}, {5.5f, 10}, {9.5f, 10.5f}, {10.5f, 14}, {10.5f, 25}}}},          // n
      {13, {{{2, 0.5f}, {2, 25}}, {{2, 14}, {5.5f, 10}, {9.5f, 10.5f}, {10.5f, 14}, {10.5f, 25}}}},        // h
      {13, {{{6.5f, 10}, {2.5f, 12.5f}, {2, 18}, {3, 23}, {6.5f, 24.5f}, {10, 23}, {11, 18}, {10.5f, 12.5f},
             {6.5f, 10}}}},                                                                                // o
      {6, {{{2.5f, 0.5f}, {2.5f, 22}, {5, 24.5f}}}},                                                       // l
      {10, {{{3, 3}, {3, 22}, {5.5f, 24.5f}, {9, 23.5f}}, {{0, 10}, {9, 10}}}},                            // t
  };
  return glyphs;
}

// Distance from (x, y) to the segment a-b.
float SegmentDistance(float x, float y, Point a, Point b) {
  const float dx = b.x - a.x, dy = b.y - a.y;
  const float len2 = dx * dx + dy * dy;
  float t = len2 > 0 ? ((x - a.x) * dx + (y - a.y) * dy) / len2 : 0;
  t = std::clamp(t, 0.0f, 1.0f);
  return std::hypot(x - (a.x + t * dx), y - (a.y + t * dy));
}

// The word's mask, strokes 2.1 px in radius, slanted slightly forward.
Canvas LetterMask(int width, int height, int ox, int oy) {
  Canvas m(width, height);
  constexpr float kRadius = 2.1f, kSlant = 0.14f;
  float pen = 0;
  for (const Glyph& g : LogoGlyphs()) {
    for (int y = 0; y < 27; ++y)
      for (int x = -2; x < static_cast<int>(g.width) + 6; ++x) {
        const float gx = x + 0.5f - (25 - y) * kSlant, gy = y + 0.5f;
        for (const auto& stroke : g.strokes)
          for (size_t i = 0; i + 1 < stroke.size(); ++i)
            if (SegmentDistance(gx, gy, stroke[i], stroke[i + 1]) <= kRadius) m.Set(ox + static_cast<int>(pen) + x, oy + y, kWhite);
      }
    pen += g.width + 1.5f;
  }
  return m;
}

Canvas FirstLogo(const ArtText&) {
  Canvas c(119, 48);
  const int oy = 8;
  Canvas probe = LetterMask(200, 48, 0, oy);
  int w = 0;
  for (int x = 0; x < 200; ++x)
    for (int y = 0; y < 48; ++y)
      if (!probe.IsMask(x, y)) w = std::max(w, x + 1);
  const int ox = (119 - 4 - w) / 2;
  const Canvas mask = LetterMask(119, 48, ox, oy);
  // Gold fill banded from pale at the top to deep at the foot, a bright
  // inner edge above and a dark one below.
  Canvas letters(119, 48);
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 119; ++x) {
      if (mask.IsMask(x, y)) continue;
      const float t = (y - oy) / 25.0f;
      const Color bands[] = {kLogoTop, kLogoMid, kLogoLow, kLogoBase};
      const float pos = std::clamp(t, 0.0f, 0.999f) * 3.2f;
      const int k = std::min(2, static_cast<int>(pos));
      Color col = Dither(x, y, pos - k) ? bands[k + 1] : bands[k];
      if (mask.IsMask(x, y - 1)) col = kCream;
      else if (mask.IsMask(x, y + 1)) col = Color{136, 48, 40};
      letters.Set(x, y, col);
    }
  Canvas edged = letters;
  edged.OutlineOutside(kLogoEdge);
  edged.OutlineOutside(kOutline);
  Canvas shadow(119, 48);
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 119; ++x)
      if (!edged.IsMask(x, y)) shadow.Set(x + 2, y + 2, kLogoShadow);
  c.Blit(shadow, 0, 0);
  c.Blit(edged, 0, 0);
  // A twinkle on the V.
  const int gx = ox + 5, gy = oy + 3;
  c.Set(gx, gy, kWhite);
  c.Set(gx - 1, gy, kCream);
  c.Set(gx + 1, gy, kCream);
  c.Set(gx, gy - 1, kCream);
  c.Set(gx, gy + 1, kCream);
  return c;
}

Canvas Logos(const ArtText& art) {
  Canvas c(144, 116);
  c.Blit(FirstLogo(art), 11, 11);
  // The team line at the foot, below the prompt's place (25-113, 96-104).
  const Lettering text(art);
  const std::string line = "2026 The Varnholt team";
  const int x = (144 - text.Width(line)) / 2;
  text.Draw(c, x + 1, 107, line, kOutline);
  text.Draw(c, x, 106, line, Color{248, 240, 208});
  return c;
}

// The emblem: a sword laid under the end of the word like an underline,
// blade pointing back along the word, hilt to the right; the rows over the
// letters stay clear apart from a glint.
Canvas SwordEmblem(const ArtText&) {
  Canvas c(48, 41);
  Canvas s(48, 41);
  s.Polygon({{1, 27}, {6, 24}, {34, 21}, {34, 26}, {6, 27}}, kSteel);  // blade
  s.Polygon({{6, 27}, {34, 26}, {34, 24}, {6, 26}}, kSteelDark);
  s.Line(7, 25, 32, 23, kWhite);
  s.Polygon({{34, 15}, {37, 15}, {38, 33}, {35, 33}}, kGold);         // crossguard
  s.Polygon({{36, 15}, {37, 15}, {38, 33}, {37, 33}}, kGoldDark);
  s.Polygon({{38, 21}, {44, 21}, {44, 26}, {38, 26}}, kLeather);       // grip
  s.Line(40, 21, 40, 26, kLeatherDark);
  s.Line(42, 21, 42, 26, kLeatherDark);
  s.Disc(45.5f, 23.5f, 2.5f, kGold);                                   // pommel
  s.Set(35, 17, kCream);
  s.OutlineOutside(kOutline);
  c.Blit(s, 0, 0);
  // A four-point glint near the tip.
  for (auto [x, y, col] : {std::tuple{8, 20, kWhite}, {7, 20, kCream}, {9, 20, kCream}, {8, 19, kCream}, {8, 21, kCream},
                           {8, 18, kGold}, {8, 22, kGold}, {6, 20, kGold}, {10, 20, kGold}})
    c.Set(x, y, col);
  return c;
}

}  // namespace

std::vector<Picture> LogoPictures() {
  return {
      {"intro/qmxLogoDefault.png", 119, 48, false, FirstLogo},
      {"intro/qmxLogos.png", 144, 116, false, Logos},
      {"intro/qmxIntroLogoNut.png", 48, 41, false, SwordEmblem},
  };
}

}  // namespace scenegen
