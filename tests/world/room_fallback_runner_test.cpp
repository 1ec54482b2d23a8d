// A new game on the headless runner in a root whose start room (194, tile
// file Rooms\2\C2.Bin) has no tile file: the room is built from ERROR.bin,
// and standard error says so; without ERROR.bin as well, the designed fatal
// error follows a line that names the file first asked for.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "support/RunnerTrace.h"

namespace {

namespace fs = std::filesystem;

class RoomFallbackRunnerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    runner_trace::CopyRooms(root_.Path());
    fs::remove(root_ / "Rooms" / "2" / "C2.Bin");
  }

  scratch::ScratchFolder root_{"varnholt-room-fallback"};
};

TEST_F(RoomFallbackRunnerTest, AMissingTileFileIsBuiltFromErrorBinWithAWord) {
  const runner_trace::SimRun run = runner_trace::RunSim(root_.Path(), 5, "", "--new-game");
  EXPECT_EQ(run.status, 0) << run.otherOutput;
  EXPECT_EQ(run.trace.size(), 5u) << run.otherOutput;
  EXPECT_EQ(run.otherOutput,
            "Rooms\\2\\C2.Bin: cannot be opened (No such file or directory); room 194 is built from "
            "Rooms\\2\\ERROR.bin\n");
}

TEST_F(RoomFallbackRunnerTest, WithoutErrorBinTheFatalErrorFollowsTheFileFirstAskedFor) {
  fs::remove(root_ / "Rooms" / "2" / "ERROR.bin");
  const runner_trace::SimRun run = runner_trace::RunSim(root_.Path(), 5, "", "--new-game");
  EXPECT_EQ(run.status, 255);
  EXPECT_EQ(run.otherOutput,
            "Rooms\\2\\C2.Bin: cannot be opened (No such file or directory), nor can Rooms\\2\\ERROR.bin, used in "
            "its place (No such file or directory)\n"
            "Missing 'Rooms\\2\\ERROR.bin'. Cannot continue.\n");
}

}  // namespace
