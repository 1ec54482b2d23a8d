/*
 * Drawing primitives over a row-major vector of colours. Every write goes through Set, which drops
 * coordinates outside the canvas, so shapes may hang over the edges. Get returns kMask outside the
 * canvas, so blits and outlines treat the area beyond the edge as transparent. Save converts the
 * pixels to opaque ARGB and writes a PNG through the platform PixelBuffer.
 */
#include "Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/PixelBuffer.h"

namespace scenegen {

Color Mix(Color a, Color b, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  auto m = [t](uint8_t p, uint8_t q) {
    // Rounded, so 0 to 100 at t = 0.25 gives 25.
    return static_cast<uint8_t>(std::lround(p + (q - p) * t));
  };
  return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b)};
}

bool Dither(int x, int y, float t) {
  static constexpr int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
  // The double modulo maps negative coordinates into 0..3: x = -1 uses column 3.
  const int v = kBayer[((y % 4) + 4) % 4][((x % 4) + 4) % 4];
  // At t = 0.5, the thresholds of v = 0..7 lie below t, so 8 of every 16 pixels take the second
  // colour. At t = 1 every pixel does, since the top threshold is 15.5/16.
  return (v + 0.5f) / 16.0f < t;
}

Canvas::Canvas(int width, int height, Color fill)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width * height), fill) {}

Color Canvas::Get(int x, int y) const {
  if (!Inside(x, y)) return kMask;
  return pixels_[static_cast<size_t>(y * width_ + x)];
}

void Canvas::Set(int x, int y, Color c) {
  if (Inside(x, y)) pixels_[static_cast<size_t>(y * width_ + x)] = c;
}

void Canvas::Fill(Color c) { std::fill(pixels_.begin(), pixels_.end(), c); }

void Canvas::FillRect(int x, int y, int w, int h, Color c) {
  for (int j = y; j < y + h; ++j)
    for (int i = x; i < x + w; ++i) Set(i, j, c);
}

// Corners are set twice. When h is 1 or w is 1, the two passes draw the same row or column.
void Canvas::Frame(int x, int y, int w, int h, Color c) {
  for (int i = x; i < x + w; ++i) {
    Set(i, y, c);
    Set(i, y + h - 1, c);
  }
  for (int j = y; j < y + h; ++j) {
    Set(x, j, c);
    Set(x + w - 1, j, c);
  }
}

// Integer Bresenham: (0,0) to (3,1) sets (0,0), (1,0), (2,1), (3,1).
void Canvas::Line(int x0, int y0, int x1, int y1, Color c) {
  const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
  const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
  int err = dx + dy;
  for (;;) {
    Set(x0, y0, c);
    if (x0 == x1 && y0 == y1) break;
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x0 += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y0 += sy;
    }
  }
}

void Canvas::Ellipse(float cx, float cy, float rx, float ry, Color c) {
  if (rx <= 0 || ry <= 0) return;
  for (int y = static_cast<int>(std::floor(cy - ry)); y <= static_cast<int>(std::ceil(cy + ry)); ++y)
    for (int x = static_cast<int>(std::floor(cx - rx)); x <= static_cast<int>(std::ceil(cx + rx)); ++x) {
      // Tests pixel centres. Disc(2, 2, 1) fills the 2 x 2 block (1..2, 1..2).
      const float u = (x + 0.5f - cx) / rx, v = (y + 0.5f - cy) / ry;
      if (u * u + v * v <= 1.0f) Set(x, y, c);
    }
}

void Canvas::Polygon(const std::vector<Point>& pts, Color c) {
  if (pts.size() < 3) return;
  float top = pts[0].y, bottom = pts[0].y;
  for (const Point& p : pts) {
    top = std::min(top, p.y);
    bottom = std::max(bottom, p.y);
  }
  std::vector<float> xs;
  // Rows are clamped to the canvas; columns rely on Set.
  for (int y = std::max(0, static_cast<int>(std::floor(top)));
       y <= std::min(height_ - 1, static_cast<int>(std::ceil(bottom))); ++y) {
    const float sy = y + 0.5f;
    xs.clear();
    for (size_t i = 0; i < pts.size(); ++i) {
      const Point& a = pts[i];
      const Point& b = pts[(i + 1) % pts.size()];
      // The half-open test counts a vertex once and skips horizontal edges, so the division never
      // sees b.y == a.y.
      if ((a.y <= sy) != (b.y <= sy)) xs.push_back(a.x + (sy - a.y) / (b.y - a.y) * (b.x - a.x));
    }
    std::sort(xs.begin(), xs.end());
    // Fills pixels whose centre lies from one crossing up to the next: crossings 1.2 and 4.0 fill
    // x = 1, 2, 3.
    for (size_t i = 0; i + 1 < xs.size(); i += 2)
      for (int x = static_cast<int>(std::ceil(xs[i] - 0.5f)); x < static_cast<int>(std::ceil(xs[i + 1] - 0.5f)); ++x)
        Set(x, y, c);
  }
}

