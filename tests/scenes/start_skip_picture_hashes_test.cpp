// The hand-over of every Start skip, pass by pass, against the runner's
// picture checksums recorded from a build whose pictures are known good
// (start_skip_picture_hashes.txt): Start in the first part and in the
// second (there under the wave), each landing on the title at its frame 694
// with the logos in place; Start on the title while its tree still rises,
// which starts the title again at frame 694; and Start on that title, whose
// white rises until the file select fades in. Each section runs from a few
// passes before the press to the prompt's first blink (or the file select's
// steady picture); the trace fields on the passes of each hand-over say
// when a skip no longer happens where the sections expect it. A deliberate
// change of those pictures is recorded again with scripts/record-pictures.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "support/PictureHashFiles.h"
#include "support/RunnerTrace.h"
#include "support/StoryKeys.h"

namespace {

using picture_files::Boundary;
using picture_files::PassesFromTo;

const picture_files::PictureFile& StartSkipFile() {
  static const picture_files::PictureFile file{
      "scenes/start_skip_picture_hashes.txt",
      {"The window's picture= checksum (varnholt-sim --picture-hash-passes, built-in settings: zoom 3) on every pass",
       "around each Start skip of the opening and the title, from power-on with Start tapped on the passes named.",
       picture_files::kLineFormat},
      {{"",
        story_keys::TapsOf("F", {1000}),
        3,
        {{"Start on pass 1000, the first part's frame 1000: the mountains, then the title at frame 694 and the "
          "prompt's first blink",
          PassesFromTo(990, 1085)}}},
       {"",
        story_keys::TapsOf("F", {3400}),
        3,
        {{"Start on pass 3400, the second part's frame 1198 under the wave: the title at frame 694 without the wave "
          "and the prompt's first blink",
          PassesFromTo(3390, 3485)}}},
       {"",
        story_keys::TapsOf("F", {3954, 4000}),
        3,
        {{"Start on pass 3954, the title's frame 300 with the birds: the title again at frame 694",
          PassesFromTo(3944, 3999)},
         {"Start on pass 4000 on that title: the white rising, the file select from pass 4030 fading in",
          PassesFromTo(4000, 4045)}}}}};
  return file;
}

struct Skip {
  const char* name;
  const char* what;                // as the test list shows it
  size_t recording;                // of StartSkipFile()
  std::vector<Boundary> handOver;  // the trace around the press
};

const std::vector<Skip>& Skips() {
  static const std::vector<Skip> skips{
      {"FirstPart",
       "Start in the first part on pass 1000",
       0,
       {{999, "state", "IntroState"},
        {999, "scene", "1000"},
        {1000, "state", "IntroStateThirdPart"},
        {1000, "scene", "0"},
        {1001, "scene", "695"},
        {1001, "sounds", "music/qmxTitleScreenIntro.ogg"}}},
      {"SecondPartUnderTheWave",
       "Start in the second part, under the wave, on pass 3400",
       1,
       {{3399, "state", "IntroStateSecondPart"},
        {3399, "scene", "1198"},
        {3400, "state", "IntroStateThirdPart"},
        {3400, "distort", "1"},
        {3401, "distort", "0"},
        {3401, "scene", "695"},
        {3401, "sounds", "music/qmxTitleScreenIntro.ogg"}}},
      {"TitleBeforeItsLogoThenTitle",
       "Start on the title before its logo on pass 3954, then again on pass 4000",
       2,
       {{3953, "scene", "300"},
        {3954, "state", "IntroStateThirdPart"},
        {3954, "scene", "0"},
        {3955, "scene", "695"},
        {3955, "sounds", "music/qmxTitleScreenIntro.ogg"},
        {4000, "sounds", "sounds/qmxMenuSelected.wav"},
        {4029, "state", "IntroStateThirdPart"},
        {4030, "state", "FileSelectState"},
        {4031, "sounds", "music/qmxFileSelect.ogg"}}},
  };
  return skips;
}

void PrintTo(const Skip& skip, std::ostream* out) { *out << skip.what; }

class StartSkipPictureHashesTest : public ::testing::TestWithParam<Skip> {};

TEST_P(StartSkipPictureHashesTest, EveryPassAroundTheHandOver) {
  const Skip& skip = GetParam();
  const runner_trace::Trace trace = picture_files::HoldOrRecord(StartSkipFile(), skip.recording);
  picture_files::ExpectBoundaries(trace, skip.handOver);
}

INSTANTIATE_TEST_SUITE_P(EachSkip, StartSkipPictureHashesTest, ::testing::ValuesIn(Skips()),
                         [](const ::testing::TestParamInfo<Skip>& param) { return std::string(param.param.name); });

}  // namespace
