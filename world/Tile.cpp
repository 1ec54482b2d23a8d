/*
 * Picks and queues a tile's frame, then may outline its collision box. TileFrame adds the
 * truncated animation counter (0 to 3) to a base frame for tiles 253 and 13; a counter of 2.7
 * gives water frame 222.
 */
#include "world/Tile.h"

#include "core/Globals.h"
#include "core/LayerImage.h"
#include "core/Trunc.h"
#include "platform/Graphics.h"
#include "world/WorldValues.h"

int TileFrame(int tileId, int imageIndex, float animationCounter) {
  const int step = Trunc(animationCounter);
  if (tileId == 253) return 220 + step;  // water, frames 220 to 223
  if (tileId == 13) return 236 + step;   // deep water, frames 236 to 239
  return imageIndex;
}

int Tile::Draw(float xoff, float yoff) {
  const int frame = TileFrame(_tileid, _imageindex, gTileAnimCounter);
  // Position plus room offset is truncated to whole pixels.
  QueueLayerImage(gCurrentTileset, static_cast<float>(Trunc(_x + xoff)),
                  static_cast<float>(Trunc(_y + yoff)), frame, kLayerTiles);
  DebugDraw();
  return 0;
}

int Tile::DebugDraw() {
  if (gCollisionDebugDraw == 0 || _col == 0) return 0;
  switch (_col) {
    case 1: platform::SetColor(0, 0, 0); break;
    case 2: platform::SetColor(0, 128, 0); break;
    case 3: platform::SetColor(128, 128, 128); break;
    case 4: platform::SetColor(240, 16, 16); break;
    default: break;
  }
  // The outline uses the tile's own position without the room offset.
  _colbox.Draw(_x, _y);
  // Colour goes back to white so later draws are not tinted; codes above 4 keep whatever colour
  // was set.
  platform::SetColor(255, 255, 255);
  return 0;
}
