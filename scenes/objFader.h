// A full-screen cover whose opacity moves by a step on every draw; queued
// on layer 2 in the drawing colour in force, blended by its alpha.
#pragma once

#include "objects/Obj.h"

class objFader : public Obj {
 public:
  int Draw() override;

  float _alpha = 1.0f;      // not limited here: the drawing state clamps it
  float _alphastep = 0.0f;  // added to _alpha on every draw
};
