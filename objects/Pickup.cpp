#include "objects/Pickup.h"

#include "core/Globals.h"
#include "core/LayerImage.h"
#include "core/Links.h"
#include "core/ResourceManager.h"
#include "world/Map.h"
#include "world/Room.h"

Pickup::Pickup() {
  _sprite = SpriteSheet(kSprPickups);
}

int Pickup::Draw() {
  DrawShadow();
  QueuePicture(_x, _y - _z);
  return 0;
}

int Pickup::DrawOffset(float xoff, float yoff) {
  // The shadow stays at the pickup's own place, without the room offset.
  DrawShadow();
  QueuePicture(_x + xoff, _y + yoff - _z);
  return 0;
}

void Pickup::QueuePicture(float x, float y) {
  QueueLayerImage(_sprite, x, y, _imageindex, kLayerObjects);
}

int Pickup::Update() {
  // The speed is reduced before it is applied; a landing turns the first
  // flight into the bounce and the bounce into rest.
  switch (_state) {
    case kPickupFirstFlight:
      if (_z <= 0.0f) {
        _z = 1.0f;
        _zspeed = 1.0f;
        _state = kPickupBounce;
        return 0;
      }
      break;
    case kPickupBounce:
      if (_z <= 0.0f) {
        _z = 0.0f;
        _state = kPickupResting;
        return 0;
      }
      break;
    default:
      return 0;
  }
  _zspeed -= _zgravity;
  _z += _zspeed;
  return 0;
}

int Pickup::Initialize() { return 0; }

int Pickup::Remove() {
  _remove = 1;
  return 0;
}

int Pickup::Collision() { return kPickupHeart; }

void Pickup::InitializeKind(int firstFrame) {
  _boundary = CollisionBox{};
  _boundary._x = 0.0f;
  _boundary._y = 4.0f;
  _boundary._w = 8;
  _boundary._h = 8;
  _imageindex = firstFrame;
  _initialized = 1;
}

int Pickup::CollectFromCurrentRoom(int code) {
  if (Room* room = CurrentRoom()) room->_objects->Remove(this);
  return code;
}

// --- called by the core (core/Links.h) ---

void RemovePickups(ObjectList& objects) {
  for (const auto& pickup : objects.All<Pickup>()) objects.Remove(pickup);
}
