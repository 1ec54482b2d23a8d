// The base of the things lying in a room that the hero collects. The room
// scroll drops the pickups of the room it leaves.
#pragma once

#include <memory>

#include "objects/Obj.h"

class Pickup : public Obj {};

using PickupPtr = std::shared_ptr<Pickup>;
