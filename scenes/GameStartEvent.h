// The scene of the first room: the hero drops spinning from 256 pixels up
// while the tile layer ripples, a sound marks the beginning of the quest,
// the hero lands and stands, and at frame 120 the ripple stops and the
// hero's keys are switched on. It stays the in-game state's scene for the
// rest of play and keeps switching the heroes' keys on.
#pragma once

#include "scenes/Event.h"

class GameStartEvent : public Event {
 public:
  // The ripple preset and the heroes' drop; no once-guard.
  int Initialize() override;
  int Timeline() override;
};
