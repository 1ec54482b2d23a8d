// A hero in the current state's object list, in room 194 of map 2, driven
// frame by frame with the game's configured keys.
#pragma once

#include <string>
#include <vector>

#include "objects/Brem.h"
#include "world/WorldTestSupport.h"

namespace herotest {

class HeroTest : public worldtest::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    gCurrentRoom = 194;
    hero_ = CreateHeroAtStart();
    gCurrentState->_objects->AddLast(hero_);
  }

  // Room 194 from rows of characters (see WorldTest::BuildRoom).
  Room& Rooms(const std::vector<std::string>& rows) { return BuildRoom(194, rows); }

  // Holds exactly the given direction keys (kUp, kRight, kDown, kLeft).
  static void Hold(const std::vector<int>& dirs) {
    for (int dir = 0; dir < 4; ++dir) Release(KeyOf(dir));
    for (int dir : dirs) Press(KeyOf(dir));
  }
  static int KeyOf(int dir) {
    switch (dir) {
      case kUp: return gKeys.up;
      case kRight: return gKeys.right;
      case kDown: return gKeys.down;
      default: return gKeys.left;
    }
  }

  // Places the hero walking past its first walking frame, facing `dir`.
  void Walking(float x, float y, int dir) {
    hero_->_x = x;
    hero_->_y = y;
    hero_->_dir = dir;
    hero_->_state = kHeroWalk;
    hero_->_prevstate = kHeroWalk;
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) hero_->Update();
  }

  BremPtr hero_;
};

}  // namespace herotest
