// The fixture the scene tests share: the game values as start-up leaves
// them (with its layer manager and a placeholder current state) and a
// headless 160 x 144 window with no key pending.
#pragma once

#include <gtest/gtest.h>

#include "core/Globals.h"
#include "platform/Backend.h"
#include "platform/Display.h"
#include "platform/Keyboard.h"
#include "support/StartUpValues.h"

namespace scenetest {

class SceneTest : public ::testing::Test, private testsupport::StartedUp {
 protected:
  // The start-up values come once with the fixture's construction
  // (StartedUp), so that scenes held as members of derived fixtures are
  // built with them, and again with every SetUp.
  void SetUp() override {
    testsupport::StartUpValues();
    platform::SetBackend(platform::CreateHeadlessBackend({}));
    platform::OpenWindow(kScreenWidth, kScreenHeight, kNormalRate, "Varnholt");
    platform::FlushKeys();
  }
  void TearDown() override { ResetGameValues(); }
};

}  // namespace scenetest
