/*
 * Sets text from glyph pieces named "ch_" plus the character, painting each glyph's unmasked
 * pixels in one ink, with a one-pixel gap between characters.
 */
#include "Lettering.h"

namespace scenegen {

namespace {
constexpr int kSpaceWidth = 4;
}

int Lettering::Width(const std::string& text) const {
  int w = 0;
  for (char ch : text) w += (ch == ' ' ? kSpaceWidth : art_.Piece(std::string("ch_") + ch).Width()) + 1;
  // The trailing gap is dropped, so glyphs 3 and 4 wide measure 3+1+4 = 8.
  return text.empty() ? 0 : w - 1;
}

void Lettering::Draw(Canvas& c, int x, int y, const std::string& text, Color ink) const {
  for (char ch : text) {
    if (ch == ' ') {
      x += kSpaceWidth + 1;
      continue;
    }
    const Canvas& g = art_.Piece(std::string("ch_") + ch);
    for (int j = 0; j < g.Height(); ++j)
      for (int i = 0; i < g.Width(); ++i)
        if (!g.IsMask(i, j)) c.Set(x + i, y + j, ink);
    x += g.Width() + 1;
  }
}

void Lettering::DrawShadowed(Canvas& c, int x, int y, const std::string& text, Color ink, Color shadow) const {
  // The shadow is drawn first so the ink drawn after it covers it where they overlap.
  Draw(c, x + 1, y + 1, text, shadow);
  Draw(c, x, y, text, ink);
}

}  // namespace scenegen
