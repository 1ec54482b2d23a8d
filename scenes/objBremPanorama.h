// The tall picture of the hero, sliding down into view half a pixel per draw.
#pragma once

#include "objects/Obj.h"

class objBremPanorama : public Obj {
 public:
  int Draw() override;

  int _active = 0;
  float _yview = -80.0f;
};
