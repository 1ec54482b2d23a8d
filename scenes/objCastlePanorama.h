// The castle picture scrolling right with the small hero in front of it,
// whose leftward drift slows to a stop once the castle has arrived.
#pragma once

#include <memory>

#include "objects/Obj.h"
#include "scenes/objCastleBrem.h"

class objCastlePanorama : public Obj {
 public:
  objCastlePanorama();

  int Draw() override;

  int _active = 0;
  float _xview = -32.0f;
  std::shared_ptr<objCastleBrem> _castlebrem;
  float _bremxviewfactor = 0.025f;
};
