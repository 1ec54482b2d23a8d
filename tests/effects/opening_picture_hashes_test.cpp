// Every pass of the opening's fades, its letterbox bars and the title's
// white flashes, against the runner's picture checksums recorded from a
// build whose pictures are known good (opening_picture_hashes.txt): the
// credits fading in and out, the white screen with the bars sliding in over
// it, the mountains fading in from white, the first part's fade to white,
// the second part's cover, wave and whitening, the title's fade-in and its
// three flashes. A fader that steps one frame late or a bar on another
// layer moves the picture of some pass here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/PixelBuffer.h"
#include "support/RunnerTrace.h"
#include "support/ScratchFolder.h"

namespace fs = std::filesystem;

namespace {

struct Expected {
  size_t pass;
  std::string hash;
  std::string part;  // the comment above it in the file
};

std::vector<Expected> ReadExpected() {
  std::ifstream in(fs::path(VARNHOLT_SOURCE_DIR) / "tests/effects/opening_picture_hashes.txt");
  std::vector<Expected> expected;
  std::string part;
  for (std::string line; std::getline(in, line);) {
    if (line.empty()) continue;
    if (line[0] == '#') {
      part = line.substr(std::min(line.size(), line.find_first_not_of("# ")));
      continue;
    }
    std::istringstream fields(line);
    std::string passes, hash;
    fields >> passes >> hash;
    const size_t dash = passes.find('-');
    const size_t first = std::stoul(passes.substr(0, dash));
    const size_t last = dash == std::string::npos ? first : std::stoul(passes.substr(dash + 1));
    for (size_t pass = first; pass <= last; ++pass) expected.push_back({pass, hash, part});
  }
  return expected;
}

std::string Field(const runner_trace::Trace& trace, size_t pass, const std::string& key) {
  if (pass >= trace.size()) return "";
  const auto it = trace[pass].find(key);
  return it == trace[pass].end() ? "" : it->second;
}

TEST(OpeningPictureHashesTest, EveryPassOfTheFadesTheLetterboxAndTheFlashes) {
  const std::vector<Expected> expected = ReadExpected();
  ASSERT_GT(expected.size(), 500u);
  scratch::ScratchFolder root("varnholt-picture-hashes");
  runner_trace::CopyRooms(root.Path());
  const int frames = static_cast<int>(expected.back().pass) + 1;
  const runner_trace::Trace trace = runner_trace::PlayThrough(root.Path(), frames, "", "--picture-hash");
  ASSERT_EQ(trace.size(), static_cast<size_t>(frames));
  int wrong = 0;
  for (const Expected& e : expected) {
    const std::string actual = Field(trace, e.pass, "picture");
    if (actual != e.hash && ++wrong <= 12) {
      ADD_FAILURE() << "pass " << e.pass << " (" << e.part << "): picture=" << actual << ", recorded " << e.hash;
    }
  }
  EXPECT_EQ(wrong, 0) << "passes whose picture differs from the recorded one";
}

// The checksum is FNV-1a over the bytes R, G, B, A of the picture that
// --shot saves, rows from the top.
TEST(OpeningPictureHashesTest, TheChecksumIsThatOfTheShotOfThePass) {
  scratch::ScratchFolder root("varnholt-picture-hashes");
  runner_trace::CopyRooms(root.Path());
  const std::vector<size_t> passes = {0, 245, 300};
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

}  // namespace
