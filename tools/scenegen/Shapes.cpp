/*
 * Draws the shared scenery pieces straight onto a Canvas: ridges, mountain fills, clouds and
 * stars. Ridge turns control points into a per-column height list, and FillRange shades the area
 * under that list, so the two are called in that order. Every random-looking choice comes from the
 * seeded hash and noise functions, so the same seed always gives the same pixels.
 */
#include "Shapes.h"

#include <algorithm>
#include <cmath>

#include "Noise.h"

namespace scenegen {

// Points must be non-empty and sorted by x. Columns before the first point take its y, and columns
// past the last keep the last y. Example: with points (0,50) and (100,30), column 50 gets 40
// before noise.
std::vector<float> Ridge(int width, const std::vector<Point>& points, float roughness, uint32_t seed) {
  std::vector<float> out(static_cast<size_t>(width), 0.0f);
  for (int x = 0; x < width; ++x) {
    float y = points.front().y;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
      const Point& a = points[i];
      const Point& b = points[i + 1];
      if (x >= a.x && x <= b.x) {
        // The max with 1 keeps two points at the same x from dividing by zero.
        y = a.y + (b.y - a.y) * (x - a.x) / std::max(1.0f, b.x - a.x);
        break;
      }
      if (x > b.x) y = b.y;
    }
    // Fbm's 0..1 is mapped to -1..1, so the ridge wanders up to `roughness` rows either way.
    const float n = (Fbm(static_cast<float>(x), 0.0f, 12.0f, seed) - 0.5f) * 2.0f;
    out[static_cast<size_t>(x)] = y + n * roughness;
  }
  return out;
}

void FillRange(Canvas& c, const std::vector<float>& ridge, int bottom, const RangeStyle& style, uint32_t seed) {
  const int w = static_cast<int>(ridge.size());
  for (int x = 0; x < w; ++x) {
    const float top = ridge[static_cast<size_t>(x)];
    // The slope is taken across four columns, clamped at the edges, so single-column noise does
    // not flip the lit side.
    const float left = ridge[static_cast<size_t>(std::max(0, x - 2))];
    const float right = ridge[static_cast<size_t>(std::min(w - 1, x + 2))];
    // Rising to the right means the slope faces left.
    const float slope = (left - right) / 4.0f;
    const bool faces_light = style.light_from_right ? slope < 0 : slope > 0;
    for (int y = static_cast<int>(std::ceil(top)); y < bottom; ++y) {
      const float depth = y - top;
      // Faces blend into shade further down, with noise-broken streaks.
      const float streak = Fbm(static_cast<float>(x), y * 0.35f, 6.0f, seed + 7);
      // A lit face fades from full light to none over 40 rows. A shaded face starts at 0.15 and is
      // dark after 9 rows. At depth 20, a lit face dithers at about 0.5 before the streaks.
      float lit_amount = faces_light ? 1.0f - depth / 40.0f : 0.15f - depth / 60.0f;
      lit_amount += (streak - 0.5f) * style.streaks;
      Color col = Dither(x, y, lit_amount) ? style.lit : style.shade;
      if (!(style.snow == kMask) && top < style.snow_line) {
        // Higher peaks get deeper snow. With snow_line 60, top 40 and snow_depth 10, this gives
        // 10, capped at snow_depth and then scaled by 0.6 to 1.4 through the streak noise.
        const float snow_here = style.snow_depth * (style.snow_line - top) / std::max(1.0f, style.snow_line) * 3.0f;
        if (depth < std::min(style.snow_depth, snow_here) * (0.6f + streak * 0.8f))
          col = faces_light ? style.snow : style.snow_shade;
      }
      c.Set(x, y, col);
    }
  }
}