void Canvas::GradientRows(int x0, int x1, int y0, int y1, const std::vector<Color>& stops) {
  if (stops.empty() || y1 <= y0) return;
  const int segments = static_cast<int>(stops.size()) - 1;
  for (int y = y0; y < y1; ++y) {
    // pos runs from 0 at row y0 to segments at row y1 - 1. With 3 stops over rows 0..8, row 4
    // gives pos 1 and shows stops[1].
    const float pos = segments == 0 ? 0 : static_cast<float>(y - y0) / static_cast<float>(y1 - 1 - y0) * segments;
    // The clamp keeps the last row in the last segment with t = 1, which dithers fully to the last
    // stop.
    const int k = std::min(segments - 1, static_cast<int>(pos));
    const float t = segments == 0 ? 0 : pos - k;
    for (int x = x0; x < x1; ++x) {
      if (segments == 0)
        Set(x, y, stops[0]);
      else
        Set(x, y, Dither(x, y, t) ? stops[static_cast<size_t>(k + 1)] : stops[static_cast<size_t>(k)]);
    }
  }
}

void Canvas::Blit(const Canvas& src, int x, int y, bool mirror) {
  for (int j = 0; j < src.Height(); ++j)
    for (int i = 0; i < src.Width(); ++i) {
      // When mirroring, the source is read from its right edge, so the copy is flipped
      // horizontally.
      const Color c = src.Get(mirror ? src.Width() - 1 - i : i, j);
      if (!(c == kMask)) Set(x + i, y + j, c);
    }
}

void Canvas::BlitPart(const Canvas& src, int sx, int sy, int w, int h, int x, int y) {
  for (int j = 0; j < h; ++j)
    for (int i = 0; i < w; ++i) {
      // Source pixels outside src read as kMask and are skipped.
      const Color c = src.Get(sx + i, sy + j);
      if (!(c == kMask)) Set(x + i, y + j, c);
    }
}

void Canvas::OutlineOutside(Color c) {
  // Neighbours are read from a copy, so outline pixels drawn in this pass do not spread the
  // outline further.
  const Canvas before = *this;
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) {
      if (!before.IsMask(x, y)) continue;
      const bool touches = (before.Inside(x - 1, y) && !before.IsMask(x - 1, y)) ||
                           (before.Inside(x + 1, y) && !before.IsMask(x + 1, y)) ||
                           (before.Inside(x, y - 1) && !before.IsMask(x, y - 1)) ||
                           (before.Inside(x, y + 1) && !before.IsMask(x, y + 1));
      if (touches) Set(x, y, c);
    }
}

void Canvas::OutlineInside(Color c) {
  const Canvas before = *this;
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) {
      if (before.IsMask(x, y)) continue;
      // Outside the canvas Get returns kMask, so opaque pixels on the canvas border are outlined
      // too.
      if (before.IsMask(x - 1, y) || before.IsMask(x + 1, y) || before.IsMask(x, y - 1) || before.IsMask(x, y + 1))
        Set(x, y, c);
    }
}

void Canvas::Replace(Color from, Color to) {
  for (Color& p : pixels_)
    if (p == from) p = to;
}

bool Canvas::Save(const char* path) const {
  platform::PixelBuffer buffer(width_, height_);
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) {
      const Color c = Get(x, y);
      // Mask pixels are written as opaque magenta. Color{24, 16, 40} becomes 0xFF181028.
      buffer.WritePixel(x, y, 0xFF000000u | (uint32_t{c.r} << 16) | (uint32_t{c.g} << 8) | c.b);
    }
  return platform::SavePixelBufferPNG(buffer, path);
}

}  // namespace scenegen
