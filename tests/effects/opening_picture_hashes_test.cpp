// Every pass of the opening's fades, its letterbox bars and the title's
// white flashes, against the runner's picture checksums recorded from a
// build whose pictures are known good (opening_picture_hashes.txt): the
// credits fading in and out, the white screen with the bars sliding in over
// it, the mountains fading in from white, the first part's fade to white,
// the second part's cover, wave and whitening, the title's fade-in and its
// three flashes. A fader that steps one frame late or a bar on another
// layer moves the picture of some pass here. A deliberate change of those
// pictures is recorded again with scripts/record-pictures.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "PictureHashFiles.h"
#include "platform/PixelBuffer.h"
#include "support/RunnerTrace.h"
#include "support/ScratchFolder.h"

namespace {

using picture_files::PassesFromTo;

const picture_files::PictureFile& OpeningFile() {
  static const picture_files::PictureFile file{
      "opening_picture_hashes.txt",
      {"The window's picture= checksum (varnholt-sim --picture-hash-passes, built-in settings: zoom 3) on every pass",
       "of the opening's fades, its letterbox and the title's flashes, from power-on with no key.",
       picture_files::kLineFormat},
      {{"",
        "",
        3,
        {{"the first part: the credits picture fading in (frames 0 to 30)", PassesFromTo(0, 30)},
         {"the first part: the credits fading out to white, the white screen, the letterbox sliding in, the "
          "mountains fading in from white (frames 186 to 390)",
          PassesFromTo(186, 390)},
         {"the first part: the fade to white and the hand-over (frames 2145 to 2200)", PassesFromTo(2145, 2201)},
         {"the second part: its cover fading out (frames 0 to 33)", PassesFromTo(2202, 2235)},
         {"the second part: the white cover rising, the wave starting, the fade amount taking over (frames 1150 "
          "to 1215)",
          PassesFromTo(3352, 3417)},
         {"the second part: the window whitening before the title (frames 1395 to 1451)", PassesFromTo(3597, 3653)},
         {"the title: its cover fading out (frames 0 to 28)", PassesFromTo(3654, 3682)},
         {"the title: the logo's last steps and the three white flashes (frames 676 to 698)",
          PassesFromTo(4330, 4352)}}}}};
  return file;
}

std::string Field(const runner_trace::Trace& trace, size_t pass, const std::string& key) {
  if (pass >= trace.size()) return "";
  const auto it = trace[pass].find(key);
  return it == trace[pass].end() ? "" : it->second;
}

TEST(OpeningPictureHashesTest, EveryPassOfTheFadesTheLetterboxAndTheFlashes) {
  picture_files::HoldOrRecord(OpeningFile(), 0);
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

// --picture-hash gives every pass its checksum; --picture-hash-passes gives
// the passes it lists the same checksum and the others none. A list the
// runner cannot read is a bad command line.
TEST(OpeningPictureHashesTest, ChosenPassesCarryTheChecksumOfEveryPassAndOthersNone) {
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
