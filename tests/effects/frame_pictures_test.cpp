// The window's pictures of whole runs at every zoom, against the runner's
// picture checksums recorded from a build whose pictures are known good
// (frame_picture_hashes.txt): the opening with its steady wave and the
// masked frames after it, a game started from the file select with the
// ripple under the dialog, and a new game that walks into a room scroll and
// then warps to another room. Every step of the post-process (frame copy,
// status rows, capture overlay, distortion, zoom, fade) and of the layer
// replay shows in these pictures, so any change to a drawing path that
// moves a single pixel fails here with the pass and zoom. A deliberate
// change of those pictures is recorded again with scripts/record-pictures.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "support/GameStartKeys.h"
#include "support/PictureHashFiles.h"
#include "support/RunnerTrace.h"

namespace {

struct PictureRun {
  std::string name;
  std::string args;  // runner options besides the root, frames, keys and picture passes
  std::string keys;  // the key script
  std::vector<size_t> passes;
};

const std::vector<PictureRun>& Runs() {
  static const std::vector<PictureRun> runs{
      // The opening as it plays with no key: the credits and pictures of its
      // first part, the relic room under the steady wave (3388 to 3651) as
      // it fades out, and the title after it, cleared in the mask colour.
      {"opening", "", "", {100, 1000, 2300, 3450, 3500, 3580, 3620, 3630, 3700, 4200}},

      // Start, the file select, the awakening with its dialog, and the ripple
      // of the first room (1268 to 1388) as the hero lands.
      {"game start", "", story_keys::GameStartKeys(), {130, 160, 240, 400, 900, 1268, 1300, 1350, 1388, 1389, 1400}},

      // A new game (the ripple from pass 0), a walk right through the room
      // scroll (207 to 255), then a warp to room 193: waves growing under a
      // fade to white, the room swap at 465, the waves dying down as the
      // fade clears, and the undistorted captures the frame shows after it.
      {"walk and warp",
       "--new-game --warp 300:2:193",
       "120 RIGHT down\n240 RIGHT up\n",
       {30, 100, 210, 230, 256, 301, 340, 400, 464, 465, 500, 570, 629, 630, 660}},
  };
  return runs;
}

constexpr int kZooms = 4;

// Every run at zoom 1 to 4, in that order: recording run * 4 + zoom - 1.
const picture_files::PictureFile& FramePicturesFile() {
  static const picture_files::PictureFile file = [] {
    picture_files::PictureFile f{
        "effects/frame_picture_hashes.txt",
        {"The window's picture= checksum (varnholt-sim --picture-hash-passes) on chosen passes of three runs at",
         "every zoom (a settings file of the built-in values but the zoom), as frame_pictures_test.cpp plays them.",
         picture_files::kLineFormat},
        {}};
    for (const PictureRun& run : Runs()) {
      for (int zoom = 1; zoom <= kZooms; ++zoom) {
        const std::string title = run.name + " at zoom " + std::to_string(zoom);
        f.recordings.push_back({run.args, run.keys, zoom, {{title, run.passes}}});
      }
    }
    return f;
  }();
  return file;
}

struct Case {
  size_t run;
  int zoom;
};

// How a case shows in test listings (in place of its bytes).
void PrintTo(const Case& c, std::ostream* out) { *out << Runs()[c.run].name << " at zoom " << c.zoom; }

class FramePicturesTest : public ::testing::TestWithParam<Case> {};

TEST_P(FramePicturesTest, EveryShotMatchesItsRecordedChecksum) {
  const PictureRun& run = Runs()[GetParam().run];
  const int zoom = GetParam().zoom;
  const runner_trace::Trace trace =
      picture_files::HoldOrRecord(FramePicturesFile(), GetParam().run * kZooms + static_cast<size_t>(zoom - 1));
  const std::string window = std::to_string(160 * zoom) + "x" + std::to_string(144 * zoom);
  for (size_t pass : run.passes) {
    if (pass >= trace.size()) break;  // a short trace has failed the test already
    EXPECT_EQ(trace[pass].at("window"), window) << run.name << ", zoom " << zoom << ", pass " << pass;
  }
}

std::vector<Case> AllCases() {
  std::vector<Case> cases;
  for (size_t run = 0; run < Runs().size(); ++run) {
    for (int zoom = 1; zoom <= kZooms; ++zoom) cases.push_back({run, zoom});
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(RunsAtEveryZoom, FramePicturesTest, ::testing::ValuesIn(AllCases()),
                         [](const ::testing::TestParamInfo<Case>& param) {
                           std::string name = Runs()[param.param.run].name;
                           for (char& c : name) {
                             if (c == ' ') c = '_';
                           }
                           return name + "_zoom" + std::to_string(param.param.zoom);
                         });

}  // namespace
