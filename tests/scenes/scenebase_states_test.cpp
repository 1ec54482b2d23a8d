// The scene-running states: the handover when their scene completes, the
// scene not being stepped on that update, and the draw's capture step.
#include <array>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "core/GameState.h"
#include "core/Globals.h"
#include "core/ImageManager.h"
#include "core/LayerImage.h"
#include "platform/Graphics.h"
#include "scenes/BeginGameState.h"
#include "scenes/Event.h"
#include "scenes/IntroEvent.h"
#include "scenes/IntroEventGameStart.h"
#include "scenes/IntroEventSecondPart.h"
#include "scenes/IntroEventThirdPart.h"
#include "scenes/IntroState.h"
#include "scenes/IntroStateSecondPart.h"
#include "scenes/IntroStateThirdPart.h"
#include "scenes/SceneTestSupport.h"
#include "scenes/TolvraDropBookEvent.h"
#include "scenes/TolvraDropBookState.h"

namespace {

// What a counting scene has seen, and the scene itself.
class CountingScene {
 public:
  // The virtual destructor and the pure Scene() let one shared_ptr<CountingScene> own a
  // Counting<Base> of any Base and still reach its Event part, which is how the tests set
  // _complete; both counters start at 0 for each new scene.
  virtual ~CountingScene() = default;
  virtual Event& Scene() = 0;
  int initializes = 0;
  int steps = 0;
};

// A scene of the type a state runs that counts its set-ups and steps and
// completes when told.
template <class Base>
class Counting : public Base, public CountingScene {
 public:
  // The states call this before stepping on each update, as the count of 3 set-ups against 2 steps
  // below shows; switching both flags on here is what lets the base step reach Timeline, since
  // either flag off keeps the script from running.
  int Initialize() override {
    ++initializes;
    this->_active = this->_activetimeline = 1;
    return 0;
  }
  // Counts only the calls that reach the script, so a completed scene or a state that may not
  // update leaves this unchanged.
  int Timeline() override {
    ++steps;
    return 0;
  }
  Event& Scene() override { return *this; }
};

class SceneStatesTest : public scenetest::SceneTest {
 protected:
  // Puts a counting scene into the state's scene field.
  static std::shared_ptr<CountingScene> Run(State& state) {
    // Counting<Event> replaces the state's own scene; the returned pointer shares ownership with
    // _event, so the counts stay readable after the state has handed over.
    auto scene = std::make_shared<Counting<Event>>();
    state._event = scene;
    return scene;
  }
};

// Each state runs its own scene in the one scene field, where the runner's
// trace and the frame loop find it.
TEST_F(SceneStatesTest, EachStateHoldsItsOwnSceneInItsSceneField) {
  // A freshly made state already holds a scene of its own type; dynamic_pointer_cast gives null,
  // failing the check, when _event is empty or of another type.
  const std::shared_ptr<State> states[] = {
      std::make_shared<IntroState>(), std::make_shared<IntroStateSecondPart>(),
      std::make_shared<IntroStateThirdPart>(), std::make_shared<TolvraDropBookState>(),
      std::make_shared<BeginGameState>()};
  EXPECT_TRUE(std::dynamic_pointer_cast<IntroEvent>(states[0]->_event));
  EXPECT_TRUE(std::dynamic_pointer_cast<IntroEventSecondPart>(states[1]->_event));
  EXPECT_TRUE(std::dynamic_pointer_cast<IntroEventThirdPart>(states[2]->_event));
  EXPECT_TRUE(std::dynamic_pointer_cast<TolvraDropBookEvent>(states[3]->_event));
  EXPECT_TRUE(std::dynamic_pointer_cast<IntroEventGameStart>(states[4]->_event));
}

TEST_F(SceneStatesTest, TheOpeningStatesHandOverWhenTheirSceneCompletes) {
  struct Case {
    std::shared_ptr<State> state;
    std::shared_ptr<CountingScene> scene;
    std::string next;
    int nextActive;
    bool appended;
  };
  auto first = std::make_shared<IntroState>();
  auto second = std::make_shared<IntroStateSecondPart>();
  auto title = std::make_shared<IntroStateThirdPart>();
  // The two opening parts append their successor to gStates and leave it with _active 1; the title
  // goes back to the first part without appending, and that state's _active is 0.
  const Case cases[] = {
      {first, Run(*first), "IntroStateSecondPart", 1, true},
      {second, Run(*second), "IntroStateThirdPart", 1, true},
      {title, Run(*title), "IntroState", 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.state->ClassName());
    // A fresh list for each case, so Contains and Count see only what this state's handover
    // appended.
    gStates = std::make_shared<ObjectList>();
    gCurrentState = c.state;
    c.state->Update();
    c.state->Update();
    EXPECT_EQ(c.scene->steps, 2);
    EXPECT_EQ(gCurrentState, c.state);  // still running

    // Completed before the third update: the state still sets up its scene (initializes reaches 3)
    // but skips the step (steps stays 2), then replaces gCurrentState.
    c.scene->Scene()._complete = 1;
    c.state->Update();
    EXPECT_EQ(c.scene->steps, 2) << "a completed scene is not stepped";
    EXPECT_EQ(c.scene->initializes, 3) << "set up on every update";
    ASSERT_NE(gCurrentState, c.state);
    EXPECT_EQ(gCurrentState->ClassName(), c.next);
    EXPECT_EQ(gCurrentState->_active, c.nextActive);
    EXPECT_EQ(gStates->Contains(gCurrentState.get()), c.appended);
    EXPECT_EQ(gStates->Count(), c.appended ? 1 : 0);
  }
}

TEST_F(SceneStatesTest, AStateThatMayNotUpdateNeitherSetsUpNorStepsItsScene) {
  IntroState state;
  const auto scene = Run(state);
  // With _canupdate 0, Update does neither set-up nor step; gCurrentState points at another state
  // so this one is not current.
  state._canupdate = 0;
  gCurrentState = std::make_shared<State>();
  state.Update();
  EXPECT_EQ(scene->initializes, 0);
  EXPECT_EQ(scene->steps, 0);
}

TEST_F(SceneStatesTest, TheBookDropHandsBackToTheInGameStateAppendedLast) {
  auto earlier = std::make_shared<GameState>();
  auto newest = std::make_shared<GameState>();
  gStates->AddLast(earlier);
  gStates->AddLast(std::make_shared<IntroStateSecondPart>());
  gStates->AddLast(newest);
  gStates->AddLast(std::make_shared<IntroStateThirdPart>());
  // The list ends earlier, second part, newest, title, newest; searching for an in-game state from
  // the end finds newest first, and earlier is never chosen.
  gStates->AddLast(newest);  // appended again when the drop began
  auto drop = std::make_shared<TolvraDropBookState>();
  Run(*drop)->Scene()._complete = 1;
  gCurrentState = drop;
  drop->Update();
  EXPECT_EQ(gCurrentState, newest);
}

TEST_F(SceneStatesTest, TheBookDropStaysCurrentWithNoInGameStateInTheList) {
  gStates->AddLast(std::make_shared<IntroState>());
  auto drop = std::make_shared<TolvraDropBookState>();
  const auto scene = Run(*drop);
  scene->Scene()._complete = 1;
  gCurrentState = drop;
  // With no GameState in the list, the completed drop neither steps its scene nor changes
  // gCurrentState, however many updates run.
  drop->Update();
  drop->Update();
  EXPECT_EQ(gCurrentState, drop);
  EXPECT_EQ(scene->steps, 0);
  // Still current, it goes on drawing the queued layers every frame.
  platform::Cls();
  platform::SetColor(200, 100, 50);
  // An 8x8 rect at (20, 30) on layer 1; pixel (24, 34) lies inside it, and colour 200,100,50 reads
  // back as 0xC86432.
  QueueLayerRect(20.0f, 30.0f, 8.0f, 8.0f, 1);
  platform::SetColor(255, 255, 255);
  drop->Draw();
  EXPECT_EQ(platform::BackBuffer().ReadPixel(24, 34) & 0xFFFFFF, 0xC86432u);
  // Drawing empties the layer's queue as well as painting it.
  EXPECT_EQ(gImageManager->_layerlist[1]->Count(), 0);
}

TEST_F(SceneStatesTest, TheWarpFlagCapturesTheLayersAndLeavesTheClearColourMagenta) {
  for (int warp : {0, 1}) {
    SCOPED_TRACE(warp);
    gCaptures = {};
    gWarpFlag = warp;
    platform::SetClearColor(248, 248, 248);
    platform::Cls();
    IntroStateThirdPart state;
    platform::SetColor(10, 20, 30);
    // Layer 0 gets a rect at the origin and layer 1 one at (20, 20), so each capture slot can be
    // checked for which layer it holds.
    QueueLayerRect(0.0f, 0.0f, 8.0f, 8.0f, 0);  // the "tile" layer
    platform::SetColor(200, 100, 50);
    QueueLayerRect(20.0f, 20.0f, 8.0f, 8.0f, 1);
    platform::SetColor(255, 255, 255);
    state.Draw();

    for (int layer = 0; layer < 3; ++layer) {
      EXPECT_EQ(gImageManager->_layerlist[static_cast<size_t>(layer)]->Count(), 0) << layer;
    }
    int r = 0, g = 0, b = 0;
    platform::GetClearColor(r, g, b);
    // With the warp flag at 0 no capture is made and the clear colour stays as set before the
    // draw.
    if (warp == 0) {
      EXPECT_FALSE(gCaptures[0]);
      EXPECT_FALSE(gCaptures[1]);
      EXPECT_EQ((std::array<int, 3>{r, g, b}), (std::array<int, 3>{248, 248, 248}));
      continue;
    }
    ASSERT_TRUE(gCaptures[0]);
    ASSERT_TRUE(gCaptures[1]);
    EXPECT_EQ((std::array<int, 3>{r, g, b}), (std::array<int, 3>{255, 0, 255}));
    // Slot 0 holds the tile layer only; slot 1 the other layers over magenta.
    EXPECT_EQ(gCaptures[0]->ReadPixel(2, 2) & 0xFFFFFF, 0x0A141Eu);
    EXPECT_NE(gCaptures[0]->ReadPixel(22, 22) & 0xFFFFFF, 0xC86432u);
    EXPECT_EQ(gCaptures[1]->ReadPixel(2, 2) & 0xFFFFFF, 0xFF00FFu);
    EXPECT_EQ(gCaptures[1]->ReadPixel(22, 22) & 0xFFFFFF, 0xC86432u);
  }
}

}  // namespace
