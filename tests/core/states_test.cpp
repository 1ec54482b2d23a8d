// States: the capture step of a distortion frame, the in-game state's draw,
// the plain state's defaults and the steps of making a state current.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CoreTestSupport.h"
#include "core/GameState.h"
#include "core/Globals.h"
#include "core/ImageManager.h"
#include "core/LayerImage.h"
#include "core/State.h"
#include "objects/Obj.h"
#include "objects/PickupKinds.h"
#include "platform/Graphics.h"
#include "platform/Random.h"
#include "world/Map.h"
#include "world/Room.h"
#include "world/WorldValues.h"

namespace {

class StatesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    coretest::StartHeadless();
    randomState_ = platform::RandomState();
  }
  void TearDown() override {
    platform::SetRandomState(randomState_);
    ResetGameValues();
  }

  // A red tile at (0, 16) on layer 0 and a blue object at (20, 30) on layer 1.
  static void QueueScene() {
    platform::SetColor(255, 0, 0);
    QueueLayerRect(0, 16, 4, 4, 0);
    platform::SetColor(0, 0, 255);
    QueueLayerRect(20, 30, 4, 4, 1);
    platform::SetColor(255, 255, 255);
  }
  static std::vector<int> ClearColor() {
    int r, g, b;
    platform::GetClearColor(r, g, b);
    return {r, g, b};
  }
  static uint32_t Rgb(const platform::PixelBufferPtr& p, int x, int y) {
    return p->ReadPixel(x, y) & 0xFFFFFF;
  }

  uint32_t randomState_ = 0;  // the generator as the test found it
};

TEST_F(StatesTest, CaptureStepSplitsTilesFromTheOtherLayers) {
  platform::SetClearColor(1, 2, 3);
  platform::Cls();
  QueueScene();
  State::CaptureStep(false);
  ASSERT_TRUE(gCaptures[0]);
  ASSERT_TRUE(gCaptures[1]);
  EXPECT_EQ(gCaptures[0]->Width(), 160);
  EXPECT_EQ(gCaptures[0]->Height(), 144);
  EXPECT_EQ(Rgb(gCaptures[0], 1, 17), 0xFF0000u);
  EXPECT_EQ(Rgb(gCaptures[0], 21, 31), 0x010203u) << "no objects in the tile capture";
  EXPECT_EQ(Rgb(gCaptures[1], 1, 17), 0xFF00FFu) << "no tiles in the object capture";
  EXPECT_EQ(Rgb(gCaptures[1], 21, 31), 0x0000FFu);
  EXPECT_EQ(ClearColor(), (std::vector<int>{255, 0, 255}));
  EXPECT_EQ(Rgb(platform::BackBuffer().Copy(), 21, 31), 0xFF00FFu) << "cleared at the end";
  EXPECT_EQ(gImageManager->_layerlist[0]->Count(), 1) << "layers are kept";
  EXPECT_EQ(gImageManager->_layerlist[1]->Count(), 1);
}

TEST_F(StatesTest, GameStateDrawRunsTheCaptureOnlyWhileTheWarpFlagIsOne) {
  for (int warp : {0, 1, 2}) {
    gCaptures = {};
    gWarpFlag = warp;
    platform::SetClearColor(9, 9, 9);
    QueueScene();
    GameState state;
    state.Draw();
    EXPECT_EQ(static_cast<bool>(gCaptures[0]), warp == 1) << "warp " << warp;
    EXPECT_EQ(ClearColor(), warp == 1 ? (std::vector<int>{248, 208, 136})
                                      : (std::vector<int>{9, 9, 9}))
        << "warp " << warp;
    for (const auto& list : gImageManager->_layerlist) EXPECT_EQ(list->Count(), 0);
    const auto& shown = platform::BackBuffer();
    EXPECT_EQ(shown.ReadPixel(21, 31) & 0xFFFFFF, 0x0000FFu) << "final replay of every layer";
    EXPECT_EQ(shown.ReadPixel(1, 17) & 0xFFFFFF, 0xFF0000u);
  }
}

TEST_F(StatesTest, PlainStateDrawsItsLayersWithoutCapture) {
  gWarpFlag = 1;
  QueueScene();
  State state;
  state.Draw();
  EXPECT_FALSE(gCaptures[0]);
  for (const auto& list : gImageManager->_layerlist) EXPECT_EQ(list->Count(), 0);
  state._candraw = 0;
  QueueScene();
  state.Draw();
  EXPECT_EQ(gImageManager->_layerlist[0]->Count(), 1) << "a state that cannot draw keeps them";
}

TEST_F(StatesTest, UpdateCountsFramesOnlyWhenAllowed) {
  State state;
  state.Update();
  state.Update();
  EXPECT_EQ(state._framescount, 2);
  state._canupdate = 0;
  state.Update();
  EXPECT_EQ(state._framescount, 2);
  GameState game;
  game.Update();
  EXPECT_EQ(game._framescount, 1);
  EXPECT_EQ(state._active, 0);
  EXPECT_EQ(state._framesforupdate, 1);
}

// An object that writes its updates and draws into a shared log.
struct LoggedObj : Obj {
  LoggedObj(char n, std::vector<std::string>& l) : name(n), log(l) {}
  int Update() override {
    log.push_back(std::string(1, name) + ".Update");
    return 0;
  }
  int Draw() override {
    log.push_back(std::string(1, name) + ".Draw");
    return 0;
  }
  char name;
  std::vector<std::string>& log;
};

