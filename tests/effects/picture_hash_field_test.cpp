// The runner's picture= field (--picture-hash, --picture-hash-passes), which
// the picture tests hold to their recorded files: its value on a pass is
// the checksum of that pass's shot, and a pass list gives the passes it
// names that value and the others none.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/PixelBuffer.h"
#include "support/RunnerTrace.h"
#include "support/ScratchFolder.h"

namespace {

std::string Field(const runner_trace::Trace& trace, size_t pass, const std::string& key) {
  if (pass >= trace.size()) return "";
  const auto it = trace[pass].find(key);
  return it == trace[pass].end() ? "" : it->second;
}

// The checksum is FNV-1a over the bytes R, G, B, A of the picture that
// --shot saves, rows from the top; also on a pass that shows the picture of
// the passes before it (30, after 24 to 29) and on the first pass of a new
// picture after such a run (191, after 186 to 190).
TEST(PictureHashFieldTest, TheChecksumIsThatOfTheShotOfThePass) {
  scratch::ScratchFolder root("varnholt-picture-hashes");
  runner_trace::CopyRooms(root.Path());
  const std::vector<size_t> passes = {0, 30, 191, 245, 300};
  std::string shots;
  for (size_t pass : passes) {
    shots += " --shot " + std::to_string(pass) + ":" +
             runner_trace::Quote((root / ("shot-" + std::to_string(pass) + ".png")).string());
  }
  const runner_trace::Trace trace = runner_trace::PlayThrough(root.Path(), 301, "", "--picture-hash" + shots);
  for (size_t pass : passes) {
    const auto picture = platform::LoadPixelBufferPNG((root / ("shot-" + std::to_string(pass) + ".png")).string());
    ASSERT_TRUE(picture) << "pass " << pass;
    uint64_t hash = 0xcbf29ce484222325ull;
    for (int y = 0; y < picture->Height(); ++y) {
      for (int x = 0; x < picture->Width(); ++x) {
        const uint32_t argb = picture->ReadPixel(x, y);
        for (int shift : {16, 8, 0, 24}) {
          hash ^= (argb >> shift) & 0xFFu;
          hash *= 0x100000001b3ull;
        }
      }
    }
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    EXPECT_EQ(Field(trace, pass, "picture"), text) << "pass " << pass;
  }
  EXPECT_NE(Field(trace, 0, "picture"), Field(trace, 245, "picture"));
}

// --picture-hash gives every pass its checksum; --picture-hash-passes gives
// the passes it lists the same checksum and the others none. A list the
// runner cannot read is a bad command line.
TEST(PictureHashFieldTest, ChosenPassesCarryTheChecksumOfEveryPassAndOthersNone) {
  scratch::ScratchFolder root("varnholt-picture-hashes");
  runner_trace::CopyRooms(root.Path());
  const runner_trace::Trace every = runner_trace::PlayThrough(root.Path(), 301, "", "--picture-hash");
  const runner_trace::Trace chosen =
      runner_trace::PlayThrough(root.Path(), 301, "", "--picture-hash-passes 0,245-247,300");
  ASSERT_EQ(every.size(), 301u);
  ASSERT_EQ(chosen.size(), 301u);
  for (size_t pass = 0; pass < every.size(); ++pass) {
    ASSERT_EQ(Field(every, pass, "picture").size(), 16u) << "pass " << pass;
    const bool listed = pass == 0 || (pass >= 245 && pass <= 247) || pass == 300;
    EXPECT_EQ(Field(chosen, pass, "picture"), listed ? Field(every, pass, "picture") : "") << "pass " << pass;
  }
  for (const std::string list : {"", "5-3", "x", "5,", ",5", "3-", "1-2-3"}) {
    const runner_trace::SimRun run =
        runner_trace::RunSim(root.Path(), 2, "", "--picture-hash-passes " + runner_trace::Quote(list));
    EXPECT_EQ(run.status, 2) << "\"" << list << "\"";
    EXPECT_NE(run.otherOutput.find("--picture-hash-passes needs PASS or FIRST-LAST"), std::string::npos)
        << run.otherOutput;
  }
}

}  // namespace
