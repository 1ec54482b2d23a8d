#include "world/MapWarp.h"

#include <string>

#include "core/Globals.h"
#include "core/ResourceManager.h"
#include "effects/EffectsValues.h"
#include "effects/SinScreen.h"
#include "objects/Actor.h"
#include "platform/DebugLog.h"
#include "platform/MathDeg.h"
#include "world/Map.h"
#include "world/RoomFiles.h"
#include "world/WorldValues.h"

namespace {

constexpr float kWarpLength = 164.0f;  // distortion frames of each half
constexpr float kFadeStep = 0.075f;

enum WarpState { kStart = 0, kLeaving = 1, kArriving = 2, kFinish = 3, kSwap = 4 };

bool AtDestination() {
  return gTargetRoom == gCurrentRoom && gTargetMap == gCurrentMap->_mapid;
}

// True on every fourth frame from `from` on.
bool FadeFrame(const SinScreen& sin, float from) {
  return sin.time >= from && platform::Remainder(sin.time, 4.0) == 0.0;
}

// A half of the warp has run its course once the distortion's time counter
// reaches its maximum. With the effects switch off the frame loop never runs
// the distortion, so its time stands still: the warp then goes straight on.
// (Past the maximum counts too, so that a counter moved beyond it cannot
// hold the actors frozen for good.)
bool HalfDone(const SinScreen& sin) { return gEffects != 1 || sin.time >= sin.maximumtime; }

void Refuse(SinScreen& sin) {
  sin.active = 0;
  gWarpRequest = 0;
}

void Start(SinScreen& sin) {
  DeactivateActors();
  sin.Reset();
  sin.active = 1;
  sin.InitializePhaseOut();
  sin.fadeout = 1;
  sin.maximumtime = kWarpLength;
  gWarpState = kLeaving;
}

void Leave(SinScreen& sin) {
  if (FadeFrame(sin, 100.0f)) gFade += kFadeStep;
  if (!HalfDone(sin)) return;
  sin.InitializePhaseIn();
  sin.maximumtime = kWarpLength;
  gWarpState = kSwap;
}

void Swap(SinScreen& sin) {
  gWarpState = kArriving;
  if (AtDestination()) return;
  sin.initialized = 0;
  sin.InitializePhaseIn();
  auto map = std::make_shared<Map>();
  map->_mapid = gTargetMap;
  gCurrentMap = map;
  gCurrentRoom = gTargetRoom;
  map->Initialize();
  gCurrentTileset = gResources->_tiles[2];
  map->LoadRoom(gCurrentRoom);
  gFade = 1.0f;
}

void Arrive(SinScreen& sin) {
  if (FadeFrame(sin, 25.0f)) gFade -= kFadeStep;
  if (HalfDone(sin)) gWarpState = kFinish;
}

void Finish(SinScreen& sin) {
  ActivateActors();
  gFade = 0.0f;
  sin.active = 0;
  gWarpRequest = 0;
  gWarpState = kStart;
}

}  // namespace

int UpdateMapWarp() {
  if (gWarpRequest != 1) return 0;
  SinScreen& sin = *gSinScreen;
  switch (gWarpState) {
    case kStart:
      if (AtDestination()) {
        Refuse(sin);
      } else if (!IsRoomNumber(gTargetRoom)) {
        // A room off the grid would never be drawn, and without its draw
        // the warp could not go on: the actors would stay frozen.
        platform::DebugLog("Map warp ignored: no room " + std::to_string(gTargetRoom) +
                           " on the map.");
        Refuse(sin);
      } else {
        Start(sin);
      }
      break;
    case kLeaving:
      Leave(sin);
      break;
    case kSwap:
      Swap(sin);
      break;
    case kArriving:
      Arrive(sin);
      break;
    default:
      Finish(sin);
      break;
  }
  return 0;
}
