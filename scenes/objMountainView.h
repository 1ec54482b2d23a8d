// The night view of the mountains: sky, moon, clouds, the rider and the
// mountain backdrop, drawn directly, each layer moving at its own fraction
// of the vertical view position.
#pragma once

#include <memory>

#include "objects/Obj.h"
#include "scenes/objBremHorse.h"

class objMountainView : public Obj {
 public:
  objMountainView();

  int Draw() override;

  int _active = 0;
  float _yview = 0.0f;
  float _cloudx = 0.0f;
  int _drawcloud = 0;
  std::shared_ptr<objBremHorse> _bremhorse;
};
