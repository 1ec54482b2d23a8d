// A fader that drives the frame loop's full-window fade amount instead of
// queuing a cover of its own; it also sets the clear colour to a light grey.
#pragma once

#include "scenes/objFader.h"

class objFader2 : public objFader {
 public:
  int Draw() override;
};
