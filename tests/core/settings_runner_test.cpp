// Bad "settings.txt" files under the real program (the headless runner):
// the values it plays with, seen in the trace, and the one-line warning on
// standard error or its absence.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "support/RunnerTrace.h"
#include "support/ScratchFolder.h"

namespace {

namespace fs = std::filesystem;

const std::string kShipped =
    "1\t\tRenderer\r\n1\t\tEffects\r\n3\t\tZoom\r\n65\t\tA\r\n83\t\tB\r\n70\t\tStart\r\n"
    "68\t\tSelect\r\n38\t\tUp\r\n40\t\tDown\r\n37\t\tLeft\r\n39\t\tRight\r\n81\t\tSpeed\r\n";

std::string Utf16(const std::string& text) {
  std::string out;
  for (char c : text) out += std::string(1, c) + '\0';
  return out;
}

class SettingsRunnerTest : public ::testing::Test {
 protected:
  void SetUp() override { runner_trace::CopyRooms(root_); }
  scratch::ScratchFolder folder_{"varnholt-settings-run"};
  const fs::path root_ = folder_.Path();

  // Three passes with the speed key (Q, code 81 in the shipped file)
  // pressed on pass 1; the program's output that is not trace is kept apart
  // (its standard error last).
  runner_trace::SimRun Simulate() const { return runner_trace::RunSim(root_, 3, "1 Q down\n1 Q up\n"); }
};

TEST_F(SettingsRunnerTest, BadFilesTable) {
  const std::string noKeys =
      "settings.txt: lines 1-12 hold NUL bytes (saved as UTF-16?) and lines 4-12 give no key (code 0); "
      "the game cannot be controlled\n";
  struct Case {
    const char* name;
    std::string text;
    const char* window;
    const char* effects;
    const char* rate;  // after the speed key's press: 65535 when it works
    std::string warning;  // the line on standard error, or "" for none
  } cases[] = {
      {"shipped", kShipped, "480x432", "1", "65535", ""},
      {"UTF-16", Utf16(kShipped), "160x144", "0", "60", noKeys},
      {"UTF-16 with byte-order mark", "\xff\xfe" + Utf16(kShipped), "160x144", "0", "60", noKeys},
      {"UTF-8 with byte-order mark", "\xef\xbb\xbf" + kShipped, "480x432", "1", "65535", ""},
      {"speed key code 0", kShipped.substr(0, kShipped.find("81\t")) + "0\r\n", "480x432", "1", "60",
       "settings.txt: line 12 gives no key (code 0); that key cannot be pressed\n"},
      {"speed key code 999", kShipped.substr(0, kShipped.find("81\t")) + "999\r\n", "480x432", "1", "60",
       "settings.txt: line 12 gives no key (code 999); that key cannot be pressed\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::ofstream(root_ / "settings.txt", std::ios::binary) << c.text;
    const runner_trace::SimRun run = Simulate();
    ASSERT_EQ(run.status, 0) << run.otherOutput;
    ASSERT_EQ(run.trace.size(), 3u);
    EXPECT_EQ(run.trace[0].at("window"), c.window);
    EXPECT_EQ(run.trace[0].at("effects"), c.effects);
    EXPECT_EQ(run.trace[2].at("rate"), c.rate);
    if (c.warning.empty()) {
      EXPECT_EQ(run.otherOutput.find("settings.txt"), std::string::npos) << run.otherOutput;
    } else {
      EXPECT_NE(run.otherOutput.find(c.warning), std::string::npos) << run.otherOutput;
      EXPECT_EQ(run.otherOutput.find("settings.txt"), run.otherOutput.rfind("settings.txt"))
          << "one line: " << run.otherOutput;
    }
  }
}

// A first line of 100 MB (a description that never ends in a line feed
// until then) is passed over: the other lines still count.
TEST_F(SettingsRunnerTest, HundredMegabyteLineIsPassedOver) {
  {
    std::ofstream file(root_ / "settings.txt", std::ios::binary);
    file << "1\t\t";
    const std::string block(1 << 20, 'x');
    for (int i = 0; i < 100; ++i) file << block;
    file << "\r\n" << kShipped.substr(kShipped.find('\n') + 1);
  }
  ASSERT_GT(fs::file_size(root_ / "settings.txt"), 100u << 20);
  const runner_trace::SimRun run = Simulate();
  ASSERT_EQ(run.status, 0) << run.otherOutput;
  ASSERT_EQ(run.trace.size(), 3u);
  EXPECT_EQ(run.trace[0].at("window"), "480x432");
  EXPECT_EQ(run.trace[0].at("effects"), "1");
  EXPECT_EQ(run.trace[2].at("rate"), "65535");
  EXPECT_EQ(run.otherOutput.find("settings.txt"), std::string::npos) << run.otherOutput;
}

}  // namespace
