// The hero's per-frame step, its state dispatch, standing and turning.
#include "objects/Brem.h"
#include "world/Map.h"

// Runs input, collisions, state, item use and animation in that order, stopping as soon as any
// step leaves the hero inactive.
int actBrem::Update() {
  if (_active == 0) return 0;
  GetInput();
  GetCollisions();
  if (_active == 0) return 0;  // a room scroll started
  GetState();
  if (_active == 0) return 0;
  UseItem();
  if (_active == 0) return 0;  // talking opened a dialog
  if (Animation* shown = ShownAnimation()) shown->Update();
  return 0;
}

int actBrem::GetCollisions() {
  if (CurrentRoom() == nullptr) return 0;
  ColCheckItems();
  ColCheckRoomBoundaries();
  ColCheckOverTile();
  return 0;
}

// Calls the current state's handler, which may set _state for the next frame.
int actBrem::GetState() {
  switch (_state) {
    case kHeroStand: return StateStand();
    case kHeroWalk: return StateWalk();
    case kHeroUseWeapon: return StateUseWeapon();
    case kHeroHoldUp: return StateGetItem();
    case kHeroPush: return StatePush();
    default: return 0;  // spin, fall and float only animate
  }
}

int actBrem::StateStand() {
  if (ValidateState() == 0) {
    PosToInt();
    return 0;
  }
  ContinueChargingItem();
  // The last held key wins: Up over Left over Right over Down.
  if (_downpressed >= 1) {
    ChangeDirection(kDown);
    _state = kHeroWalk;
  }
  if (_rightpressed >= 1) {
    ChangeDirection(kRight);
    _state = kHeroWalk;
  }
  if (_leftpressed >= 1) {
    ChangeDirection(kLeft);
    _state = kHeroWalk;
  }
  if (_uppressed >= 1) {
    ChangeDirection(kUp);
    _state = kHeroWalk;
  }
  return 0;
}

// Ignored while strafing or while a forced direction is set, which keeps the facing fixed.
int actBrem::ChangeDirection(int dir) {
  if (_strafe == 0 && _forceddir == 0) _dir = dir;
  return 0;
}

int actBrem::PosToInt() {
  _x = static_cast<float>(Trunc(_x));
  _y = static_cast<float>(Trunc(_y));
  return 0;
}

// Writes the state and the shown animation's frame, or 0 when no animation is shown.
int actBrem::RefFrame(int& state, int& frame) {
  state = _state;
  const Animation* shown = ShownAnimation();
  frame = shown != nullptr ? shown->_curframe : 0;
  return 0;
}

int actBrem::RefStatus() { return 0; }

// Any press count of 1 or more counts as held; other values, such as corner probe codes, read as
// not held.
bool actBrem::KeyHeld(int dir) const {
  switch (dir) {
    case kUp: return _uppressed >= 1;
    case kRight: return _rightpressed >= 1;
    case kDown: return _downpressed >= 1;
    case kLeft: return _leftpressed >= 1;
    default: return false;
  }
}

// Up lowers y, so y grows downward; values other than the four directions move nothing.
void actBrem::MoveAlong(int dir, float amount) {
  switch (dir) {
    case kUp: _y -= amount; break;
    case kRight: _x += amount; break;
    case kDown: _y += amount; break;
    case kLeft: _x -= amount; break;
    default: break;
  }
}
