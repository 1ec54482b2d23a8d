// Every sound effect and music track decodes from the embedded files, lasts
// what its moment allows, and is exactly what its source renders.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/Embedded.h"
#include "platform/Sound.h"
#include "platform/SoundData.h"
#include "support/ResetGuards.h"
#include "support/ScratchFolder.h"

namespace fs = std::filesystem;

namespace {

const fs::path kAssets = fs::path(VARNHOLT_SOURCE_DIR) / "assets";
const fs::path kArt = fs::path(VARNHOLT_SOURCE_DIR) / "art" / "audio";
const fs::path kBin = fs::path(VARNHOLT_BIN_DIR);

struct Clip {
  const char* name;   // embedded name
  double minSeconds;  // limits that the scenes' timing asks for
  double maxSeconds;
  bool loop;
};

const Clip kEffects[] = {
    {"sounds/qmxSwordSlash.wav", 0.20, 0.35, false},   // one 16-frame swing
    {"sounds/qmxSwordSlash2.wav", 0.20, 0.35, false},
    {"sounds/qmxSwordSlash3.wav", 0.20, 0.35, false},
    {"sounds/qmxGlimmGet.wav", 0.015, 0.030, false},   // played every frame
    {"sounds/qmxDialogLetter.wav", 0.020, 0.035, false},  // up to every 2nd frame
    {"sounds/qmxDialogComplete.wav", 0.01, 1.0, false},
    {"sounds/qmxMenuSelected.wav", 0.05, 0.40, false},
    {"sounds/qmxError.wav", 0.05, 0.25, false},
    {"sounds/qmxMenuClose.wav", 0.05, 0.50, false},
    {"sounds/qmxMenuCursor.wav", 0.02, 0.12, false},
    {"sounds/qmxBeginQuest.wav", 1.0, 2.0, false},
    {"sounds/qmxGetSword.wav", 1.0, 2.0, false},
    {"sounds/qmxSwordTap.wav", 0.10, 0.30, false},
    {"sounds/qmxKeyBounce.wav", 0.30, 1.0, false},
    {"sounds/qmxOrvantis.wav", 0.5, 2.2, false},
    {"sounds/qmxEssenceGlow.wav", 0.5, 1.6, false},
    {"sounds/qmxLogoAppear.wav", 0.5, 1.5, false},
    {"sounds/qmxEnemyJump.wav", 0.20, 0.40, false},
};

const Clip kTracks[] = {
    {"music/qmxIntro.ogg", 31.0, 32.4, false},            // the first part ends at 32.5 s
    {"music/qmxIntro2.ogg", 24.17, 24.6, false},          // stopped at 24.17 s
    {"music/qmxIntro3.ogg", 11.3, 11.57, false},          // the title waits for its end
    {"music/qmxTitleScreenIntro.ogg", 3.0, 8.0, false},
    {"music/qmxTitleScreenLoop.ogg", 16.0, 40.0, true},
    {"music/qmxFileSelect.ogg", 16.0, 40.0, true},
    {"music/qmxSivrel.ogg", 16.0, 40.0, true},
    {"music/qmxTolvra.ogg", 16.0, 40.0, true},
};

double Seconds(const platform::Sound& sound) {
  return static_cast<double>(sound.Length()) / sound.SampleRate();
}

// The decoder of long tracks runs ahead on its own thread; it is many times
// faster than real time, the bound only keeps a fault from hanging the run.
void WaitUntilDecoded(const platform::Sound& sound) {
  for (int i = 0; i < 60000 && sound.Ready() < sound.Length(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ASSERT_EQ(sound.Ready(), sound.Length());
}

std::vector<char> ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

uint32_t Le32(const std::vector<char>& b, size_t at) {
  uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<uint8_t>(b[at + static_cast<size_t>(i)]);
  return v;
}

class AudioAssetTest : public ::testing::Test {
 protected:
  const testsupport::BuiltInFiles builtIn_;
};

TEST_F(AudioAssetTest, EveryEffectDecodesWithinItsLength) {
  for (const Clip& c : kEffects) {
    SCOPED_TRACE(c.name);
    platform::SoundPtr sound = platform::LoadSound(std::string("incbin::") + c.name, c.loop);
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->Channels(), 1);
    EXPECT_EQ(sound->SampleRate(), 44100);
    EXPECT_GE(Seconds(*sound), c.minSeconds);
    EXPECT_LE(Seconds(*sound), c.maxSeconds);
    int peak = 0;
    for (size_t f = 0; f < sound->Length(); ++f) peak = std::max(peak, std::abs(static_cast<int>(sound->Sample(f, 0))));
    EXPECT_GT(peak, 3000) << "audible";
    EXPECT_LT(peak, 32000) << "no clipping";
  }
}

// Only the first ~57 ms of the logo sound is heard on the title, so it must
// hit hard at once.
TEST_F(AudioAssetTest, LogoSoundHitsWithinFiftyMilliseconds) {
  platform::SoundPtr sound = platform::LoadSound("incbin::sounds/qmxLogoAppear.wav", false);
  ASSERT_NE(sound, nullptr);
  int early = 0, overall = 0;
  for (size_t f = 0; f < sound->Length(); ++f) {
    const int v = std::abs(static_cast<int>(sound->Sample(f, 0)));
    overall = std::max(overall, v);
    if (f < 44100 * 50 / 1000) early = std::max(early, v);
  }
  EXPECT_GE(early, overall * 8 / 10);
}

// Plain RIFF files: 16-bit mono PCM at 44100 Hz with "fmt " and "data" only.
TEST_F(AudioAssetTest, EffectFilesArePlainSixteenBitMonoRiff) {
  for (const Clip& c : kEffects) {
    SCOPED_TRACE(c.name);
    const std::vector<char> b = ReadBytes(kAssets / c.name);
    ASSERT_GE(b.size(), 44u);
    EXPECT_EQ(std::string(b.begin(), b.begin() + 4), "RIFF");
    EXPECT_EQ(std::string(b.begin() + 8, b.begin() + 16), "WAVEfmt ");
    EXPECT_EQ(Le32(b, 16), 16u);
    EXPECT_EQ(Le32(b, 20), 1u | (1u << 16)) << "PCM, one channel";
    EXPECT_EQ(Le32(b, 24), 44100u);
    EXPECT_EQ(Le32(b, 32), 2u | (16u << 16)) << "2-byte frames of 16 bits";
    EXPECT_EQ(std::string(b.begin() + 36, b.begin() + 40), "data");
    EXPECT_EQ(Le32(b, 40) + 44u, b.size());
    EXPECT_EQ(Le32(b, 4) + 8u, b.size());
  }
}

TEST_F(AudioAssetTest, EveryTrackDecodesWithinItsLength) {
  for (const Clip& c : kTracks) {
    SCOPED_TRACE(c.name);
    platform::SoundPtr sound = platform::LoadSound(std::string("incbin::") + c.name, c.loop);
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->SampleRate(), 44100);
    EXPECT_EQ(sound->Loop(), c.loop);
    // Decoded to the end: a packet that fails to decode would end it early.
    WaitUntilDecoded(*sound);
    EXPECT_GE(Seconds(*sound), c.minSeconds);
    EXPECT_LE(Seconds(*sound), c.maxSeconds);
    // Music sits below the effects and never clips, so the two can mix.
    int peak = 0;
    for (size_t f = 0; f < sound->Length(); ++f) {
      for (int ch = 0; ch < sound->Channels(); ++ch) peak = std::max(peak, std::abs(static_cast<int>(sound->Sample(f, ch))));
    }
    EXPECT_GT(peak, 8000) << "audible";
    EXPECT_LT(peak, 26000) << "headroom below the effects";
  }
}

// A loop repeats the whole file: its last frame must lead into its first as
// smoothly as the frames around the seam lead into each other. The measure
// is local because drums and high notes make some passages rougher than
// others: a cut at a random place fails it about nine times in ten.
TEST_F(AudioAssetTest, LoopsJoinWithoutAStep) {
  for (const Clip& c : kTracks) {
    if (!c.loop) continue;
    SCOPED_TRACE(c.name);
    platform::SoundPtr sound = platform::LoadSound(std::string("incbin::") + c.name, true);
    ASSERT_NE(sound, nullptr);
    WaitUntilDecoded(*sound);
    const size_t n = sound->Length();
    const size_t window = 256;
    ASSERT_GT(n, 4 * window);
    auto step = [&](size_t f) { return std::abs(sound->Sample(f, 0) - sound->Sample(f - 1, 0)); };
    std::vector<int> around;
    for (size_t f = n - window; f < n; ++f) around.push_back(step(f));
    for (size_t f = 1; f <= window; ++f) around.push_back(step(f));
    std::sort(around.begin(), around.end());
    const int usual = around[around.size() * 9 / 10];
    const int seam = std::abs(sound->Sample(0, 0) - sound->Sample(n - 1, 0));
    EXPECT_LE(seam, 2 * usual) << "seam step " << seam << ", steps around it up to " << usual;
  }
}

// Runs a generator from the build into a fresh folder and compares what it
// writes with the committed files, byte for byte (both tools are
// deterministic, the Ogg encoder included, with fixed serial numbers).
void ExpectUpToDate(const std::string& tool, const std::string& arguments, const fs::path& committed,
                    const std::string& extension) {
  const fs::path exe = kBin / tool;
  ASSERT_TRUE(fs::exists(exe)) << exe << " is not built";
  const scratch::ScratchFolder scratch("varnholt-" + tool);
  const fs::path& out = scratch.Path();
  std::string command = exe.string() + " " + arguments + " > /dev/null";
  command.replace(command.find("{out}"), 5, out.string());
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  int compared = 0;
  for (const auto& entry : fs::directory_iterator(committed)) {
    if (entry.path().extension() != extension) continue;
    SCOPED_TRACE(entry.path().filename().string());
    const fs::path fresh = out / entry.path().filename();
    ASSERT_TRUE(fs::exists(fresh)) << "no source for this file";
    EXPECT_TRUE(ReadBytes(entry.path()) == ReadBytes(fresh)) << "out of date: run cmake --build build --target regen-assets";
    ++compared;
  }
  for (const auto& entry : fs::directory_iterator(out)) {
    if (entry.path().extension() == extension) {
      EXPECT_TRUE(fs::exists(committed / entry.path().filename())) << entry.path().filename() << " not committed";
    }
  }
  EXPECT_GT(compared, 0);
}

TEST(AudioSourcesTest, CommittedEffectsMatchTheirSource) {
  ExpectUpToDate("sfxgen", (kArt / "sfx.txt").string() + " {out}", kAssets / "sounds", ".wav");
}

TEST(AudioSourcesTest, CommittedTracksMatchTheirNoteData) {
  std::string tracks;
  for (const auto& entry : fs::directory_iterator(kArt / "music")) {
    if (entry.path().extension() == ".txt") tracks += " " + entry.path().string();
  }
  ExpectUpToDate("musicgen", "{out}" + tracks, kAssets / "music", ".ogg");
}

}  // namespace
