/*
 * Keeps the view box and middle box in step with the camera position, points the drawing origin at
 * it, and clamps the view box into the current room's boundary for rooms that are neither dungeon
 * nor scene. Update initializes lazily on its first call.
 */
#include "world/Camera.h"

#include "core/Globals.h"
#include "core/Links.h"
#include "platform/Graphics.h"
#include "world/Map.h"
#include "world/WorldValues.h"

int Camera::Initialize() {
  _boundary._x = _x;
  _boundary._y = _y;
  _boundary._w = static_cast<int>(_w);
  _boundary._h = static_cast<int>(_h);
  // With the default 160 x 128 view, the offsets (64, 48) centre the 32 x 32 box: (160 - 32) / 2 =
  // 64 and (128 - 32) / 2 = 48.
  _midbound._x = _x + 64.0f;
  _midbound._y = _y + 48.0f;
  _midbound._w = 32;
  _midbound._h = 32;
  _initialized = 1;
  return 0;
}

int Camera::Update() {
  if (_initialized == 0) Initialize();
  // The view box is reset to the position before each clamp, so clamping never builds up from pass
  // to pass.
  SetBoundary(_x, _y);
  platform::SetOrigin(_x, _y);
  const Room* room = CurrentRoom();
  if (room != nullptr && room->_isdungeon == 0 && room->_isscene == 0) CheckBoundaries();
  return 0;
}

int Camera::SetBoundary(float x, float y) {
  _boundary._x = x;
  _boundary._y = y;
  _midbound._x = x + 64.0f;
  _midbound._y = y + 48.0f;
  return 0;
}

int Camera::CheckBoundaries() {
  const Room* room = CurrentRoom();
  if (room == nullptr) return 0;
  const CollisionBox& r = room->_boundary;
  CollisionBox& v = _boundary;
  const float rw = static_cast<float>(r._w);
  const float rh = static_cast<float>(r._h);
  const float vw = static_cast<float>(v._w);
  const float vh = static_cast<float>(v._h);
  // The right and bottom tests come after the left and top ones, so in a room smaller than the
  // view they win. Room x 0 w 320 with view x 300 w 160: 460 >= 320, so x becomes 160.
  if (v._x <= r._x) v._x = r._x;
  if (v._x + vw >= r._x + rw) v._x = r._x + rw - vw;
  if (v._y <= r._y) v._y = r._y;
  if (v._y + vh >= r._y + rh) v._y = r._y + rh - vh;
  return 0;
}

// --- called by the core (core/Links.h) ---

void CreateCamera() { gCamera = std::make_shared<Camera>(); }

void UpdateCamera() {
  // CreateCamera must have run first; gCamera is used without a check.
  gCamera->Update();
}

void DrawCameraBoundary() {
  gCamera->_boundary.Draw(gCamera->_x, gCamera->_y);
}
