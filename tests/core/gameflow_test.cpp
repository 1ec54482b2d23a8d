// The game manager's flows: the first run of the loop, the opening and the
// game start.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "CoreTestSupport.h"
#include "core/GameManager.h"
#include "core/GameState.h"
#include "core/Globals.h"
#include "core/ImageManager.h"
#include "core/Links.h"
#include "core/ResourceManager.h"
#include "objects/Brem.h"
#include "objects/HeroStatus.h"
#include "platform/DebugLog.h"
#include "platform/Embedded.h"
#include "platform/Graphics.h"
#include "support/ResetGuards.h"
#include "world/WorldValues.h"

namespace {

// The real assets and room files, with the folder of the executable as the
// current directory.
class GameFlowTest : public ::testing::Test {
 protected:
  // Runs the real game flows from the executable's folder so that the real assets and room files
  // load, with maxFrames of 3 bounding any loop that does not end by itself. The debug-log sink
  // collects messages in log_, and TearDown restores the log, the previous current directory and
  // the globals.
  void SetUp() override {
    old_ = std::filesystem::current_path();
    std::filesystem::current_path(VARNHOLT_BIN_DIR);
    platform::HeadlessOptions options;
    options.maxFrames = 3;
    coretest::StartHeadless(options);
    gResources->LoadResources();
    platform::SetDebugLogSink([this](std::string_view m) { log_.emplace_back(m); });
  }
  void TearDown() override {
    platform::ResetDebugLog();
    std::filesystem::current_path(old_);
    ResetGameValues();
  }

  const testsupport::BuiltInFiles builtIn_;

  std::filesystem::path old_;
  std::vector<std::string> log_;
};

// With no current state, the loop logs the first-run message and then the loop start. It makes the
// opening current without adding it to gStates, and returns 0 when the opening's script asks to
// end.
TEST_F(GameFlowTest, FirstRunStartsTheOpening) {
  GameManager manager;
  EXPECT_EQ(manager.GameLoop(), 0);  // ends at the script's terminate request
  ASSERT_GE(log_.size(), 2u);
  EXPECT_EQ(log_[0], "No GameState. Preparing First Run.");
  EXPECT_EQ(log_[1], "Beginning Game Loop.");
  ASSERT_TRUE(gCurrentState);
  EXPECT_EQ(gStates->Count(), 0) << "the opening's state is not appended";
}

// An existing current state skips the first-run setup, so the loop start is the first message and
// the state stays current.
TEST_F(GameFlowTest, LoopWithAStateSkipsTheOpening) {
  auto state = std::make_shared<State>();
  gStates->AddLast(state);
  gCurrentState = state;
  GameManager().GameLoop();
  ASSERT_FALSE(log_.empty());
  EXPECT_EQ(log_[0], "Beginning Game Loop.");
  EXPECT_EQ(gCurrentState, state);
}

// Intro swaps in a new map and an active IntroState, but leaves gCurrentRoom as it was.
TEST_F(GameFlowTest, IntroReplacesTheMapAndMakesTheOpeningCurrent) {
  const auto oldMap = gCurrentMap;
  gCurrentRoom = 77;
  GameManager().Intro();
  ASSERT_TRUE(gCurrentState);
  EXPECT_EQ(gCurrentState->_active, 1);
  EXPECT_EQ(gCurrentState->ClassName(), "IntroState");
  EXPECT_NE(gCurrentMap, oldMap);
  EXPECT_EQ(gCurrentRoom, 77) << "kept until a game starts";
  EXPECT_EQ(gStates->Count(), 0);
}

// Each BeginGame appends a new active GameState that holds only the hero and makes it current. It
// also sets room 194, the first tileset and the 248, 208, 136 clear colour over the 1, 1, 1 set
// here. The second call leaves the first state at the front of gStates.
TEST_F(GameFlowTest, BeginGameAppendsAnInGameStateEachTime) {
  platform::SetClearColor(1, 1, 1);
  GameManager manager;
  manager.BeginGame();
  const auto first = std::dynamic_pointer_cast<GameState>(gCurrentState);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->_active, 1);
  EXPECT_EQ(gStates->Last<GameState>(), first);
  EXPECT_EQ(first->_objects->Count(), 1) << "the hero";
  EXPECT_EQ(gCurrentRoom, 194);
  EXPECT_EQ(gCurrentTileset, gResources->_tiles[0]);
  int r, g, b;
  platform::GetClearColor(r, g, b);
  EXPECT_EQ((std::vector<int>{r, g, b}), (std::vector<int>{248, 208, 136}));
  ASSERT_FALSE(log_.empty());
  EXPECT_EQ(log_.back(), "Game Started: Starting GameState Created.");

  manager.BeginGame();
  EXPECT_EQ(gStates->Count(), 2);
  EXPECT_NE(gCurrentState, first);
  EXPECT_EQ(gStates->First<GameState>(), first);
}

// The item slots are set before they are copied to the hero: with the
// marker file the sword (1) and the currency-rain item (12), else nothing.
TEST_F(GameFlowTest, BeginGameGivesTheHeroTheSlotsTheMarkerFileSets) {
  struct Case {
    int marker;
    int slotA;
    int slotB;
  } cases[] = {{1, 1, 12}, {0, 0, 0}};
  GameManager manager;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "marker " << c.marker);
    // The manager is reused, so the second case also shows that the first game's slots are not
    // carried over.
    gMarkerFile = c.marker;
    manager.BeginGame();
    const auto game = std::dynamic_pointer_cast<GameState>(gCurrentState);
    ASSERT_TRUE(game);
    EXPECT_EQ((std::vector<int>{game->_herostatus->_inventory[0], game->_herostatus->_inventory[1]}),
              (std::vector<int>{c.slotA, c.slotB}));
    const auto hero = game->_objects->First<actBrem>();
    ASSERT_TRUE(hero);
    EXPECT_EQ((std::vector<int>{hero->_Abuttonslot, hero->_Bbuttonslot}), (std::vector<int>{c.slotA, c.slotB}));
  }
}

// Ender calls EndGame in its first Update, and the loop stops after that pass, so Update runs
// exactly once.
TEST(EndGame, StopsTheLoopAfterThePass) {
  coretest::StartHeadless();
  gGameManager = std::make_shared<GameManager>();
  struct Ender : State {
    int Update() override {
      ++updates;
      EndGame();
      return 0;
    }
    int updates = 0;
  };
  auto state = std::make_shared<Ender>();
  gStates->AddLast(state);
  gCurrentState = state;
  gGameManager->GameLoop();
  EXPECT_EQ(state->updates, 1);
  ResetGameValues();
}

}  // namespace
