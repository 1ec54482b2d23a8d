// The real audio path: the game in a window under Xvfb mixing onto SDL's
// disk audio driver, which writes what it is handed to a file (16-bit
// stereo at 44100 Hz, the format the game opens its device in). The file
// is silent until the opening's first track starts on pass 252, and from
// there holds that track sample for sample. Which pass the window shows is
// read from its picture: the black bars have slid fully in on pass 251,
// one pass before the track. When no device opens, the
// game falls back to SDL's dummy driver and still plays and closes
// normally. The track's samples are oggdec's decoding of its file, not the
// game's own, so a fault of the game's decoder cannot cancel out.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/RunCommand.h"
#include "support/ScratchFolder.h"
#include "support/SoundFiles.h"

namespace fs = std::filesystem;

namespace {

using run_command::BinPath;
using run_command::CommandResult;
using run_command::Quote;
using run_command::RunCommand;

constexpr int kRate = 44100;
constexpr size_t kBytesPerFrame = 4;  // two channels of 16 bits
constexpr int kFramesPerPass = kRate / 60;
constexpr int kBarsPass = 251;  // the black bars reach 24 rows
constexpr int kTrackPass = 252;  // the first opening part starts its music
// The driver takes 1024 frames (1.4 passes) at a time, and on a busy
// machine a pass may be presented, or the driver woken, a few passes late.
constexpr double kTolerancePasses = 5.0;

std::vector<int16_t> ReadSamples(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  std::vector<int16_t> samples(bytes.size() / 2);
  for (size_t i = 0; i < samples.size(); ++i) {
    const unsigned low = static_cast<uint8_t>(bytes[2 * i]), high = static_cast<uint8_t>(bytes[2 * i + 1]);
    samples[i] = static_cast<int16_t>(low | (high << 8));  // little-endian, as SDL's S16SYS here
  }
  return samples;
}

TEST(AudioDeviceTest, DiskDriverHearsSilenceThenTheOpeningTrackOnItsPass) {
  const scratch::ScratchFolder folder("varnholt-audio-device");
  std::filesystem::copy_file(BinPath("varnholt"), folder / "varnholt");
  const std::string audio = folder / "audio.raw";
  // A second and a half of sound after pass 251.
  const size_t bytes = 3 * kRate * kBytesPerFrame / 2;
  const std::string script = std::string(VARNHOLT_SOURCE_DIR) + "/tests/e2e/play-window.sh";
  const CommandResult result =
      RunCommand("SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=" + Quote(audio) + " bash " + Quote(script) + " " +
                 Quote(folder / "varnholt") + " " + Quote(audio) + " " + std::to_string(bytes));
  ASSERT_EQ(result.status, 0) << result.out << result.err;
  const std::string marker = "bars closed at byte ";
  const size_t at = result.out.find(marker);
  ASSERT_NE(at, std::string::npos) << result.out;
  const long barsFrame = std::atol(result.out.c_str() + at + marker.size()) / static_cast<long>(kBytesPerFrame);

  const std::vector<int16_t> samples = ReadSamples(audio);
  const long frames = static_cast<long>(samples.size() / 2);
  ASSERT_GE(static_cast<size_t>(frames - barsFrame) * kBytesPerFrame, bytes);
  long heard = 0;
  while (heard < frames && samples[2 * heard] == 0 && samples[2 * heard + 1] == 0) ++heard;
  ASSERT_LT(heard, frames) << "nothing but silence";

  const sound_files::WavSamples track =
      sound_files::DecodeWithOggdec(fs::path(VARNHOLT_SOURCE_DIR) / "assets/music/qmxIntro.ogg", folder.Path());
  ASSERT_EQ(track.rate, kRate);
  ASSERT_EQ(track.channels, 1);
  // The track's own first audible frame, which its fade-in may delay.
  size_t lead = 0;
  while (lead < track.Frames() && track.samples[lead] == 0) ++lead;
  const long start = heard - static_cast<long>(lead);
  ASSERT_GE(start, 0);

  const long expected = barsFrame + static_cast<long>(kTrackPass - kBarsPass) * kFramesPerPass;
  EXPECT_NEAR(static_cast<double>(start - expected) / kFramesPerPass, 0.0, kTolerancePasses)
      << "the track starts at frame " << start << "; pass 251 was shown at frame " << barsFrame;

  // From its start the device is handed the track itself, in both channels.
  const long compared = std::min<long>(frames - start, static_cast<long>(track.Frames()));
  ASSERT_GT(compared, kRate) << "less than a second of the track was written";
  long differing = 0;
  for (long i = 0; i < compared; ++i) {
    const size_t f = static_cast<size_t>(i);
    if (samples[2 * (start + i)] != track.samples[f] || samples[2 * (start + i) + 1] != track.samples[f]) ++differing;
  }
  EXPECT_EQ(differing, 0) << "of " << compared << " frames";
}

// Without a device (a driver SDL does not have, or the disk driver that
// cannot create its file) the game falls back to the dummy driver: it runs
// and closes with status 0, and nothing is written.
struct NoDevice {
  const char* name;
  const char* driver;
  const char* file;  // for the disk driver, under the test's folder
};

void PrintTo(const NoDevice& device, std::ostream* out) {
  *out << "SDL_AUDIODRIVER=" << device.driver << ", file " << device.file;
}

class AudioFallbackTest : public ::testing::TestWithParam<NoDevice> {};

TEST_P(AudioFallbackTest, GameStillPlaysAndClosesWithStatusZero) {
  const scratch::ScratchFolder folder("varnholt-audio-device");
  std::filesystem::copy_file(BinPath("varnholt"), folder / "varnholt");
  const std::string file = folder / GetParam().file;
  const std::string script = std::string(VARNHOLT_SOURCE_DIR) + "/tests/e2e/close-window.sh";
  const CommandResult result = RunCommand(std::string("SDL_AUDIODRIVER=") + GetParam().driver + " SDL_DISKAUDIOFILE=" +
                                          Quote(file) + " bash " + Quote(script) + " delete " +
                                          Quote(folder / "varnholt"));
  EXPECT_EQ(result.status, 0) << result.out << result.err;
  EXPECT_NE(result.out.find(": Varnholt 480x432 at 32,32\n"), std::string::npos) << result.out;
  EXPECT_FALSE(fs::exists(file));
}

INSTANTIATE_TEST_SUITE_P(NoDevices, AudioFallbackTest,
                         ::testing::Values(NoDevice{"UnknownDriver", "no-such-driver", "audio.raw"},
                                           NoDevice{"DiskWithoutItsFolder", "disk", "missing/audio.raw"}),
                         [](const ::testing::TestParamInfo<NoDevice>& run) { return std::string(run.param.name); });

}  // namespace
