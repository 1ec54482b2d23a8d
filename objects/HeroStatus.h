// The hero's status and the 160 x 16 status bar at the top of the screen:
// the two equipped items, a three-digit currency counter that rolls toward
// the real count with a sound, and up to 16 heart containers in quarter
// steps.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "objects/Obj.h"

class HeroStatusManager : public Obj {
 public:
  // Draws the bar at the camera's status-bar y, with the origin at (0, 0).
  int Draw() override;
  // Keeps hearts, containers and currency within their limits and rolls
  // the shown count 0.5 toward the real one (with the pickup sound upwards).
  int Update() override;
  int DrawInventory();
  int DrawHearts();
  int DrawGlimms();
  int DrawHud();

  static constexpr int kMostHearts = 16;

  std::string _heroname;
  int _maxhearts = 3;
  float _hearts = 3.0f;
  int _piecesofheart = 0;
  int _glimms = 0;
  float _drawnglimms = 0.0f;
  int _maxglimms = 999;
  // Item ids: entry 0 the A-button item, entry 1 the B-button item.
  std::array<int, 18> _inventory{};
  int _essences = 0;
  int _ypos = 0;
};

using HeroStatusPtr = std::shared_ptr<HeroStatusManager>;
