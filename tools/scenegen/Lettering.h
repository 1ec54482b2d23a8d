// Lines of text in the scene pictures, set in the font of art/scenes/font.txt.
#pragma once

#include <string>

#include "ArtText.h"
#include "Canvas.h"

namespace scenegen {

class Lettering {
 public:
  explicit Lettering(const ArtText& art) : art_(art) {}

  int Width(const std::string& text) const;
  // Draws `text` with its top-left at (x, y) in colour `ink`; with a
  // `shadow` colour given, a copy one pixel lower-right is drawn first.
  void Draw(Canvas& c, int x, int y, const std::string& text, Color ink) const;
  void DrawShadowed(Canvas& c, int x, int y, const std::string& text, Color ink, Color shadow) const;
  void DrawCentred(Canvas& c, int cx, int y, const std::string& text, Color ink) const {
    Draw(c, cx - Width(text) / 2, y, text, ink);
  }

 private:
  const ArtText& art_;
};

}  // namespace scenegen