TEST_F(StatesTest, ObjectMarkedForRemovalIsDroppedBeforeTheDraw) {
  std::vector<std::string> log;
  GameState state;
  for (char name : {'A', 'B', 'C'}) state._objects->AddLast(std::make_shared<LoggedObj>(name, log));
  state._objects->All<LoggedObj>()[1]->_remove = 1;
  state._objects->AddLast(std::make_shared<State>());  // not an Obj: skipped
  state.Update();
  state.Draw();
  EXPECT_EQ(log, (std::vector<std::string>{"A.Update", "C.Update", "A.Draw", "C.Draw"}));
  EXPECT_EQ(state._objects->Count(), 3);
  EXPECT_EQ(state._objects->All<LoggedObj>().size(), 2u);
}

TEST_F(StatesTest, GameLoopRunsOnlyWhenActive) {
  State state;
  state.GameLoop();
  EXPECT_EQ(state._framescount, 0);
  state._active = 1;
  state.GameLoop();
  EXPECT_EQ(state._framescount, 1);
}

TEST_F(StatesTest, RainGlimmsDrawsSixRandomNumbers) {
  platform::SetRandomState(0x1234);
  State().RainGlimms();
  const uint32_t after = platform::RandomState();
  platform::SetRandomState(0x1234);
  for (int i = 0; i < 6; ++i) platform::RndUnit();
  EXPECT_EQ(after, platform::RandomState());
}

// Each pickup of the rain takes two draws, its y in [0, 128) and then its x
// in [0, 160), cut to whole pixels; the giant heart first, then the red and
// the green Glimm, each put at the front of the current room's objects.
TEST_F(StatesTest, RainGlimmsPutsEachPickupWhereItsTwoDrawsSay) {
  struct Case {
    uint32_t seed;
    std::vector<float> heart, red, green;  // x, y
  };
  // The draws of each seed are the (0, 1) fractions of the Park-Miller
  // states that follow it; 2^31 - 2, the largest state, draws a y near 128
  // first.
  for (const Case& c : {Case{0x1234, {40, 13}, {145, 38}, {152, 86}},
                        Case{2147483646u, {146, 127}, {17, 51}, {129, 4}}}) {
    SCOPED_TRACE(c.seed);
    auto room = std::make_shared<Room>();
    room->Initialize();
    gCurrentMap->_rooms[194] = room;
    gCurrentRoom = 194;
    platform::SetRandomState(c.seed);
    State().RainGlimms();
    const auto placed = room->_objects->All<Obj>();
    ASSERT_EQ(placed.size(), 3u);
    const auto at = [](const std::shared_ptr<Obj>& pickup) { return std::vector<float>{pickup->_x, pickup->_y}; };
    EXPECT_TRUE(std::dynamic_pointer_cast<pickGreenGlimm>(placed[0]));
    EXPECT_EQ(at(placed[0]), c.green);
    EXPECT_TRUE(std::dynamic_pointer_cast<pickRedGlimm>(placed[1]));
    EXPECT_EQ(at(placed[1]), c.red);
    EXPECT_TRUE(std::dynamic_pointer_cast<pickGiantHeart>(placed[2]));
    EXPECT_EQ(at(placed[2]), c.heart);
  }
}

TEST_F(StatesTest, EmptyAndRestoreObjects) {
  State state;
  state._objects->AddLast(std::make_shared<State>());
  const auto original = state._objects;
  state.EmptyObjects();
  EXPECT_EQ(state._objects, state._prevobjects);
  EXPECT_EQ(state._objects->Count(), 0);
  const auto other = std::make_shared<ObjectList>();
  state._prevobjects = other;
  state.RestoreObjects();
  EXPECT_EQ(state._objects, other);
  EXPECT_EQ(state._prevobjects, original);
}

// A state that notes what its Initialize finds.
class InitializeProbe : public State {
 public:
  int Initialize() override {
    ++initializations;
    currentAtInitialize = gCurrentState.get() == this;
    activeAtInitialize = _active;
    return 0;
  }
  int initializations = 0;
  bool currentAtInitialize = false;
  int activeAtInitialize = -1;
};

// Every mix of steps a switch of the game asks for. Initialize runs on the
// state once it is current, and after the _active asked for (the file
// select's hand-over sets it before, the title's does not).
TEST_F(StatesTest, MakeStateCurrentTakesTheStepsEachSwitchAsksFor) {
  struct Case {
    const char* name;
    StateEntry entry;
    int active;
    int listed;
    int initializations;
    int activeAtInitialize;  // -1: not initialized
  };
  const Case cases[] = {
      {"plain", {}, 0, 0, 0, -1},
      {"active", {.active = true}, 1, 0, 0, -1},
      {"active, appended", {.active = true, .appended = true}, 1, 1, 0, -1},
      {"initialized", {.initialized = true}, 1, 0, 1, 0},
      {"active, initialized", {.active = true, .initialized = true}, 1, 0, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetGameValues();
    gCurrentState = std::make_shared<State>();
    const std::weak_ptr<State> replaced = gCurrentState;
    auto probe = std::make_shared<InitializeProbe>();
    probe->_candraw = 0;
    MakeStateCurrent(probe, c.entry);
    EXPECT_EQ(gCurrentState, probe);
    EXPECT_TRUE(replaced.expired()) << "the replaced state is dropped";
    EXPECT_EQ(probe->_active, c.active);
    EXPECT_EQ(gStates->Count(), c.listed);
    EXPECT_EQ(gStates->Contains(probe.get()), c.listed == 1);
    EXPECT_EQ(probe->initializations, c.initializations);
    EXPECT_EQ(probe->_candraw, c.initializations == 1 ? 1 : 0);
    if (c.initializations == 1) {
      EXPECT_TRUE(probe->currentAtInitialize);
      EXPECT_EQ(probe->activeAtInitialize, c.activeAtInitialize);
    }
  }
}

TEST_F(StatesTest, ClassNames) {
  EXPECT_EQ(State().ClassName(), "State");
  EXPECT_EQ(GameState().ClassName(), "GameState");
}

}  // namespace
