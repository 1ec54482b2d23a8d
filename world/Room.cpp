/*
 * Builds a room and runs its frame. AddTiles fills the tile list and Initialize sets the boundary
 * from the dungeon flag. Draw queues the tiles, updates and queues the objects, then takes one
 * map-warp step and one room-scroll step, in that order.
 */
#include "world/Room.h"

#include "core/Trunc.h"
#include "objects/Obj.h"
#include "world/MapWarp.h"
#include "world/RoomFiles.h"
#include "world/WorldValues.h"

Room::Room() : _tiles(std::make_shared<ObjectList>()), _objects(std::make_shared<ObjectList>()) {}

int Room::AddTiles(int tileid, int x, int y, int col) {
  if (tileid > kLastTileId) return 0;
  auto tile = std::make_shared<Tile>();
  tile->_tileid = tileid;
  tile->_imageindex = tileid;
  tile->_x = static_cast<float>(x);
  tile->_y = static_cast<float>(y);
  tile->_col = col;
  tile->_colbox._x = 0.0f;
  tile->_colbox._y = 0.0f;
  tile->_colbox._w = 15;
  tile->_colbox._h = 15;
  _tiles->AddLast(tile);
  return 0;
}

int Room::Initialize() {
  _boundary._x = 0.0f;
  _boundary._y = 0.0f;
  if (_isdungeon != 0) {
    _boundary._w = 240;
    _boundary._h = 176;
  } else {
    _boundary._w = 160;
    _boundary._h = 128;
  }
  _initialized = 1;
  return 0;
}

// The counter rises by gTileAnimStep each call and wraps to 0 on reaching 4; at step 0.05 that is
// about 80 calls per cycle, 20 per animated frame.
void AdvanceTileAnimation() {
  // A counter already at 4 or more resets without advancing this call.
  if (Trunc(gTileAnimCounter) > 3) {
    gTileAnimCounter = 0.0f;
    return;
  }
  gTileAnimCounter += gTileAnimStep;
  if (Trunc(gTileAnimCounter) == 4) gTileAnimCounter = 0.0f;
}

int Room::Draw() {
  _tiles->ForEach<Tile>([this](const std::shared_ptr<Tile>& tile) {
    tile->Draw(_xoffset, _yoffset);
  });
  if (gScrollFlag == 0) AdvanceTileAnimation();
  _objects->ForEach<Obj>([this](const std::shared_ptr<Obj>& object) {
    if (gScrollFlag == 0) object->Update();
    object->DrawOffset(_xoffset, _yoffset);
  });
  UpdateMapWarp();
  Transition();
  return 0;
}
