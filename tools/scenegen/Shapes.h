// Drawing helpers shared by several scene pictures: mountain ridges, clouds,
// stars and plain figures.
#pragma once

#include <functional>
#include <vector>

#include "Canvas.h"

namespace scenegen {

// A ridge line through control points (x, y), joined by straight segments
// and roughened by noise of the given amplitude; returns the ridge y per
// column 0..width-1.
std::vector<float> Ridge(int width, const std::vector<Point>& points, float roughness, uint32_t seed);

// Fills every column x from ridge[x] down to `bottom`. Slopes that face the
// light (rising to the right when `light_from_right` is false) take `lit`,
// the others `shade`, with dithered edges; snow (may be the mask colour for
// none) covers the rows within `snow_depth` of peaks above `snow_line`.
struct RangeStyle {
  Color lit, shade, snow = kMask, snow_shade = kMask;
  float snow_line = 0;     // only ridge points above this row get snow
  float snow_depth = 0;
  bool light_from_right = false;
  float streaks = 0.6f;  // how strongly vertical noise streaks break the shading
};
void FillRange(Canvas& c, const std::vector<float>& ridge, int bottom, const RangeStyle& style, uint32_t seed);

// A soft cloud bank: noise thresholded inside an elliptical envelope, with
// a lit rim on top. `density` 0..1 thins it (dithered so a backdrop shows).
struct CloudStyle {
  Color body, rim, shade;
  float density = 1.0f;
};
void DrawCloud(Canvas& c, float cx, float cy, float rx, float ry, const CloudStyle& style, uint32_t seed);

// A puffy daytime cloud: round bumps along a flat-ish base at `base_y`
// from x0 to x1, lit along the top, shaded toward the base.
void DrawCumulus(Canvas& c, float x0, float x1, float base_y, float height, const CloudStyle& style, uint32_t seed);

// Sprinkles single-pixel stars over mask pixels with probability `rate`
// per pixel, skipping the rectangles of `keep_clear` (x0, y0, x1, y1).
void DrawStars(Canvas& c, float rate, const std::vector<Color>& colours, uint32_t seed,
               const std::vector<std::vector<int>>& keep_clear = {});

}  // namespace scenegen
