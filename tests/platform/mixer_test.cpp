#include "platform/Mixer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace platform {
namespace {

// A mono or stereo sound of the given interleaved values.
SoundPtr MakeSound(std::vector<int16_t> samples, int channels = 1, int rate = Mixer::kOutputRate,
                   bool loop = false) {
  return std::make_shared<Sound>(channels, rate, loop, std::move(samples));
}

// Mixes `frames` output frames; left and right values interleaved.
std::vector<int16_t> MixFrames(Mixer& mixer, size_t frames) {
  std::vector<int16_t> out(frames * 2, 12345);
  mixer.Mix(out.data(), frames);
  return out;
}

std::vector<int16_t> Left(const std::vector<int16_t>& out) {
  std::vector<int16_t> left;
  for (size_t i = 0; i < out.size(); i += 2) left.push_back(out[i]);
  return left;
}

const std::vector<int16_t> kRamp = {0, 400, 800, 1200, 1600, 2000, 2400, 2800};

TEST(MixerTest, RateVolumeAndSampleRateShapeTheMixedSamples) {
  struct Case {
    const char* name;
    int sampleRate;
    float rate;
    float volume;
    std::vector<int16_t> expectedLeft;  // the first four output frames
  };
  const std::vector<Case> cases = {
      {"as recorded", 44100, 1.0f, 1.0f, {0, 400, 800, 1200}},
      {"half volume", 44100, 1.0f, 0.5f, {0, 200, 400, 600}},
      {"volume above 1 is clamped", 44100, 1.0f, 3.0f, {0, 400, 800, 1200}},
      {"negative volume is silence", 44100, 1.0f, -1.0f, {0, 0, 0, 0}},
      {"double rate skips frames", 44100, 2.0f, 1.0f, {0, 800, 1600, 2400}},
      {"half rate interpolates", 44100, 0.5f, 1.0f, {0, 200, 400, 600}},
      {"quarter rate interpolates", 44100, 0.25f, 1.0f, {0, 100, 200, 300}},
      {"a 22050 Hz sound is resampled", 22050, 1.0f, 1.0f, {0, 200, 400, 600}},
      {"rate and sample rate combine", 22050, 2.0f, 0.5f, {0, 200, 400, 600}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Mixer mixer;
    ChannelPtr channel = mixer.Alloc();
    mixer.SetVolume(channel, c.volume);
    mixer.SetRate(channel, c.rate);
    mixer.Play(MakeSound(kRamp, 1, c.sampleRate), channel);
    std::vector<int16_t> out = MixFrames(mixer, 4);
    EXPECT_EQ(Left(out), c.expectedLeft);
    for (size_t i = 0; i < out.size(); i += 2) EXPECT_EQ(out[i], out[i + 1]) << "mono goes to both sides";
  }
}

// A mixed value is rounded half away from zero: a fraction of one half
// goes up for positive values and down for negative ones, a smaller one is
// dropped, a larger one rounds up in size.
TEST(MixerTest, MixedValuesRoundHalfAwayFromZero) {
  struct Case {
    int16_t sample;
    float volume;
    int16_t expected;
  };
  const Case cases[] = {
      {401, 0.5f, 201},   {-401, 0.5f, -201}, {1, 0.5f, 1},     {-1, 0.5f, -1},      {3, 0.5f, 2},
      {-3, 0.5f, -2},     {400, 0.5f, 200},   {401, 0.25f, 100}, {-401, 0.25f, -100}, {403, 0.25f, 101},
      {-403, 0.25f, -101}, {32767, 1.0f, 32767}, {-32768, 1.0f, -32768},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.sample) + " at volume " + std::to_string(c.volume));
    Mixer mixer;
    ChannelPtr channel = mixer.Alloc();
    mixer.SetVolume(channel, c.volume);
    mixer.Play(MakeSound({c.sample, c.sample}), channel);
    EXPECT_EQ(MixFrames(mixer, 1), (std::vector<int16_t>{c.expected, c.expected}));
  }
}

TEST(MixerTest, StereoKeepsSidesAndChannelsAddWithClamping) {
  Mixer mixer;
  mixer.Play(MakeSound({1000, -1000, 30000, -30000}, 2), nullptr);
  mixer.Play(MakeSound({500, 500, 30000, -30000}, 2), nullptr);
  EXPECT_EQ(MixFrames(mixer, 2), (std::vector<int16_t>{1500, -500, 32767, -32768}));
  // Both one-shots have ended: silence.
  EXPECT_EQ(MixFrames(mixer, 2), (std::vector<int16_t>{0, 0, 0, 0}));
}

