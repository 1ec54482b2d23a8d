// Every pass of the story's scenes against the runner's picture checksums
// recorded from a build whose pictures are known good: the awakening of a
// game started from the title, with Brem's drop into the first room after
// it (game_start_picture_hashes.txt), and in a new game the drop, Tolvra's
// introduction, the book drop, the return to play and the touch of the
// book up to the opening again (story_picture_hashes.txt). A scene step
// that moves a sprite by part of a pixel shows only here, on the passes
// where the picture crosses a whole pixel; the trace holds no position of
// a scene's own sprites. A deliberate change of those pictures is recorded
// again with scripts/record-pictures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/GameStartKeys.h"
#include "support/PictureHashFiles.h"
#include "support/RunnerTrace.h"
#include "support/StoryKeys.h"

namespace {

using picture_files::ExpectBoundaries;
using picture_files::PassesFromTo;

const picture_files::PictureFile& GameStartFile() {
  static const picture_files::PictureFile file{
      "scenes/game_start_picture_hashes.txt",
      {"The window's picture= checksum (varnholt-sim --picture-hash-passes, built-in settings: zoom 3) on every pass",
       "of a game started from the title (the keys of tests/support/GameStartKeys.h): the awakening and the drop.",
       picture_files::kLineFormat},
      {{"",
        story_keys::GameStartKeys(),
        3,
        // The descent and the bobbing, dialog 8 (611 to 1128) and the fall.
        {{"the awakening (BeginGameState), from its first pass to the first pass of play", PassesFromTo(250, 1268)},
         // The spinning drop (to 1332), the standing hero, the ripple's end.
         {"Brem's drop into room 194 with the landing ripple, to the first steady picture",
          PassesFromTo(1269, 1389)}}}}};
  return file;
}

const picture_files::PictureFile& StoryFile() {
  static const picture_files::PictureFile file{
      "scenes/story_picture_hashes.txt",
      {"The window's picture= checksum (varnholt-sim --picture-hash-passes, built-in settings: zoom 3) on every pass",
       "of the story's scenes in a new game (--new-game, the keys of tests/support/StoryKeys.h).",
       picture_files::kLineFormat},
      {{"--new-game",
        story_keys::StoryKeys(),
        3,
        {{"a new game: Brem's drop into room 194 with the landing ripple, to the first steady picture",
          PassesFromTo(0, 120)},
         // The surprise mark, dialog 16 (2112 to 2314), the jump, the walks, the
         // hop and the book's throw under the rising white.
         {"Tolvra's introduction, from her scene's first frame to the hand-over at its frame 213",
          PassesFromTo(2092, 2496)},
         // The picture sliding in under the fading white, the wait for A (2719
         // to 2720), the white rising.
         {"the book drop (TolvraDropBookState)", PassesFromTo(2497, 2739)},
         // The white fading away, her hop, dialog 15 (2800 to 3110).
         {"the return to play, to the hero's release at her scene's frame 276", PassesFromTo(2740, 3111)},
         // The white flash, dialogs 19 and 20, the opening's first picture.
         {"the book touch, up to the first pass of the opening again", PassesFromTo(3655, 4256)}}}}};
  return file;
}

TEST(StoryPictureHashesTest, TheAwakeningAndTheDropAfterItFromTheTitle) {
  const runner_trace::Trace trace = picture_files::HoldOrRecord(GameStartFile(), 0);
  ExpectBoundaries(trace, {{249, "state", "FileSelectState"},
                           {250, "state", "BeginGameState"},
                           {1267, "state", "BeginGameState"},
                           {1268, "state", "GameState"},
                           {1388, "distort", "1"},
                           {1389, "distort", "0"}});
}

TEST(StoryPictureHashesTest, TolvrasScenesAndTheBookTouchInANewGame) {
  const runner_trace::Trace trace = picture_files::HoldOrRecord(StoryFile(), 0);
  ExpectBoundaries(trace, {{0, "state", "GameState"},
                           {119, "distort", "1"},
                           {120, "distort", "0"},
                           {2091, "tolvra", ""},
                           {2092, "tolvra", "1"},
                           {2496, "state", "GameState"},
                           {2497, "state", "TolvraDropBookState"},
                           {2739, "state", "TolvraDropBookState"},
                           {2740, "state", "GameState"},
                           {3111, "tolvra", "277"},
                           {3655, "fade", "-1.56"},
                           {3656, "fade", "-1.36"},
                           {4255, "state", "GameState"},
                           {4256, "state", "IntroState"}});
}

}  // namespace
