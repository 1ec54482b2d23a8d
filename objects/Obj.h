// The base of every object that has a place on the screen: position, height
// above the ground, a flickering shadow, a remove flag and a collision box.
#pragma once

#include <memory>

#include "core/Animation.h"
#include "core/CollisionBox.h"
#include "core/Object.h"
#include "core/Trunc.h"
#include "platform/Image.h"

class Obj : public Object, public std::enable_shared_from_this<Obj> {
 public:
  Obj();

  // While in the air: toggles the shadow frame and queues it under the object.
  virtual int DrawShadow();
  virtual int Draw();
  // The room's draw of the object, shifted by the room's scroll offset.
  virtual int DrawOffset(float xoff, float yoff);
  virtual int Update();
  // A non-zero handle for this object, the same on every call; the object
  // stays alive while it has one.
  int ConvToPointer();

  AnimationPtr _surpriseanim;
  float _x = 0.0f;
  float _y = 0.0f;
  float _z = 0.0f;
  int _roomid = 0;
  platform::ImagePtr _shadow;
  int _shadowframe = 0;
  int _remove = 0;
  CollisionBox _boundary;

 protected:
  // The flickering shadow: while the object is in the air (_z above 0),
  // toggles _shadowframe and queues that frame of _shadow at (x, y).
  void QueueShadow(float x, float y, int layer);

 private:
  int handle_ = 0;
};

using ObjPtr = std::shared_ptr<Obj>;
