// Every pass of the opening and the title left alone, from power-on until
// the title hands back to the opening and the opening's credits fade in
// again, against the runner's picture checksums recorded from a build whose
// pictures are known good (opening_picture_hashes.txt): the first part's
// credits, letterbox, mountains, panoramas and fade to white; the second
// part's room, walk, relic, glow, wave and whitening; the title's tree with
// its clouds and birds, the logo and the flashes, then the prompt blinking
// through the introduction track and the looping track up to the title's
// frame 5000. A bird's wing frame, a fader one step late or a bar on
// another layer moves the picture of some pass here. The trace fields on
// each part's first and last passes say when a part no longer begins or
// ends where the sections do. A deliberate change of those pictures is
// recorded again with scripts/record-pictures.
#include <gtest/gtest.h>

#include "support/PictureHashFiles.h"
#include "support/RunnerTrace.h"

namespace {

using picture_files::ExpectBoundaries;
using picture_files::PassesFromTo;

const picture_files::PictureFile& OpeningFile() {
  static const picture_files::PictureFile file{
      "scenes/opening_picture_hashes.txt",
      {"The window's picture= checksum (varnholt-sim --picture-hash-passes, built-in settings: zoom 3) on every pass",
       "of the opening and the title from power-on with no key, until the opening begins again.",
       picture_files::kLineFormat},
      {{"",
        "",
        3,
        {{"the first part, frames 0 to 2200: the credits, the letterbox, the mountains with the rider, the hero "
          "panorama, the castle panorama and the fade to white; and the hand-over",
          PassesFromTo(0, 2201)},
         {"the second part, frames 0 to 1450: the torch-lit room and the walk, the relic, the glow and the float, "
          "the wave, the fall and the whitening; and the hand-over",
          PassesFromTo(2202, 3653)},
         {"the title, frames 0 to 693: the tree rising with its clouds and birds, the logo unfolding and the three "
          "white flashes",
          PassesFromTo(3654, 4347)},
         // The timeline waits at frame 695 until the introduction track has ended.
         {"the title at its frames 694 and 695: the prompt blinking under the introduction track",
          PassesFromTo(4348, 4686)},
         {"the title, frames 696 to 5000: the prompt blinking under the looping track; and the hand-over",
          PassesFromTo(4687, 8992)},
         {"the opening again: the first part's credits fading in (frames 0 to 30)", PassesFromTo(8993, 9023)}}}}};
  return file;
}

TEST(OpeningPictureHashesTest, EveryPassFromPowerOnUntilTheOpeningBeginsAgain) {
  const runner_trace::Trace trace = picture_files::HoldOrRecord(OpeningFile(), 0);
  ExpectBoundaries(trace, {{0, "state", "IntroState"},
                           {2200, "state", "IntroState"},
                           {2200, "scene", "2201"},
                           {2201, "state", "IntroStateSecondPart"},
                           {2201, "scene", "0"},
                           {2202, "sounds", "music/qmxIntro2.ogg"},
                           {3652, "state", "IntroStateSecondPart"},
                           {3652, "scene", "1451"},
                           {3653, "state", "IntroStateThirdPart"},
                           {3653, "scene", "0"},
                           {3654, "sounds", "music/qmxIntro3.ogg"},
                           {4347, "scene", "694"},
                           {4348, "scene", "695"},
                           {4348, "sounds", "music/qmxTitleScreenIntro.ogg"},
                           {4685, "scene", "695"},
                           {4686, "scene", "696"},
                           {4686, "sounds", "music/qmxTitleScreenLoop.ogg"},
                           {8991, "state", "IntroStateThirdPart"},
                           {8991, "scene", "5001"},
                           {8992, "state", "IntroState"},
                           {8992, "scene", "0"},
                           {8993, "scene", "1"}});
}

}  // namespace
