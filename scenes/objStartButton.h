// The start prompt of the title: shown for its first 39 draws, then hidden
// and shown by turns for 40 draws each, queued on layer 2.
#pragma once

#include "objects/Obj.h"
#include "platform/Image.h"

class objStartButton : public Obj {
 public:
  objStartButton();

  int Draw() override;
  // Places the prompt at (36, 116) and lets it be drawn.
  int Initialize();

  platform::ImagePtr _sprite;
  int _frames = 0;       // draws counted toward the next toggle
  int _frame = 0;        // 0 shown, 1 hidden
  int _initialized = 0;  // drawn only while 1
};
