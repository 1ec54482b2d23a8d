// The real game in a window under Xvfb: its window is 480 x 432 (the
// built-in zoom 3) at 32, 32; the zoom key 2 reopens it at 320 x 288 with its
// new caption; a close request (the close button's WM_DELETE_WINDOW, or
// Alt+F4) ends the game with exit status 0.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "e2e/RunCommand.h"

namespace {

struct Run {
  const char* mode;
  const char* lastWindow;  // as the script describes it
};

class WindowTest : public ::testing::TestWithParam<Run> {};

TEST_P(WindowTest, CloseRequestEndsTheGameWithStatusZero) {
  const std::string game = e2e::BinPath("varnholt");
  ASSERT_TRUE(std::filesystem::exists(game)) << "no game executable at " << game;
  // An empty folder of its own, so that no settings.txt changes the zoom.
  e2e::TempFolder folder;
  std::filesystem::copy_file(game, folder / "varnholt");
  const std::string script = std::string(VARNHOLT_SOURCE_DIR) + "/tests/e2e/close-window.sh";
  e2e::CommandResult result = e2e::RunCommand("bash " + e2e::Quote(script) + " " + GetParam().mode + " " +
                                              e2e::Quote(folder / "varnholt"));
  EXPECT_EQ(result.status, 0) << result.out << result.err;
  EXPECT_NE(result.out.find(": Varnholt 480x432 at 32,32\n"), std::string::npos) << result.out;
  EXPECT_NE(result.out.find(GetParam().lastWindow), std::string::npos) << result.out;
}

INSTANTIATE_TEST_SUITE_P(CloseRequests, WindowTest,
                         ::testing::Values(Run{"delete", ": Varnholt 480x432 at 32,32\n"},
                                           Run{"altf4", ": Varnholt 480x432 at 32,32\n"},
                                           Run{"zoom", ": Varnholt (Zoomed 2x) 320x288 at 32,32\n"}),
                         [](const ::testing::TestParamInfo<Run>& run) { return std::string(run.param.mode); });

}  // namespace

namespace {

// Without a display there is no window to play in: a fatal error, not a
// game running unseen.
TEST(WindowlessTest, GameWithoutADisplayEndsWithTheFatalError) {
  const std::string game = e2e::BinPath("varnholt");
  ASSERT_TRUE(std::filesystem::exists(game)) << "no game executable at " << game;
  e2e::CommandResult result = e2e::RunCommand("timeout 60 env -u DISPLAY -u WAYLAND_DISPLAY SDL_AUDIODRIVER=dummy " +
                                              e2e::Quote(game));
  EXPECT_EQ(result.status, 255) << result.err;
  EXPECT_NE(result.err.find("Cannot open the window: "), std::string::npos) << result.err;
}

}  // namespace
