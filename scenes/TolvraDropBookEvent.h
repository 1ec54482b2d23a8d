// The book drop: a wide picture slides across the screen under a fading
// white, the scene waits for the A button, and it ends in full white with a
// sound. Run by TolvraDropBookState.
#pragma once

#include "platform/Image.h"
#include "scenes/Event.h"

class TolvraDropBookEvent : public Event {
 public:
  TolvraDropBookEvent();
  ~TolvraDropBookEvent() override;

  // Once: the picture at x -96 and the scene on, starting paused. Its state
  // calls it on every update.
  int Initialize() override;
  int Timeline() override;

  platform::ImagePtr _image;  // sheet 40, one picture of 256 x 144
  float _x = 0.0f;            // the picture's x on the screen
};
