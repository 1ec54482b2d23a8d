// The volumes and playback rates the scenes set, seen in the runner's
// `playing` field on the pass each is set: the second opening part's music
// turned down for the white fade, and the title's logo sound slowed down
// (its later speed-up goes to a channel that has already stopped). Every
// other channel of these runs plays at volume 1 and rate 1.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SoundRuns.h"
#include "support/RunnerTrace.h"

namespace {

using sound_runs::Field;
using sound_runs::Setting;

// Left alone from power-on: the second opening part's frame f runs on pass
// 2202 + f, the title's frame f on pass 3654 + f.
TEST(VolumeRateTest, TheOpeningAndTheTitleLeftAlone) {
  constexpr size_t kSecond = 2202, kTitle = 3654;
  constexpr int kFrames = static_cast<int>(kTitle) + 700;
  const runner_trace::Trace trace = sound_runs::Play("", "", kFrames);
  ASSERT_EQ(trace.size(), static_cast<size_t>(kFrames));
  ASSERT_EQ(Field(trace, kSecond, "state"), "IntroStateSecondPart");
  ASSERT_EQ(Field(trace, kTitle, "state"), "IntroStateThirdPart");
  ASSERT_EQ(sound_runs::FirstStart(trace, kTitle, "sounds/qmxLogoAppear.wav"), static_cast<long>(kTitle + 670));
  sound_runs::ExpectVolumesAndRates(
      trace, {
                 {"the second part's music at 0.925 from its frame 1400 until it stops at 1450",
                  "music/qmxIntro2.ogg", kSecond + 1400, kSecond + 1449, "0.925", "1"},
                 {"the title's logo sound at rate 0.2 from frame 673 until it stops at 675",
                  "sounds/qmxLogoAppear.wav", kTitle + 673, kTitle + 674, "1", "0.2"},
             });
  // Before its frame 1400 the second part's music plays at full volume, and
  // both channels stop where their scenes stop them.
  for (size_t pass : {kSecond, kSecond + 1399}) {
    EXPECT_NE(trace.Text(pass).find(":music/qmxIntro2.ogg:1:1"), std::string::npos) << trace.Text(pass);
  }
  EXPECT_EQ(trace.Text(kSecond + 1450).find("qmxIntro2"), std::string::npos) << trace.Text(kSecond + 1450);
  EXPECT_EQ(Field(trace, kTitle + 675, "playing").find("qmxLogoAppear"), std::string::npos)
      << "the logo sound is stopped for the sword sound";
  // The rate of 10 on frame 680 goes to the stopped logo channel: the sword
  // sound, started on a fresh channel, keeps its normal rate.
  EXPECT_NE(Field(trace, kTitle + 680, "playing").find(":sounds/qmxGetSword.wav:1:1"), std::string::npos)
      << trace.Text(kTitle + 680);
}

// Start on the title, the file select with its music and menu sounds, the
// awakening with its music and the letters of its dialog, and the start of
// play; then a new game with the sword (its slashes and the currency
// counter's sound): no scene or object sets a volume or a rate here.
TEST(VolumeRateTest, MenusDialogLettersAndPlayKeepFullVolumeAndNormalRate) {
  std::string keys = sound_runs::TapsOf("F", {60, 120}) + sound_runs::TapsOf("UP", {160}) +
                     sound_runs::TapsOf("A", {200}) + sound_runs::TapsOf("RIGHT", {230}) +
                     sound_runs::TapsOf("A", {240});
  for (int pass = 640; pass <= 1160; pass += 6) keys += sound_runs::TapsOf("A", {pass});
  const runner_trace::Trace start = sound_runs::Play("", keys, 1400);
  ASSERT_EQ(start.size(), 1400u);
  for (const char* name : {"music/qmxFileSelect.ogg", "sounds/qmxError.wav", "sounds/qmxMenuCursor.wav",
                           "music/qmxSivrel.ogg", "sounds/qmxDialogLetter.wav", "sounds/qmxBeginQuest.wav"}) {
    EXPECT_GE(sound_runs::FirstStart(start, 0, name), 0) << name << " plays in this run";
  }
  sound_runs::ExpectVolumesAndRates(start, {});

  const std::string sword = "150 A down\n151 A up\n200 S down\n201 S up\n230 RIGHT down\n246 RIGHT up\n"
                            "250 DOWN down\n300 DOWN up\n305 RIGHT down\n340 RIGHT up\n" +
                            sound_runs::TapsOf("A", {345, 350});
  const runner_trace::Trace play = sound_runs::Play("--new-game", sword, 400, true);
  ASSERT_EQ(play.size(), 400u);
  EXPECT_GE(sound_runs::FirstStart(play, 0, "sounds/qmxGlimmGet.wav"), 0);
  sound_runs::ExpectVolumesAndRates(play, {});
}

// The story of the first rooms: the fairies' dialogs, Tolvra's looping
// music, her taps, jumps and book drop, the book's flash and the opening
// again; nothing here sets a volume or a rate either.
TEST(VolumeRateTest, TheStoryKeepsFullVolumeAndNormalRate) {
  const runner_trace::Trace trace = sound_runs::Play("--new-game", sound_runs::StoryKeys(), 4560);
  ASSERT_EQ(trace.size(), 4560u);
  for (const char* name : {"music/qmxTolvra.ogg", "sounds/qmxSwordTap.wav", "sounds/qmxEnemyJump.wav",
                           "sounds/qmxGetSword.wav", "music/qmxIntro.ogg"}) {
    EXPECT_GE(sound_runs::FirstStart(trace, 0, name), 0) << name << " plays in this run";
  }
  sound_runs::ExpectVolumesAndRates(trace, {});
}

}  // namespace
