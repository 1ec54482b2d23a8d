// The game manager: the frame loop, the opening and the game start.
#pragma once

#include "core/Object.h"
#include "platform/PixelBuffer.h"

class GameManager : public Object {
 public:
  int Intro();
  int BeginGame();
  int GameLoop();
  int ChangeResolution();
  int ProcessEffects();

  // Runs one pass of the frame loop (steps of GameLoop's while body).
  void RunPass();

  int _gameend = 0;

 private:
  // The post-process's copies of the status rows and of the frame, kept
  // from pass to pass.
  platform::PixelBufferPtr status_;
  platform::PixelBufferPtr frame_;
};

// Sets _gameend of the program-wide game manager. Returns 0.
int EndGame();

// Runner-only: when set, the frame loop starts a new game instead of the
// opening. An option of the runner rather than a game value: it is set
// before start-up, so ResetGameValues leaves it alone.
extern bool gStartWithNewGame;
