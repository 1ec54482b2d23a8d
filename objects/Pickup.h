// The things lying in a room that the hero collects: each pops up from the
// height it was created at, falls back, bounces once and rests. The hero
// collects one whose box it overlaps at its own height; the pickup then
// takes itself out of the current room and hands back its collection code.
// The room scroll drops the pickups of the room it leaves.
#pragma once

#include <memory>

#include "core/CollisionBox.h"
#include "objects/Obj.h"
#include "platform/Image.h"

// Collection codes: what the hero gains from a pickup.
enum PickupCode : int {
  kPickupHeart = 0,
  kPickupGreenGlimm = 1,
  kPickupRedGlimm = 2,
  kPickupGiantHeart = 3,
  kPickupGiantRedGlimm = 5,
};

// Motion states of a pickup.
enum PickupMotion : int { kPickupFirstFlight = 0, kPickupBounce = 1, kPickupResting = 2 };

class Pickup : public Obj {
 public:
  Pickup();

  int Draw() override;
  int DrawOffset(float xoff, float yoff) override;
  // One step of the drop-in motion.
  int Update() override;
  virtual int Initialize();
  // Sets the remove flag (only a state's object list acts on it).
  int Remove();
  // Takes the pickup out of the current room's objects and returns its
  // collection code; the plain pickup removes nothing and returns 0.
  virtual int Collision();

  int _initialized = 0;
  // The pickup's own box, relative to (_x, _y). It hides the Obj box, which
  // stays empty and only places the shadow.
  CollisionBox _boundary;
  platform::ImagePtr _sprite;
  int _imageindex = 0;
  float _zgravity = 0.25f;
  float _zspeed = 2.0f;
  int _state = kPickupFirstFlight;

 protected:
  // The kinds' set-up: the box (0, 4, 8, 8), the first frame, initialized.
  void InitializeKind(int firstFrame);
  // Removes this pickup from the current room's objects, then returns `code`.
  int CollectFromCurrentRoom(int code);
  // Queues the pickup's picture at (x, y) on layer 1: one frame here, two
  // halves for the giant kinds.
  virtual void QueuePicture(float x, float y);
};

using PickupPtr = std::shared_ptr<Pickup>;
