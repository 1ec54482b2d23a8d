/*
 * Places collision boxes in room pixels, outlines them as lines on the top layer, and tests
 * rectangles for overlap using strict inequalities.
 */
#include "core/CollisionBox.h"

#include "core/LayerImage.h"
#include "core/Trunc.h"

PixelRect CollisionBox::PlacedAt(float x, float y, int dx, int dy) const {
  // Truncation comes after the offset is added, so x 10.9 with _x 0.5 gives 11, not 10 + 0.
  return {Trunc(x + _x) + dx, Trunc(y + _y) + dy, _w, _h};
}

int CollisionBox::Draw(float xoff, float yoff) const {
  const float left = static_cast<float>(Trunc(xoff + _x));
  const float top = static_cast<float>(Trunc(_y + yoff));
  const float right = left + static_cast<float>(_w);
  const float bottom = top + static_cast<float>(_h);
  QueueLayerLine(left, top, right, top, kLayerTop);
  QueueLayerLine(left, bottom, right, bottom, kLayerTop);
  QueueLayerLine(left, top, left, bottom, kLayerTop);
  QueueLayerLine(right, top, right, bottom, kLayerTop);
  return 0;
}

// Each early return finds the rectangles apart on one axis. Equality counts as apart, so a box at
// x 0 of width 8 and one at x 8 do not overlap.
int RectsOverlap(int x1, int y1, int w1, int h1, int x2, int y2, int w2, int h2) {
  if (y1 >= y2 + h2) return 0;
  if (y1 + h1 <= y2) return 0;
  if (x1 >= x2 + w2) return 0;
  if (x1 + w1 <= x2) return 0;
  return 1;
}
