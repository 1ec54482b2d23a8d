// The view onto the current room: a position (which nothing moves from
// (0, 0)), the playfield size, the y of the status bar, a view box clamped
// into the room and a 32 x 32 middle box.
#pragma once

#include "core/CollisionBox.h"
#include "core/Object.h"

class Camera : public Object {
 public:
  // Sets both boxes from the position and size; marks the camera initialized.
  int Initialize();
  // Places the boxes, sets the drawing origin to the position and clamps
  // the view box into the current room (not in dungeon or scene rooms).
  int Update();
  int CheckBoundaries();
  // Moves both boxes to (x, y); the middle box 64 right and 48 down of it.
  int SetBoundary(float x, float y);

  int _initialized = 0;
  float _x = 0.0f;
  float _y = 0.0f;
  float _w = 160.0f;
  float _h = 128.0f;
  int _hudy = 0;
  CollisionBox _boundary;
  CollisionBox _midbound;
};
