// What the mixer plays, heard from outside: the runner's --audio recording
// of the opening against oggdec's decoding of the track it plays (a decoder
// that is not the game's own), and the recording's independence from the
// decoder's speed.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/RunnerTrace.h"
#include "support/ScratchFolder.h"
#include "support/SoundFiles.h"

namespace fs = std::filesystem;

namespace {

using sound_files::kFramesPerPass;
constexpr size_t kTrackPass = 252;      // the first opening part plays its music on its frame 252
constexpr size_t kSecondPart = 2202;    // and the second part starts its own on its first pass

std::string Bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The first opening part left alone: silence, then from the first frame of
// pass 252 the opening track sample for sample in both channels, then
// silence again after its end, up to the second part's first pass.
TEST(RecordedAudioTest, TheOpeningIsSilentThenItsFirstTrackAsOggdecDecodesIt) {
  scratch::ScratchFolder root("varnholt-recorded-audio");
  runner_trace::CopyRooms(root.Path());
  const fs::path audio = root / "audio.wav";
  const runner_trace::Trace trace =
      runner_trace::PlayThrough(root.Path(), kSecondPart, "", "--audio " + runner_trace::Quote(audio.string()));
  ASSERT_EQ(trace.size(), kSecondPart);
  const auto sounds = trace[kTrackPass].find("sounds");
  ASSERT_TRUE(sounds != trace[kTrackPass].end() && sounds->second == "music/qmxIntro.ogg") << trace.Text(kTrackPass);

  const sound_files::WavSamples recorded = sound_files::ReadWav(audio);
  EXPECT_EQ(recorded.channels, 2);
  EXPECT_EQ(recorded.rate, 44100);
  ASSERT_EQ(recorded.Frames(), kSecondPart * kFramesPerPass) << "735 frames for every pass";
  EXPECT_EQ(recorded.declaredBytes, recorded.samples.size() * 2);
  EXPECT_EQ(fs::file_size(audio), 44 + recorded.samples.size() * 2) << "a 44-byte header, then the samples";

  const sound_files::WavSamples track =
      sound_files::DecodeWithOggdec(fs::path(VARNHOLT_SOURCE_DIR) / "assets/music/qmxIntro.ogg", root.Path());
  ASSERT_EQ(track.channels, 1);
  ASSERT_EQ(track.rate, 44100);
  const size_t start = kTrackPass * kFramesPerPass;
  const size_t end = start + track.Frames();
  ASSERT_LT(end, recorded.Frames()) << "the track ends within the first part";

  size_t firstWrong = recorded.Frames(), wrong = 0;
  for (size_t f = 0; f < recorded.Frames(); ++f) {
    const int16_t expected = f >= start && f < end ? track.samples[f - start] : 0;
    if (recorded.samples[2 * f] != expected || recorded.samples[2 * f + 1] != expected) {
      if (wrong++ == 0) firstWrong = f;
    }
  }
  EXPECT_EQ(wrong, 0u) << "frames that differ; the first is frame " << firstWrong << " (pass "
                       << firstWrong / kFramesPerPass << "), the track runs over frames " << start << " to " << end;
}

// The opening, the title's three tracks and its sounds recorded twice, the
// second time with every music decoder slowed down: the same bytes.
TEST(RecordedAudioTest, ASlowDecoderRecordsTheSameBytes) {
  constexpr int kFrames = 4400;  // up to the title's introduction track
  std::vector<std::string> recordings;
  for (const char* delay : {"", "--decoder-delay 300"}) {
    SCOPED_TRACE(delay);
    scratch::ScratchFolder root("varnholt-recorded-audio");
    runner_trace::CopyRooms(root.Path());
    const fs::path audio = root / "audio.wav";
    runner_trace::PlayThrough(root.Path(), kFrames, "",
                              std::string(delay) + " --audio " + runner_trace::Quote(audio.string()));
    recordings.push_back(Bytes(audio));
  }
  ASSERT_EQ(recordings[0].size(), 44 + kFrames * kFramesPerPass * 4);
  EXPECT_TRUE(recordings[0] == recordings[1]) << "the recordings differ";
}

// A recording that cannot be written is an error of the command line's
// kind, named on standard error.
TEST(RecordedAudioTest, ARecordingThatCannotBeWrittenFailsTheRun) {
  scratch::ScratchFolder root("varnholt-recorded-audio");
  runner_trace::CopyRooms(root.Path());
  for (const std::string& path : {(root / "missing" / "audio.wav").string(), std::string("/dev/full")}) {
    SCOPED_TRACE(path);
    const runner_trace::SimRun run = runner_trace::RunSim(root.Path(), 30, "", "--audio " + runner_trace::Quote(path));
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.otherOutput.find("varnholt-sim: cannot write \"" + path + "\""), std::string::npos)
        << run.otherOutput;
  }
}

}  // namespace
