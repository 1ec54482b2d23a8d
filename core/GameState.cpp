/*
 * Runs the in-game state's pass and forwards the hero changes of State's interface to the hero
 * status made at construction.
 */
#include "core/GameState.h"

#include "core/Globals.h"
#include "core/ImageManager.h"
#include "core/Links.h"

GameState::GameState() : _herostatus(CreateHeroStatus()) {}

GameState::~GameState() = default;

int GameState::Update() {
  // With updates off nothing moves, not even the status bar or the scene.
  if (_canupdate == 0) return 0;
  UpdateHeroStatus(*_herostatus);
  // Held for the call: a scene may replace the state's scene while it runs.
  if (const auto event = _event) UpdateEvent(*event);
  UpdateFrames();
  UpdateActors();
  UpdateMisc();
  UpdateDialog();
  return 0;
}

int GameState::Draw() {
  if (_candraw == 0) return 0;
  DrawObjs(*_objects);
  DrawHeroStatus(*_herostatus);
  DrawCurrentRoom();
  // While a warp runs, the capture step comes after the room is drawn and before the layers are
  // replayed and emptied.
  if (gWarpFlag == 1) CaptureStep(true);
  gImageManager->DrawLayerImages(1);
  return 0;
}

int GameState::CastStatusToHero() {
  // The status's item slots 0 and 1 become the hero's A and B slots.
  SetHeroSlots(*_objects, StatusInventory(*_herostatus, 0), StatusInventory(*_herostatus, 1));
  return 0;
}

int GameState::AddHeroHearts() {
  AddStatusHearts(*_herostatus, 1.0f);
  return 0;
}

int GameState::AddHeroGlimms(int amount) {
  AddStatusGlimms(*_herostatus, amount);
  return 0;
}

int GameState::AddHeroMaxHeart() {
  AddStatusMaxHeart(*_herostatus);
  return 0;
}

int GameState::ShiftMap(int direction) {
  (void)direction;
  return 0;
}
