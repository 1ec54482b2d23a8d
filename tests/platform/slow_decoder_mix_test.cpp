// A track that the mixer resamples (a sample rate other than the output's,
// or a channel rate other than 1) interpolates between each frame and the
// next, so under the frame clock it must wait for both: mixed with a slow
// decoder that the mixer keeps catching up with, it gives the same samples
// as when the whole track was decoded before it played.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "audio_fixtures.h"
#include "fixture_files.h"
#include "platform/AudioOutput.h"
#include "platform/Mixer.h"
#include "platform/OggDecoder.h"
#include "platform/Sound.h"
#include "platform/SoundData.h"

namespace platform {
namespace {

constexpr double kPi = 3.14159265358979323846;

// What the frame clock mixes while `sound` plays on a channel of `rate`,
// pass by pass, until it stops (at most `passes`).
std::vector<int16_t> Record(const SoundPtr& sound, float rate, int passes) {
  std::vector<int16_t> mixed;
  SetMixedFramesSink([&mixed](const int16_t* samples, size_t frames) { mixed.insert(mixed.end(), samples, samples + frames * 2); });
  ChannelPtr channel = AllocChannel();
  SetChannelRate(channel, rate);
  channel = PlaySound(sound, channel);
  for (int pass = 0; pass < passes && ChannelPlaying(channel); ++pass) AdvanceAudio(1.0 / 60);
  SetMixedFramesSink(nullptr);
  return mixed;
}

class SlowDecoderMixTest : public audio_fixtures::FixtureFilesTest {};

TEST_F(SlowDecoderMixTest, AResampledTrackMixesTheSameSamplesHoweverSlowTheDecoder) {
  struct Case {
    const char* name;
    int sampleRate;
    float rate;
  };
  const Case cases[] = {{"a 22050 Hz track", 22050, 1.0f}, {"a 44100 Hz track at rate 0.75", 44100, 0.75f}};
  StartAudio(false);
  int index = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const long frames = c.sampleRate;  // one second
    const std::string location = audio_fixtures::Register(
        "test/ogg/resampled-" + std::to_string(index++) + ".ogg",
        audio_fixtures::EncodeOgg(1, c.sampleRate, frames, [&](long f, int) {
          return static_cast<float>(0.6 * std::sin(2 * kPi * 523.0 * static_cast<double>(f) / c.sampleRate));
        }));

    SetOggDecoderDelay(std::chrono::microseconds(0));
    SoundPtr decoded = LoadSound(location, false);
    ASSERT_NE(decoded, nullptr);
    for (int i = 0; i < 60000 && decoded->Ready() < decoded->Length(); ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_EQ(decoded->Ready(), decoded->Length());
    const std::vector<int16_t> reference = Record(decoded, c.rate, 200);

    SetOggDecoderDelay(std::chrono::microseconds(3000));
    const std::vector<int16_t> slow = Record(LoadSound(location, false), c.rate, 200);
    SetOggDecoderDelay(std::chrono::microseconds(0));

    ASSERT_GT(reference.size(), static_cast<size_t>(frames));
    ASSERT_EQ(slow.size(), reference.size());
    size_t differing = 0, first = slow.size();
    for (size_t i = 0; i < slow.size(); ++i) {
      if (slow[i] != reference[i] && differing++ == 0) first = i / 2;
    }
    EXPECT_EQ(differing, 0u) << "values differ; the first at output frame " << first;
  }
  StopAudio();
}

}  // namespace
}  // namespace platform
