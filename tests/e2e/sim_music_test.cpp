// The runner and the music decoder's thread: what a run shows never depends
// on how fast that thread is, and the opening, played again and again, keeps
// no more decoded music alive than its first time through.
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/RunCommand.h"
#include "support/ScratchFolder.h"

namespace {

using run_command::BinPath;
using run_command::CommandResult;
using run_command::Quote;
using run_command::RunCommand;

// The opening up to the title's looping track, which starts at pass 4686
// after the title has waited at its frames 694 and 695 for two tracks.
constexpr int kThroughTheTitleWaits = 4700;
// One cycle of the opening left alone: the same pass of the next cycle.
constexpr int kOpeningCycle = 8993;

class SimMusicTest : public ::testing::Test {
 protected:
  CommandResult Sim(const std::string& args) {
    CommandResult result = RunCommand(Quote(BinPath("varnholt-sim")) + " --root " + Quote(root_.Path().string()) +
                                      " " + args);
    EXPECT_EQ(result.status, 0) << args << ": " << result.err;
    return result;
  }

  // The trace lines of the output, skipping anything else.
  static std::vector<std::string> TraceLines(const std::string& out) {
    std::vector<std::string> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) {
      if (line.starts_with("pass=")) lines.push_back(line);
    }
    return lines;
  }

  // The figure of --sound-memory.
  static long long SoundBytes(const std::string& err) {
    const std::string marker = "decoded sound alive after pass ";
    size_t at = err.find(marker);
    if (at == std::string::npos) return -1;
    at = err.find(": ", at);
    return at == std::string::npos ? -1 : std::stoll(err.substr(at + 2));
  }

  scratch::ScratchFolder root_{"varnholt-sim-music"};
};

TEST_F(SimMusicTest, SlowDecoderLeavesEveryTraceFieldAsItIs) {
  const std::string frames = "--trace --frames " + std::to_string(kThroughTheTitleWaits);
  const std::vector<std::string> usual = TraceLines(Sim(frames).out);
  const std::vector<std::string> slow = TraceLines(Sim(frames + " --decoder-delay 300").out);
  ASSERT_EQ(usual.size(), static_cast<size_t>(kThroughTheTitleWaits));
  ASSERT_EQ(slow.size(), usual.size());
  int starts = 0;
  for (size_t pass = 0; pass < usual.size(); ++pass) {
    ASSERT_EQ(slow[pass], usual[pass]) << "pass " << pass;
    if (usual[pass].find(" sounds=music/") != std::string::npos) ++starts;
  }
  EXPECT_EQ(starts, 5) << "every track of the opening and the title started";
}

// The figure is read once every decoder has finished, so that the looping
// track, which still decodes ahead when it is asked for, counts in full
// whatever the decoder's speed.
TEST_F(SimMusicTest, OpeningLeftAloneKeepsNoMoreDecodedMusicEachTime) {
  const std::string first = "--sound-memory --frames " + std::to_string(kThroughTheTitleWaits);
  const long long usual = SoundBytes(Sim(first).err);
  const long long slow = SoundBytes(Sim(first + " --decoder-delay 300").err);
  const long long second =
      SoundBytes(Sim("--sound-memory --frames " + std::to_string(kThroughTheTitleWaits + kOpeningCycle)).err);
  ASSERT_GT(usual, 0) << "the looping track plays";
  EXPECT_EQ(slow, usual) << "with a slow decoder";
  EXPECT_EQ(second, usual) << "one opening later";
}

}  // namespace