void DrawCloud(Canvas& c, float cx, float cy, float rx, float ry, const CloudStyle& style, uint32_t seed) {
  const int x0 = static_cast<int>(cx - rx), x1 = static_cast<int>(cx + rx);
  const int y0 = static_cast<int>(cy - ry), y1 = static_cast<int>(cy + ry);
  auto inside = [&](int x, int y) {
    const float u = (x + 0.5f - cx) / rx, v = (y + 0.5f - cy) / ry;
    const float env = 1.0f - (u * u + v * v);
    // Y is stretched by 1.6, so the noise features come out flatter than they are wide.
    const float n = Fbm(static_cast<float>(x), static_cast<float>(y) * 1.6f, 10.0f, seed);
    return env > 0 && n + env * 0.7f > 0.75f;
  };
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      if (!inside(x, y)) continue;
      if (style.density < 1.0f && !Dither(x, y, style.density)) continue;
      Color col = style.body;
      const float v = (y + 0.5f - cy) / ry;  // -1 top .. 1 bottom
      // Pixels within two rows of the top edge become rim. Pixels within two rows of the bottom
      // edge, or dithered more heavily toward the lower half, become shade.
      if (!inside(x, y - 1) || !inside(x, y - 2))
        col = style.rim;
      else if (!inside(x, y + 1) || !inside(x, y + 2) || (v > 0.1f && Dither(x, y, (v - 0.1f) * 2.5f)))
        col = style.shade;
      c.Set(x, y, col);
    }
}

void DrawCumulus(Canvas& c, float x0, float x1, float base_y, float height, const CloudStyle& style, uint32_t seed) {
  struct Bump {
    float x, y, r;
  };
  std::vector<Bump> bumps;
  // Bumps are spaced about 0.9 heights apart, with at least two; a 90-wide cloud that is 20 high
  // gets 5.
  const int n = std::max(2, static_cast<int>((x1 - x0) / (height * 0.9f)));
  for (int i = 0; i < n; ++i) {
    const float t = (i + 0.5f) / n;
    const float middle = 1.0f - std::fabs(t - 0.5f) * 1.2f;  // taller in the middle
    const float r = height * (0.45f + 0.4f * middle + Hash01(i, 0, seed) * 0.25f);
    bumps.push_back({x0 + (x1 - x0) * t, base_y - r * 0.55f, r});
  }
  auto inside = [&](int x, int y) {
    if (y > base_y + 0.5f) return false;
    for (const Bump& b : bumps)
      if (std::hypot(x + 0.5f - b.x, y + 0.5f - b.y) <= b.r) return true;
    // A flat slab along the base fills the gaps between bumps.
    return x >= x0 && x <= x1 && y >= base_y - height * 0.35f;
  };
  const int top = static_cast<int>(base_y - height * 1.6f);
  for (int y = top; y <= static_cast<int>(base_y); ++y)
    for (int x = static_cast<int>(x0 - height); x <= static_cast<int>(x1 + height); ++x) {
      if (!inside(x, y)) continue;
      Color col = style.body;
      const float depth = (base_y - y) / height;  // 0 at the base
      if (!inside(x - 1, y - 1) || !inside(x, y - 2))
        col = style.rim;
      else if (depth < 0.3f || (depth < 0.6f && Dither(x, y, (0.6f - depth) * 2.5f)))
        col = style.shade;
      c.Set(x, y, col);
    }
}

void DrawStars(Canvas& c, float rate, const std::vector<Color>& colours, uint32_t seed,
               const std::vector<std::vector<int>>& keep_clear) {
  for (int y = 0; y < c.Height(); ++y)
    for (int x = 0; x < c.Width(); ++x) {
      // Only unpainted mask pixels can become stars. A separate hash with seed+1 picks the colour,
      // so it is independent of the chance test; colours must be non-empty.
      if (!c.IsMask(x, y) || Hash01(x, y, seed) >= rate) continue;
      bool clear = true;
      for (const auto& r : keep_clear)
        if (x >= r[0] && y >= r[1] && x < r[2] && y < r[3]) clear = false;
      if (!clear) continue;
      c.Set(x, y, colours[Hash(x, y, seed + 1) % colours.size()]);
    }
}

}  // namespace scenegen
