#include "platform/Sound.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "audio_fixtures.h"
#include "fixture_files.h"
#include "platform/AudioOutput.h"

namespace platform {
namespace {

using audio_fixtures::Bytes;

constexpr double kFrame = 1.0 / 60;

// An 8-bit mono WAV of `frames` quiet frames, registered under `name`.
std::string QuietWav(const std::string& name, int rate, size_t frames) {
  return audio_fixtures::Register("test/sound/" + name, audio_fixtures::Wav(1, rate, 8, Bytes(frames, 130)));
}

class SoundTest : public audio_fixtures::FixtureFilesTest {
 protected:
  void SetUp() override { StartAudio(false); }
  void TearDown() override { StopAudio(); }
};

TEST_F(SoundTest, OneShotStopsAfterItsLengthInFramesAndLoopsNeverDo) {
  struct Case {
    const char* name;
    int sampleRate;
    size_t frames;
    bool loop;
    float rate;
    int passesPlaying;  // frames of 1/60 s after which it still plays; the next one ends it
  };
  const Case cases[] = {
      {"exactly 10 frames long", 44100, 7350, false, 1.0f, 9},
      {"one frame of samples more", 44100, 7351, false, 1.0f, 10},
      {"one second at 11025 Hz", 11025, 11025, false, 1.0f, 59},
      {"rate 0.2 plays five times as long", 44100, 1470, false, 0.2f, 9},
      {"rate 10 plays a tenth as long", 44100, 44100, false, 10.0f, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SoundPtr sound = LoadSound(QuietWav("oneshot.wav", c.sampleRate, c.frames), c.loop);
    ASSERT_NE(sound, nullptr);
    ChannelPtr channel = AllocChannel();
    SetChannelRate(channel, c.rate);
    ASSERT_EQ(PlaySound(sound, channel), channel);
    for (int pass = 0; pass < c.passesPlaying; ++pass) AdvanceAudio(kFrame);
    EXPECT_TRUE(ChannelPlaying(channel));
    AdvanceAudio(kFrame);
    EXPECT_FALSE(ChannelPlaying(channel));
  }

  SoundPtr looped = LoadSound(QuietWav("loop.wav", 44100, 1000), true);
  ChannelPtr channel = PlaySound(looped);
  for (int pass = 0; pass < 600; ++pass) AdvanceAudio(kFrame);
  EXPECT_TRUE(ChannelPlaying(channel));
  StopChannel(channel);
  EXPECT_FALSE(ChannelPlaying(channel));
}

TEST_F(SoundTest, PlayOnLiveChannelReusesItAndOnStoppedOneStartsAFreshOne) {
  SoundPtr effect = LoadSound(QuietWav("effect.wav", 44100, 735), false);
  SoundPtr music = LoadSound(QuietWav("music.wav", 44100, 44100), true);
  ASSERT_NE(effect, nullptr);
  ASSERT_NE(music, nullptr);

  ChannelPtr fresh = PlaySound(effect);
  ASSERT_NE(fresh, nullptr);
  EXPECT_TRUE(ChannelPlaying(fresh));
  EXPECT_EQ(PlaySound(music, fresh), fresh) << "a playing channel is reused";

  StopChannel(fresh);
  ChannelPtr replacement = PlaySound(effect, fresh);
  EXPECT_NE(replacement, fresh);
  EXPECT_FALSE(ChannelPlaying(fresh));
  EXPECT_TRUE(ChannelPlaying(replacement));

  AdvanceAudio(kFrame);  // the effect lasts one frame
  EXPECT_FALSE(ChannelPlaying(replacement));
  ChannelPtr afterEnd = PlaySound(effect, replacement);
  EXPECT_NE(afterEnd, replacement) << "a channel whose sound ended counts as stopped";

  EXPECT_EQ(PlaySound(nullptr, afterEnd), afterEnd);
  EXPECT_EQ(PlaySound(nullptr), nullptr);
  StopChannel(nullptr);
  SetChannelVolume(nullptr, 0.5f);
  SetChannelRate(nullptr, 2.0f);
  EXPECT_FALSE(ChannelPlaying(nullptr));
  StopChannel(afterEnd);
}

TEST_F(SoundTest, OddStepsOfTheClockAddUpExactly) {
  // 1000 frames of 1/60 s, then 7 steps of 1/7 s: 1000 × 735 + 44100 frames.
  SoundPtr sound = LoadSound(QuietWav("long.wav", 44100, 1000 * 735 + 44100), false);
  ChannelPtr channel = PlaySound(sound);
  for (int pass = 0; pass < 1000; ++pass) AdvanceAudio(kFrame);
  for (int step = 0; step < 6; ++step) AdvanceAudio(1.0 / 7);
  AdvanceAudio(1.0 / 7 - 1.0 / 44100);
  EXPECT_TRUE(ChannelPlaying(channel));
  AdvanceAudio(1.0 / 44100);
  EXPECT_FALSE(ChannelPlaying(channel));
}

class AudioDeviceTest : public audio_fixtures::FixtureFilesTest {};

// With a device open the channels advance only as the device takes sound,
// never by the frame clock. The device here is SDL's dummy one, reached
// directly or as the fallback for a driver that does not exist.
TEST_F(AudioDeviceTest, ChannelsFollowTheDeviceAndNotTheClock) {
  const char* previous = std::getenv("SDL_AUDIODRIVER");
  std::string saved = previous ? previous : "";
  for (const char* driver : {"dummy", "no-such-driver"}) {
    SCOPED_TRACE(driver);
    setenv("SDL_AUDIODRIVER", driver, 1);
    StartAudio(true);
    // A minute of sound: the dummy device cannot have used it up by the check.
    SoundPtr sound = LoadSound(QuietWav("device.wav", 4000, 240000), false);
    ChannelPtr channel = PlaySound(sound);
    AdvanceAudio(120.0);
    EXPECT_TRUE(ChannelPlaying(channel));
    StopAudio();
    SetChannelRate(channel, 100.0f);
    AdvanceAudio(1.0);  // the clock again: 100 s of the sound at this rate
    EXPECT_FALSE(ChannelPlaying(channel));
  }
  if (previous) {
    setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
  } else {
    unsetenv("SDL_AUDIODRIVER");
  }
}

}  // namespace
}  // namespace platform