TEST(MixerTest, OneShotStopsAtItsEndAndLoopWrapsAround) {
  Mixer mixer;
  ChannelPtr once = mixer.Play(MakeSound(kRamp), nullptr);
  ChannelPtr looped = mixer.Play(MakeSound(kRamp, 1, Mixer::kOutputRate, true), nullptr);
  mixer.SetVolume(looped, 0.0f);
  MixFrames(mixer, 7);
  EXPECT_TRUE(mixer.Playing(once));
  std::vector<int16_t> last = MixFrames(mixer, 1);
  EXPECT_EQ(last[0], 2800);
  EXPECT_FALSE(mixer.Playing(once)) << "stopped on the mix that played its last frame";

  mixer.SetVolume(looped, 1.0f);
  EXPECT_EQ(Left(MixFrames(mixer, 3)), (std::vector<int16_t>{0, 400, 800}));
  MixFrames(mixer, 8 * 1000);
  EXPECT_TRUE(mixer.Playing(looped));
  // Between the last frame and the first, a loop interpolates towards the first.
  mixer.SetRate(looped, 0.5f);
  MixFrames(mixer, 8);  // now at frame 7 of the ramp
  EXPECT_EQ(Left(MixFrames(mixer, 2)), (std::vector<int16_t>{2800, 1400}));
}

TEST(MixerTest, PlayReusesLiveChannelsAndReplacesStoppedOnes) {
  Mixer mixer;
  SoundPtr first = MakeSound(kRamp);
  SoundPtr second = MakeSound({-10, -12, -14, -16, -18, -20, -22, -24});

  ChannelPtr idle = mixer.Alloc();
  EXPECT_FALSE(mixer.Playing(idle));
  EXPECT_EQ(mixer.Play(first, idle), idle) << "an allocated channel is live";
  EXPECT_TRUE(mixer.Playing(idle));
  mixer.SetVolume(idle, 0.5f);
  MixFrames(mixer, 3);

  // A playing channel is reused: new sound from its start, same settings.
  EXPECT_EQ(mixer.Play(second, idle), idle);
  EXPECT_EQ(Left(MixFrames(mixer, 2)), (std::vector<int16_t>{-5, -6}));

  // A null sound changes nothing and hands back the channel given.
  EXPECT_EQ(mixer.Play(nullptr, idle), idle);
  EXPECT_EQ(mixer.Play(nullptr, nullptr), nullptr);
  EXPECT_TRUE(mixer.Playing(idle));

  // A stopped channel is not reused: a fresh one with default settings plays.
  mixer.Stop(idle);
  EXPECT_FALSE(mixer.Playing(idle));
  ChannelPtr fresh = mixer.Play(first, idle);
  EXPECT_NE(fresh, idle);
  EXPECT_FALSE(mixer.Playing(idle));
  EXPECT_TRUE(mixer.Playing(fresh));
  mixer.SetRate(idle, 10.0f);  // goes to the stopped channel, not the fresh one
  EXPECT_EQ(Left(MixFrames(mixer, 2)), (std::vector<int16_t>{0, 400}));

  // Nor is one whose sound has ended.
  MixFrames(mixer, 6);
  EXPECT_FALSE(mixer.Playing(fresh));
  ChannelPtr again = mixer.Play(first, fresh);
  EXPECT_NE(again, fresh);
  EXPECT_TRUE(mixer.Playing(again));

  // Calls on no channel are harmless.
  mixer.Stop(nullptr);
  mixer.SetVolume(nullptr, 1.0f);
  mixer.SetRate(nullptr, 1.0f);
  EXPECT_FALSE(mixer.Playing(nullptr));
}

TEST(MixerTest, ChannelsPlayOnWhenTheGameDropsThem) {
  Mixer mixer;
  mixer.Play(MakeSound(kRamp), nullptr);  // the returned channel is not kept
  EXPECT_EQ(Left(MixFrames(mixer, 2)), (std::vector<int16_t>{0, 400}));
}

TEST(MixerTest, FramesNotYetDecodedSoundAsSilenceButTimeRunsOn) {
  Mixer mixer;
  auto sound = std::make_shared<Sound>(1, Mixer::kOutputRate, false, size_t{6});
  for (int i = 0; i < 3; ++i) sound->FrameData(static_cast<size_t>(i))[0] = static_cast<int16_t>(100 * (i + 1));
  sound->Publish(3);
  ChannelPtr channel = mixer.Play(sound, nullptr);
  EXPECT_EQ(Left(MixFrames(mixer, 5)), (std::vector<int16_t>{100, 200, 300, 0, 0}));
  EXPECT_TRUE(mixer.Playing(channel));
  MixFrames(mixer, 1);
  EXPECT_FALSE(mixer.Playing(channel)) << "its length was known from the start";

  // A sound ended early by its producer stops at the new end.
  auto shortened = std::make_shared<Sound>(1, Mixer::kOutputRate, false, size_t{100});
  shortened->Publish(4);
  shortened->EndAt(4);
  channel = mixer.Play(shortened, nullptr);
  MixFrames(mixer, 4);
  EXPECT_FALSE(mixer.Playing(channel));
}

}  // namespace
}  // namespace platform
