// The hero Brem: reads the six game buttons, walks, pushes and slides past
// corners, collides with the room's tiles and characters, leaves the room at
// its edges, talks and uses the items of its two button slots.
#pragma once

#include <memory>
#include <vector>

#include "objects/Actor.h"
#include "objects/HeroState.h"

class Item;
class Pickup;

constexpr int kHeroAnimationCount = 50;

class actBrem : public Actor {
 public:
  actBrem();
  ~actBrem() override;

  int Update() override;
  int DrawStatus() override;
  // Name, sheet 0, the 50-entry animation table, the 9 x 7 box, active.
  int Initialize() override;

  // The collision sub-step: pickups, room edges and the ground, when a room is loaded.
  int GetCollisions();
  // Runs the handler of the current state.
  int GetState();
  int RefFrame(int& state, int& frame);
  int RefStatus();
  // Truncates the position to whole pixels.
  int PosToInt();
  int UseItem();
  int ColCheckItems();
  // Starts a room scroll when the hero's box is in an edge strip with the key toward it held.
  int ColCheckRoomBoundaries();
  // The talk probe: makes the first character overlapping the hero's box
  // moved by probe `code` (0 to 11) at distance d talk; 1 when one did.
  int ColCheckNPC(int code, int d);
  // The code found by probe `code` (0 to 11) at distance d, ignoring grass and code 14.
  int ColCheckTiles(int code, int d);
  // The ground under the hero: grass brings the overlay and the slow-down, code 0 removes them.
  int ColCheckOverTile();
  int StateStand();
  // Sets the facing unless it is locked (_strafe or _forceddir).
  int ChangeDirection(int dir);
  int StatePush();
  int StateWalk();
  // Slides the hero past the corner of an obstacle: 1 when it slid.
  int CornerCut(float s);
  // Moves the hero sideways for a held perpendicular key: -0.25 when one is held.
  float StrafeDir();
  int StateGetItem();
  int StateUseWeapon();

  float _movespeed = 1.0f;
  float _modspeed = 0.0f;
  int _Abuttonslot = 0;
  int _Bbuttonslot = 0;
  std::shared_ptr<Pickup> _objoverhead;
  std::shared_ptr<Item> _iteminuse;
  int _strafe = 0;
  int _canuseitems = 1;
  int _forceddir = 0;

 private:
  // Whether the direction key of `dir` is held (its counter is 1 or more).
  bool KeyHeld(int dir) const;
  // Moves the position by `amount` along `dir`.
  void MoveAlong(int dir, float amount);
  // An item in use that is charging goes on with its use.
  void ContinueChargingItem();
  // How far a sideways or corner slide moves the hero: _movespeed less a
  // quarter of it, plus _modspeed (0.75, or 0.5 in grass).
  float SlideAmount() const;
  // The probe distance of a slide: trunc(_movespeed - _movespeed / 4), so
  // the probe looks 1 pixel aside at the normal speed.
  int SlideProbeDistance() const;
};

using BremPtr = std::shared_ptr<actBrem>;

// A new hero at (64, 64) standing, facing down, initialized.
BremPtr CreateHeroAtStart();
// A new hero at the Actor defaults, initialized.
BremPtr CreateHero();
int HeroNoOp();

// Every hero of the current state's object list, in list order (none
// without a current state).
std::vector<BremPtr> CurrentHeroes();

// Switches the hero's key reader on or off; while it is off the held-frame
// counters keep their values.
void SetHeroKeys(actBrem& hero, bool on);
// A frozen hero is neither updated nor reads keys (_active and its key
// reader's _active 0); a released one does both (1).
void SetHeroFrozen(actBrem& hero, bool frozen);
// SetHeroFrozen for every hero of the current state.
void FreezeHeroes();
void ReleaseHeroes();

// Sets up a hero that a scene or the file select shows apart from play:
// Initialize (which also makes it active), then `state` at (x, y), with its
// key reader on or off.
void PoseHero(actBrem& hero, int state, float x, float y, bool readsKeys);

// The offset (dx, dy) of probe `code` at distance d; false for a code
// outside 0 to 11.
bool ProbeOffsetOf(int code, int d, int& dx, int& dy);

// True for the codes that block the hero's step and slides (1, 3, 4, 17, 256).
bool IsBlockingCode(int code);
