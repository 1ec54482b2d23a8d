/*
 * The pickup kinds differ only in their first sheet frame and the code that Collision returns; the
 * giant kinds also split their picture into two frames. The CreatePick functions build a kind at a
 * point and height through one template. RainPickup drops one of three kinds into the current room
 * at height 2.
 */
#include "objects/PickupKinds.h"

#include "core/LayerImage.h"
#include "core/Links.h"
#include "core/State.h"
#include "world/Map.h"
#include "world/Room.h"

namespace {

// The first frame of each kind on the pickup sheet; a giant kind shows that
// frame and the next.
enum PickupFrame : int {
  // These are sheet frames, not collection codes: the giant red Glimm uses frames 3 and 4 while
  // its code is 5, and the giant heart uses frames 5 and 6 with code 3.
  kHeartFrame = 0,
  kGreenGlimmFrame = 1,
  kRedGlimmFrame = 2,
  kGiantRedGlimmFrames = 3,
  kGiantHeartFrames = 5,
};

}  // namespace

int pickHeart::Initialize() {
  InitializeKind(kHeartFrame);
  return 0;
}
int pickHeart::Collision() { return CollectFromCurrentRoom(kPickupHeart); }

int pickGreenGlimm::Initialize() {
  InitializeKind(kGreenGlimmFrame);
  return 0;
}
int pickGreenGlimm::Collision() { return CollectFromCurrentRoom(kPickupGreenGlimm); }

int pickRedGlimm::Initialize() {
  InitializeKind(kRedGlimmFrame);
  return 0;
}
int pickRedGlimm::Collision() { return CollectFromCurrentRoom(kPickupRedGlimm); }

void GiantPickup::QueuePicture(float x, float y) {
  // For x = 100, frame _imageindex is drawn at 96 and the next frame at 104, both at the same y.
  QueueLayerImage(_sprite, x - 4.0f, y, _imageindex, kLayerObjects);
  QueueLayerImage(_sprite, x + 4.0f, y, _imageindex + 1, kLayerObjects);
}

int pickGiantRedGlimm::Initialize() {
  InitializeKind(kGiantRedGlimmFrames);
  return 0;
}
int pickGiantRedGlimm::Collision() { return CollectFromCurrentRoom(kPickupGiantRedGlimm); }

int pickGiantHeart::Initialize() {
  InitializeKind(kGiantHeartFrames);
  return 0;
}
int pickGiantHeart::Collision() { return CollectFromCurrentRoom(kPickupGiantHeart); }

namespace {

template <class Kind>
PickupPtr CreateAt(int x, int y, int z) {
  auto pickup = std::make_shared<Kind>();
  pickup->_x = static_cast<float>(x);
  pickup->_y = static_cast<float>(y);
  pickup->_z = static_cast<float>(z);
  // Position and height are set before Initialize, which sets the box and frame but leaves _z, so
  // the first flight starts from the given z.
  pickup->Initialize();
  return pickup;
}

}  // namespace

PickupPtr CreatePickHeart(int x, int y, int z) { return CreateAt<pickHeart>(x, y, z); }
PickupPtr CreatePickGreenGlimm(int x, int y, int z) { return CreateAt<pickGreenGlimm>(x, y, z); }
PickupPtr CreatePickRedGlimm(int x, int y, int z) { return CreateAt<pickRedGlimm>(x, y, z); }
PickupPtr CreatePickGiantRedGlimm(int x, int y, int z) {
  return CreateAt<pickGiantRedGlimm>(x, y, z);
}
PickupPtr CreatePickGiantHeart(int x, int y, int z) { return CreateAt<pickGiantHeart>(x, y, z); }

// --- called by the core (core/Links.h) ---

void RainPickup(int kind, int x, int y) {
  Room* room = CurrentRoom();
  // With no current room, no pickup is created.
  if (room == nullptr) return;
  PickupPtr pickup;
  switch (kind) {
    // From height 2, the first Update lowers the speed from 2 to 1.75 and raises z to 3.75. Any
    // kind not listed adds nothing.
    case kRainedGiantHeart: pickup = CreatePickGiantHeart(x, y, 2); break;
    case kRainedRedGlimm: pickup = CreatePickRedGlimm(x, y, 2); break;
    case kRainedGreenGlimm: pickup = CreatePickGreenGlimm(x, y, 2); break;
    default: return;
  }
  room->_objects->AddFirst(pickup);
}
