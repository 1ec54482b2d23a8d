// Tolvra's introduction, run by her scene actor (objIntroTolvra2), which
// copies her position, height, pose, surprise mark and mode from it every
// frame. She is startled, speaks (dialog 16), jumps down and walks, throws
// her book, hands the screen to the book-drop state, and when play returns
// hops once, speaks again (dialog 15), gives the hero back his control and
// stays in a two-pose idle loop.
#pragma once

#include <memory>

#include "scenes/Event.h"

class objIntroTolvraBook;

class TolvraIntroEvent : public Event {
 public:
  TolvraIntroEvent();
  ~TolvraIntroEvent() override;

  // Switches the scene on (its owner calls it once, then sets _x and _y).
  int Initialize() override;
  int Timeline() override;

  int _returnframe = 0;  // her pose: the image of sheet 37 drawn for her
  int _returnmode = 0;   // 1 from her last dialog on: arms the right-edge guard
  float _x = 0.0f;
  float _y = 0.0f;
  float _z = 0.0f;
  int _tolvrasurprised = 0;  // 1 while the surprise mark is shown over her
  int _framecount = 0;       // the walking-pose counter
  std::shared_ptr<objIntroTolvraBook> _tolvrabook;  // started at the drop

 private:
  // One walking step: pose `first` for 7 frames, then `second` for 8, in turn.
  void WalkStep(int first, int second);
  // The hand-over to the book drop (frame 213).
  void DropBook();
};
