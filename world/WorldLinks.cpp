// The world's side of the calls the core makes (core/Links.h).
#include "core/Globals.h"
#include "core/Links.h"
#include "world/Camera.h"
#include "world/Map.h"

void CreateCamera() { gCamera = std::make_shared<Camera>(); }

void CreateMap() { gCurrentMap = std::make_shared<Map>(); }

// The start map is number 2, and a map is made first if none exists.
void InitializeStartMap() {
  if (!gCurrentMap) CreateMap();
  gCurrentMap->_mapid = 2;
  gCurrentMap->Initialize();
}

void LoadStartRoom(int room) {
  if (gCurrentMap) gCurrentMap->LoadRoom(room);
}

void UpdateCamera() {
  if (gCamera) gCamera->Update();
}

void DrawCameraBoundary() {
  if (gCamera) gCamera->_boundary.Draw(gCamera->_x, gCamera->_y);
}

// Only the current room draws, and its draw also steps the warp and scroll; nothing happens
// without a room.
void DrawCurrentRoom() {
  if (RoomPtr room = CurrentRoomPtr()) room->Draw();
}
