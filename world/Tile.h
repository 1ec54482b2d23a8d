// One 16 x 16 cell of a room: its tileset frame, position and collision code.
#pragma once

#include <memory>

#include "core/CollisionBox.h"
#include "core/Object.h"

class Tile : public Object {
 public:
  // Queues the tile's frame (the animated tiles 253 and 13 follow the tile
  // animation counter) on layer 0 at its position plus the offset.
  int Draw(float xoff, float yoff);
  // With the collision debug-draw switch on, outlines a tile of non-zero code.
  int DebugDraw();

  int _tileid = 0;
  int _imageindex = 0;
  float _x = 0.0f;
  float _y = 0.0f;
  int _col = 0;
  CollisionBox _colbox;
};

using TilePtr = std::shared_ptr<Tile>;

// The tileset frame a tile id shows for a tile animation counter value.
int TileFrame(int tileId, int imageIndex, float animationCounter);
