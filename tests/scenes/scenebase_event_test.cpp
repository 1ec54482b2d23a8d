// The scene base: which frame numbers the script sees, the pause, and the
// switches that keep a scene from running.
#include <vector>

#include <gtest/gtest.h>

#include "objects/Obj.h"
#include "scenes/Event.h"
#include "support/StartUpValues.h"

namespace {

// A scene that records the frame number of every call of its script and
// can pause or unpause itself at given frames.
class ScriptedEvent : public Event {
 public:
  int Timeline() override {
    seen.push_back(_frame);
    if (_frame == pauseAt) _timelinepaused = 1;
    if (static_cast<int>(seen.size()) == resumeOnCall) _timelinepaused = 0;
    return 0;
  }
  std::vector<int> seen;
  int pauseAt = -1;
  int resumeOnCall = -1;
};

class CountingObj : public Obj {
 public:
  int Update() override {
    ++updates;
    return 0;
  }
  int Draw() override {
    ++draws;
    return 0;
  }
  int updates = 0;
  int draws = 0;
};

TEST(SceneBaseTest, TheFirstCallSeesFrameZeroAndEachUpdateAdvancesByOne) {
  ScriptedEvent scene;
  scene._active = 1;
  scene._activetimeline = 1;
  for (int i = 0; i < 3; ++i) scene.Update();
  EXPECT_EQ(scene.seen, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(scene._frame, 3);
}

TEST(SceneBaseTest, APausedScriptRunsOnEveryUpdateWithTheSameFrame) {
  ScriptedEvent scene;
  scene._active = 1;
  scene._activetimeline = 1;
  scene.pauseAt = 2;
  scene.resumeOnCall = 6;  // the sixth call unpauses, so frame 2 is left after it
  for (int i = 0; i < 8; ++i) scene.Update();
  EXPECT_EQ(scene.seen, (std::vector<int>{0, 1, 2, 2, 2, 2, 3, 4}));
}

TEST(SceneBaseTest, EitherSwitchOffKeepsTheScriptFromRunning) {
  struct Case {
    int active;
    int activetimeline;
  };
  for (const Case c : {Case{0, 1}, Case{1, 0}, Case{0, 0}}) {
    ScriptedEvent scene;
    scene._active = c.active;
    scene._activetimeline = c.activetimeline;
    scene.Update();
    EXPECT_TRUE(scene.seen.empty()) << c.active << "," << c.activetimeline;
    EXPECT_EQ(scene._frame, 0) << c.active << "," << c.activetimeline;
  }
}

TEST(SceneBaseTest, TheStepUpdatesAndDrawDrawsOnlyTheObjsOfTheList) {
  testsupport::StartUpValues();
  ScriptedEvent scene;
  scene._active = 1;
  scene._activetimeline = 1;
  auto first = std::make_shared<CountingObj>();
  auto second = std::make_shared<CountingObj>();
  scene._objects->AddLast(first);
  scene._objects->AddLast(std::make_shared<Object>());  // not an Obj: skipped
  scene._objects->AddLast(second);
  scene.Update();
  scene.Update();
  scene.Draw();
  EXPECT_EQ(first->updates, 2);
  EXPECT_EQ(second->updates, 2);
  EXPECT_EQ(first->draws, 1);
  EXPECT_EQ(second->draws, 1);
  ResetGameValues();
}

}  // namespace
