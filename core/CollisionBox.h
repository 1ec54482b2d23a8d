// Collision rectangles and the overlap test the game's collisions rest on.
#pragma once

#include "core/Color.h"
#include "core/Object.h"

// A rectangle in whole pixels of room coordinates.
struct PixelRect {
  int x;
  int y;
  int w;
  int h;
};

// A rectangle relative to its owner; the owner sets the four numbers.
class CollisionBox : public Object {
 public:
  // The box of an owner at (x, y), moved by (dx, dy): left
  // trunc(x + _x) + dx, top trunc(y + _y) + dy, the box's size. Every
  // collision and touch test places its boxes so.
  PixelRect PlacedAt(float x, float y, int dx = 0, int dy = 0) const;
  // Outlines the box as four lines on layer 2 in the current drawing colour:
  // top, bottom, left, right, with the corner at the truncated (xoff + _x, _y + yoff).
  int Draw(float xoff, float yoff) const;

  float _x = 0.0f;
  float _y = 0.0f;
  int _w = 0;
  int _h = 0;
  Color _color;  // not used by Draw
};

// 1 when the two rectangles share interior area, else 0; rectangles that
// only touch along an edge or at a corner do not overlap.
int RectsOverlap(int x1, int y1, int w1, int h1, int x2, int y2, int w2, int h2);

// RectsOverlap for two such rectangles.
inline int RectsOverlap(const PixelRect& a, const PixelRect& b) {
  return RectsOverlap(a.x, a.y, a.w, a.h, b.x, b.y, b.w, b.h);
}
