// The real game in a window under Xvfb: it opens its window, and a close
// request (the close button's WM_DELETE_WINDOW, or Alt+F4) ends it with 0.
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "e2e/RunCommand.h"

namespace {

class WindowTest : public ::testing::TestWithParam<const char*> {};

TEST_P(WindowTest, ClosingTheWindowEndsTheGameWithStatusZero) {
  const std::string game = e2e::BinPath("varnholt");
  if (!std::filesystem::exists(game)) GTEST_SKIP() << "no game executable at " << game;
  const std::string script = std::string(VARNHOLT_SOURCE_DIR) + "/tests/e2e/close-window.sh";
  e2e::CommandResult result = e2e::RunCommand("bash " + e2e::Quote(script) + " " + GetParam() + " " + e2e::Quote(game));
  EXPECT_EQ(result.status, 0) << result.out << result.err;
  EXPECT_NE(result.out.find(": Varnholt\n"), std::string::npos) << "window title: " << result.out;
}

INSTANTIATE_TEST_SUITE_P(CloseRequests, WindowTest, ::testing::Values("delete", "altf4"));

}  // namespace
