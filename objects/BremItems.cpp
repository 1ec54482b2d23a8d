// The hero's buttons and the things it picks up: the talk probe, item use
// and its restart, the use-weapon state, pickup collection and holding a
// giant heart up.
#include <memory>
#include <string>

#include "core/Globals.h"
#include "core/ResourceManager.h"
#include "core/State.h"
#include "objects/Brem.h"
#include "objects/Item.h"
#include "objects/PickupKinds.h"
#include "platform/DebugLog.h"
#include "world/Map.h"
#include "world/Room.h"
#include "world/WorldValues.h"

namespace {

constexpr int kHoldUpFrames = 120;

// Starts the item of `slot` again from the beginning (a press during a use).
void RestartUse(actBrem& hero, int slot, bool fromB) {
  const ItemPtr item = ItemOfId(slot);
  if (!item) return;  // an id without an item object acts like no press
  hero._iteminuse->Reset();
  // The last held direction key wins, whatever locks the facing.
  if (hero._uppressed >= 1) hero._dir = kUp;
  if (hero._downpressed >= 1) hero._dir = kDown;
  if (hero._leftpressed >= 1) hero._dir = kLeft;
  if (hero._rightpressed >= 1) hero._dir = kRight;
  hero._state = kHeroStand;
  hero.ValidateState();  // so that the state entered next starts afresh
  hero._state = item->Use();
  hero._iteminuse = item;
  if (fromB) item->_slot = hero._Bbuttonslot;
  item->_x = static_cast<float>(Trunc(hero._x));
  item->_y = static_cast<float>(Trunc(hero._y));
}

// Takes the item of a non-empty slot into use at the hero's whole-pixel place.
void StartUse(actBrem& hero, int slot) {
  const ItemPtr item = ItemOfId(slot);
  if (!item) return;
  hero._iteminuse = item;
  item->_slot = slot;
  if (item->_returnstate != 0) hero._state = item->Use();
  item->_x = static_cast<float>(Trunc(hero._x));
  item->_y = static_cast<float>(Trunc(hero._y));
}

// Back to standing, the item reset and let go.
void EndUse(actBrem& hero) {
  hero._state = kHeroStand;
  hero._iteminuse->Reset();
  hero._iteminuse.reset();
}

// The hero's gain from a collected pickup's code, through the current state.
void Collect(actBrem& hero, int code) {
  State* state = gCurrentState.get();
  if (state == nullptr) return;
  switch (code) {
    case kPickupHeart: state->AddHeroHearts(); break;
    case kPickupGreenGlimm: state->AddHeroGlimms(1); break;
    case kPickupRedGlimm: state->AddHeroGlimms(5); break;
    case kPickupGiantRedGlimm: state->AddHeroGlimms(100); break;
    case kPickupGiantHeart:
      hero._objoverhead = CreatePickGiantHeart(Trunc(hero._x + 4.0f), Trunc(hero._y - 14.0f), 0);
      hero._state = kHeroHoldUp;
      state->AddHeroMaxHeart();
      break;
    default: break;
  }
}

}  // namespace

int actBrem::ColCheckNPC(int code, int d) {
  if (CurrentRoom() == nullptr) return 0;
  int dx = 0;
  int dy = 0;
  if (!ProbeOffsetOf(code, d, dx, dy)) return 0;
  return GetNPCDialog(dx, dy);
}

int actBrem::UseItem() {
  if (_canuseitems == 0 || gItemLock == 1) return 0;
  if (_state != kHeroStand && _state != kHeroWalk && _state != kHeroUseWeapon &&
      _state != kHeroPush) {
    if (_bpressed >= 1 || _apressed >= 1) {
      platform::DebugLog("Cannot use items while in state # " + std::to_string(_state));
    }
    return 0;
  }
  const bool pressA = _apressed == 1 && _bpressed == 0;
  const bool pressB = _bpressed == 1 && _apressed == 0;
  // A press during a use starts it again from the beginning.
  if (_iteminuse && pressA) RestartUse(*this, _Abuttonslot, false);
  if (_iteminuse && pressB) RestartUse(*this, _Bbuttonslot, true);
  if (pressA) {
    // Only A talks: a character 9 pixels ahead is spoken to instead.
    if (ColCheckNPC(_dir, 8) == 1) return 0;
    if (_Abuttonslot != 0) StartUse(*this, _Abuttonslot);
    return 0;
  }
  if (pressB) {
    if (_Bbuttonslot != 0) {
      StartUse(*this, _Bbuttonslot);
    } else {
      platform::DebugLog("B slot is empty.");
    }
  }
  return 0;
}

int actBrem::StateUseWeapon() {
  Animation* swing = AnimationAt(kHeroUseWeapon + _dir);
  const int first = ValidateState();
  const int f = swing != nullptr ? swing->_curframe : 0;
  if (first == 0) {
    if (_iteminuse) _iteminuse->UpdateUse(_dir, f);
    return 0;
  }
  if (!_iteminuse) return 0;
  if (_iteminuse->_enduse == 1 || swing == nullptr) {
    // The item asks to end its use: stand again and let go of it.
    EndUse(*this);
    return 0;
  }
  _forceddir = 1;
  _iteminuse->UpdateUse(_dir, f);
  if (f == swing->_frames) {
    if (_apressed > 1 || _bpressed > 1) platform::DebugLog("Sorry, no charging yet.");
    EndUse(*this);
  }
  return 0;
}

int actBrem::StateGetItem() {
  if (ValidateState() == 1 && _stateframes >= kHoldUpFrames) {
    _state = kHeroStand;
    _objoverhead.reset();
  }
  return 0;
}

int actBrem::ColCheckItems() {
  const RoomPtr room = CurrentRoomPtr();
  if (!room) return 0;
  const PixelRect hero = PlacedBox();
  room->_objects->ForEach<Pickup>([&](const PickupPtr& pickup) {
    if (pickup->_z != _z) return;
    // The pickup's own box.
    if (RectsOverlap(hero, pickup->_boundary.PlacedAt(pickup->_x, pickup->_y)) == 0) return;
    Collect(*this, pickup->Collision());
  });
  return 0;
}

int actBrem::DrawStatus() {
  if (_objoverhead) _objoverhead->Draw();
  return 0;
}

void actBrem::ContinueChargingItem() {
  if (_iteminuse && _iteminuse->_ischarging == 1) _iteminuse->UpdateUse(_dir, 0);
}
