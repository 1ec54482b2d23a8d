// A small RGB drawing surface for generating the scene pictures: whole-pixel
// shapes, ordered dithering and hard edges, nothing blended or anti-aliased.
#pragma once

#include <cstdint>
#include <vector>

namespace scenegen {

struct Color {
  uint8_t r = 0, g = 0, b = 0;
  bool operator==(const Color&) const = default;
};

// The colour that the game treats as transparent in masked pictures.
inline constexpr Color kMask{255, 0, 255};

struct Point {
  float x = 0, y = 0;
};

// Linear mix of two colours, t in 0..1.
Color Mix(Color a, Color b, float t);

// True when the 4x4 ordered-dither threshold at (x, y) lies below t (0..1):
// used to step between two colours in a regular checker-like pattern.
bool Dither(int x, int y, float t);

class Canvas {
 public:
  Canvas(int width, int height, Color fill = kMask);

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

  Color Get(int x, int y) const;
  void Set(int x, int y, Color c);
  bool IsMask(int x, int y) const { return Get(x, y) == kMask; }

  void Fill(Color c);
  void FillRect(int x, int y, int w, int h, Color c);
  void Frame(int x, int y, int w, int h, Color c);  // 1-px rectangle outline
  void Line(int x0, int y0, int x1, int y1, Color c);
  void Ellipse(float cx, float cy, float rx, float ry, Color c);  // filled
  void Disc(float cx, float cy, float r, Color c) { Ellipse(cx, cy, r, r, c); }
  void Polygon(const std::vector<Point>& pts, Color c);  // filled, even-odd

  // Vertical gradient through `stops` (evenly spaced from y0 to y1), stepped
  // between neighbouring stops with ordered dithering.
  void GradientRows(int x0, int x1, int y0, int y1, const std::vector<Color>& stops);

  // Copies `src` to (x, y); mask pixels of the source are skipped.
  void Blit(const Canvas& src, int x, int y, bool mirror = false);
  // Copies the (sx, sy, w, h) part of `src` to (x, y), mask pixels skipped.
  void BlitPart(const Canvas& src, int sx, int sy, int w, int h, int x, int y);

  // Draws a 1-px outline of colour `c` on every mask pixel that touches
  // (4-neighbourhood) a non-mask pixel.
  void OutlineOutside(Color c);
  // Replaces every non-mask pixel whose 4-neighbour is mask by `c`.
  void OutlineInside(Color c);

  // Replaces every pixel of colour `from` with `to`.
  void Replace(Color from, Color to);

  // Writes the picture as a PNG file; false on failure.
  bool Save(const char* path) const;

  const std::vector<Color>& Pixels() const { return pixels_; }

 private:
  int width_;
  int height_;
  std::vector<Color> pixels_;
};

}  // namespace scenegen
