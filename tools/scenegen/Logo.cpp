// The title logo "Varnholt": the first logo that unfolds, the logos picture
// that replaces it (the same logo at (11, 11), so the swap does not show),
// and the sword emblem laid over it.
#include <cmath>

#include "Lettering.h"
#include "Pictures.h"
#include "Style.h"

namespace scenegen {

namespace {

using namespace style;

constexpr Color kLogoTop{248, 248, 208}, kLogoMid{248, 208, 96}, kLogoLow{232, 144, 56}, kLogoBase{184, 80, 48};
constexpr Color kLogoEdge{72, 32, 40}, kLogoShadow{40, 20, 36};

// The lettering mask: the font's glyphs, each pixel drawn 2 wide and 3 high.
Canvas LetterMask(const ArtText& art, const std::string& word) {
  const Lettering text(art);
  Canvas small(text.Width(word), 9);
  text.Draw(small, 0, 0, word, kWhite);
  Canvas big(small.Width() * 2 + 2 * static_cast<int>(word.size()), 27);
  // Spread the glyphs out by one extra pixel per letter so they breathe.
  int gap = 0;
  for (int x = 0; x < small.Width(); ++x) {
    bool empty_column = true;
    for (int y = 0; y < 9; ++y) empty_column &= small.IsMask(x, y);
    if (empty_column) gap += 1;
    for (int y = 0; y < 9; ++y)
      if (!small.IsMask(x, y)) big.FillRect(x * 2 + gap, y * 3, 2, 3, kWhite);
  }
  return big;
}

Canvas FirstLogo(const ArtText& art) {
  Canvas c(119, 48);
  const Canvas mask = LetterMask(art, "Varnholt");
  int w = 0;
  for (int x = 0; x < mask.Width(); ++x)
    for (int y = 0; y < mask.Height(); ++y)
      if (!mask.IsMask(x, y)) w = std::max(w, x + 1);
  const int ox = (119 - w) / 2, oy = 10;
  // Shadow, thick edge, then the gold fill banded from light to deep.
  Canvas letters(119, 48);
  for (int y = 0; y < mask.Height(); ++y)
    for (int x = 0; x < mask.Width(); ++x) {
      if (mask.IsMask(x, y)) continue;
      const int py = oy + y, px = ox + x;
      const float t = static_cast<float>(y) / 21.0f;
      Color col = t < 0.2f ? kLogoTop : t < 0.5f ? kLogoMid : t < 0.8f ? kLogoLow : kLogoBase;
      const float f = t < 0.2f ? t / 0.2f : t < 0.5f ? (t - 0.2f) / 0.3f : t < 0.8f ? (t - 0.5f) / 0.3f : 0;
      if (Dither(px, py, f - 0.55f) && t < 0.8f)
        col = t < 0.2f ? kLogoMid : t < 0.5f ? kLogoLow : kLogoBase;
      letters.Set(px, py, col);
    }
  Canvas edged = letters;
  edged.OutlineOutside(kLogoEdge);
  edged.OutlineOutside(kLogoEdge);
  // Drop shadow two pixels down-right of the edge.
  Canvas shadow(119, 48);
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 119; ++x)
      if (!edged.IsMask(x, y)) shadow.Set(x + 2, y + 2, kLogoShadow);
  c.Blit(shadow, 0, 0);
  c.Blit(edged, 0, 0);
  // A glint on the first letter.
  c.Set(ox + 2, oy + 1, kWhite);
  c.Set(ox + 3, oy + 1, kWhite);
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

Canvas SwordEmblem(const ArtText&) {
  Canvas c(48, 41);
  // A sword laid slanting across the end of the word, hilt at the top right.
  Canvas s(48, 41);
  s.Polygon({{4, 38}, {3, 35}, {31, 10}, {34, 13}}, kSteel);
  s.Polygon({{4, 38}, {34, 13}, {33, 12}, {4, 36}}, kSteelDark);
  s.Line(5, 35, 31, 12, kWhite);
  s.Polygon({{27, 6}, {30, 4}, {41, 15}, {38, 18}}, kGold);  // crossguard
  s.Polygon({{29, 16}, {38, 18}, {41, 15}, {40, 14}}, kGoldDark);
  s.Polygon({{35, 10}, {37, 8}, {43, 3}, {45, 5}, {39, 11}, {37, 12}}, kLeather);  // grip
  s.Disc(45, 3, 2.5f, kGold);
  s.OutlineOutside(kOutline);
  c.Blit(s, 0, 0);
  // A four-point glint on the blade.
  c.Set(17, 24, kWhite);
  c.Set(16, 24, kCream);
  c.Set(18, 24, kCream);
  c.Set(17, 23, kCream);
  c.Set(17, 25, kCream);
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
