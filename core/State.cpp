/*
 * The base State's frame work. GameLoop runs Update then Draw while _active. Update advances the
 * frame counter, the object list and the camera when _canupdate, and Draw outlines the camera view
 * and replays the queued layer images when _candraw. The game parts are reached only through
 * core/Links.h, and several hooks here do nothing and return 0. MakeStateCurrent installs a state,
 * and CaptureStep splits the layers into two screen grabs.
 */
#include "core/State.h"

#include <initializer_list>

#include "core/DisplaySetup.h"
#include "core/Globals.h"
#include "core/ImageManager.h"
#include "core/LayerImage.h"
#include "core/Links.h"
#include "platform/Graphics.h"
#include "platform/Random.h"

State::State()
    : _objects(std::make_shared<ObjectList>()), _prevobjects(std::make_shared<ObjectList>()) {}

State::~State() = default;

int State::Initialize() { return 0; }

int State::UpdateFrames() {
  ++_framescount;
  return 0;
}

int State::UpdateActors() {
  UpdateObjs(*_objects);
  return 0;
}

int State::UpdateDialog() {
  UpdateDialogBox();
  return 0;
}

int State::UpdateMisc() {
  UpdateCamera();
  return 0;
}

int State::GameLoop() {
  if (_active != 0) {
    // Update runs first, so each drawn frame shows the state after this pass's changes.
    Update();
    Draw();
  }
  return 0;
}

int State::Update() {
  if (_canupdate != 0) {
    UpdateFrames();
    UpdateActors();
    UpdateMisc();
  }
  return 0;
}

int State::Draw() {
  if (_candraw != 0) {
    DrawCameraBoundary();
    gImageManager->DrawLayerImages(1);
  }
  return 0;
}

int State::DrawObjects() {
  gImageManager->DrawLayer(kLayerObjects, 1);
  return 0;
}

int State::EmptyObjects() {
  // Both references end up on one empty list.
  _prevobjects = _objects;
  _objects->Clear();
  return 0;
}

int State::EmptyPickups() {
  RemovePickups(*_objects);
  return 0;
}

int State::RestoreObjects() {
  std::swap(_objects, _prevobjects);
  return 0;
}

int State::CastStatusToHero() { return 0; }
int State::AddHeroHearts() { return 0; }
int State::AddHeroGlimms(int amount) {
  (void)amount;
  return 0;
}
int State::AddHeroMaxHeart() { return 0; }

int State::RainGlimms() {
  for (const RainedPickup kind : {kRainedGiantHeart, kRainedRedGlimm, kRainedGreenGlimm}) {
    // Each of the three pickups lands at its own random point, with x from Rnd(0, 160) and y from
    // Rnd(0, 128), truncated to int.
    const int y = static_cast<int>(platform::Rnd(0.0, 128.0));
    const int x = static_cast<int>(platform::Rnd(0.0, 160.0));
    RainPickup(kind, x, y);
  }
  return 0;
}

int State::ShiftMap(int direction) {
  (void)direction;
  return 0;
}

void MakeStateCurrent(StatePtr state, StateEntry entry) {
  gCurrentState = state;
  // The flags are independent. With initialized, Initialize runs after the state is already
  // current, and already in gStates when appended. It then sets _active and _candraw whatever
  // Initialize did to them.
  if (entry.active) state->_active = 1;
  if (entry.appended) gStates->AddLast(state);
  if (entry.initialized) {
    state->Initialize();
    state->_active = 1;
    state->_candraw = 1;
  }
}

void State::CaptureStep(bool restoreClearColor) {
  // Draws the tiles alone and grabs them into gCaptures[0]. It then clears to kMaskColor and draws
  // the object and top layers, so gCaptures[1] holds only those layers over the mask colour.
  gImageManager->DrawLayer(kLayerTiles, 0);
  platform::GrabPixelsInto(platform::ReusePixelBuffer(gCaptures[0], kScreenWidth, kScreenHeight), 0, 0);
  platform::SetClearColor(kMaskColor.r, kMaskColor.g, kMaskColor.b);
  platform::Cls();
  gImageManager->DrawLayer(kLayerObjects, 0);
  gImageManager->DrawLayer(kLayerTop, 0);
  platform::GrabPixelsInto(platform::ReusePixelBuffer(gCaptures[1], kScreenWidth, kScreenHeight), 0, 0);
  // Without restoreClearColor, the next Cls and any later clears keep the mask colour.
  if (restoreClearColor) ApplyClearColor();
  platform::Cls();
}
