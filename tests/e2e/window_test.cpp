// The real game in a window under Xvfb: its window is 480 x 432 (the
// built-in zoom 3) at 32, 32; the zoom key 2 reopens it at 320 x 288 with its
// new caption; a close request (the close button's WM_DELETE_WINDOW, or
// Alt+F4) ends the game with exit status 0.
#include <filesystem>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "support/RunCommand.h"
#include "support/ScratchFolder.h"

namespace {

struct Run {
  const char* mode;
  const char* what;        // the value's name in the test list
  const char* lastWindow;  // as the script describes it
};

void PrintTo(const Run& run, std::ostream* out) { *out << run.what; }

class WindowTest : public ::testing::TestWithParam<Run> {};

TEST_P(WindowTest, CloseRequestEndsTheGameWithStatusZero) {
  const std::string game = run_command::BinPath("varnholt");
  ASSERT_TRUE(std::filesystem::exists(game)) << "no game executable at " << game;
  // An empty folder of its own, so that no settings.txt changes the zoom.
  const scratch::ScratchFolder folder("varnholt-window");
  const std::string copy = (folder / "varnholt").string();
  std::filesystem::copy_file(game, copy);
  const std::string script = std::string(VARNHOLT_SOURCE_DIR) + "/tests/e2e/close-window.sh";
  const run_command::CommandResult result = run_command::RunCommand(
      "bash " + run_command::Quote(script) + " " + GetParam().mode + " " + run_command::Quote(copy));
  EXPECT_EQ(result.status, 0) << result.out << result.err;
  EXPECT_NE(result.out.find(": Varnholt 480x432 at 32,32\n"), std::string::npos) << result.out;
  EXPECT_NE(result.out.find(GetParam().lastWindow), std::string::npos) << result.out;
}

INSTANTIATE_TEST_SUITE_P(CloseRequests, WindowTest,
                         ::testing::Values(Run{"delete", "close button request", ": Varnholt 480x432 at 32,32\n"},
                                           Run{"altf4", "Alt+F4 keys", ": Varnholt 480x432 at 32,32\n"},
                                           Run{"zoom", "key 2, then close button request",
                                               ": Varnholt (Zoomed 2x) 320x288 at 32,32\n"}),
                         [](const ::testing::TestParamInfo<Run>& run) { return std::string(run.param.mode); });

}  // namespace

namespace {

// Without a display there is no window to play in: a fatal error, not a
// game running unseen.
TEST(WindowlessTest, GameWithoutADisplayEndsWithTheFatalError) {
  const std::string game = run_command::BinPath("varnholt");
  ASSERT_TRUE(std::filesystem::exists(game)) << "no game executable at " << game;
  const run_command::CommandResult result = run_command::RunCommand(
      "timeout 60 env -u DISPLAY -u WAYLAND_DISPLAY SDL_AUDIODRIVER=dummy " + run_command::Quote(game));
  EXPECT_EQ(result.status, 255) << result.err;
  EXPECT_NE(result.err.find("Cannot open the window: "), std::string::npos) << result.err;
}

}  // namespace
