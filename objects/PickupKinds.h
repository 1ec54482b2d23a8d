// The five kinds of pickup: a heart, the green, red and giant red Glimms
// (worth 1, 5 and 100) and the giant heart (a heart container). The giant
// ones draw a 16-pixel picture of two frames centred on their 8-pixel box.
#pragma once

#include <memory>

#include "objects/Pickup.h"

class pickHeart : public Pickup {
 public:
  int Initialize() override;
  int Collision() override;
};

class pickGreenGlimm : public Pickup {
 public:
  int Initialize() override;
  int Collision() override;
};

class pickRedGlimm : public Pickup {
 public:
  int Initialize() override;
  int Collision() override;
};

// A giant kind: frame _imageindex from 4 pixels left of _x, the next frame
// from 4 pixels right of it.
class GiantPickup : public Pickup {
 protected:
  void QueuePicture(float x, float y) override;
};

class pickGiantRedGlimm : public GiantPickup {
 public:
  int Initialize() override;
  int Collision() override;
};

class pickGiantHeart : public GiantPickup {
 public:
  int Initialize() override;
  int Collision() override;
};

// Each creates its kind at (x, y) with height z, initialized and at rest in
// no list.
PickupPtr CreatePickHeart(int x, int y, int z);
PickupPtr CreatePickGreenGlimm(int x, int y, int z);
PickupPtr CreatePickRedGlimm(int x, int y, int z);
PickupPtr CreatePickGiantRedGlimm(int x, int y, int z);
PickupPtr CreatePickGiantHeart(int x, int y, int z);
