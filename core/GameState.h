// The in-game state: the hero status (the status bar), its scene, its
// objects (the hero), the camera, the dialog box and the current room.
#pragma once

#include <memory>

#include "core/State.h"

class HeroStatusManager;

class GameState : public State {
 public:
  GameState();
  ~GameState() override;
  std::string_view ClassName() const override { return "GameState"; }

  int Update() override;
  int Draw() override;
  // Copies the status's item slots 0 and 1 into every actBrem's A and B slots.
  int CastStatusToHero() override;
  int AddHeroHearts() override;
  int AddHeroGlimms(int amount) override;
  int AddHeroMaxHeart() override;
  int ShiftMap(int direction) override;

  std::shared_ptr<HeroStatusManager> _herostatus;
};
