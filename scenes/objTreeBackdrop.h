// The title's tall tree picture sliding down into place, with a faster cloud
// layer in front of it and the birds that cross the sky on the way.
#pragma once

#include "core/Object.h"
#include "platform/Image.h"

class objTreeBackdrop : public Object {
 public:
  objTreeBackdrop();

  int Draw();
  // A new bird at (x, y) flying toward dir (3 left, else right), appended to _birdlist.
  int CreateBird(float x, float y, int dir);

  platform::ImagePtr _image;
  platform::ImagePtr _cloudsprite;
  int _drawcloud = 1;  // 1: clouds drawn and birds created
  float _y = -232.0f;
  float _cloudy = -300.0f;
  int _done = 0;  // set by every draw once the tree has arrived; the scene clears it
  ObjectListPtr _birdlist;
  int _frame = 0;  // draws so far
};
