// Sound loading and mixing costs: how long LoadSound and PlaySound keep the
// caller waiting for a music track (the frame loop has 16 ms per frame), how
// long the whole decode takes, and what mixing one device buffer costs.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <string>
#include <thread>
#include <vector>

#include "platform/Embedded.h"
#include "platform/Mixer.h"
#include "platform/Sound.h"
#include "platform/SoundData.h"
#include "tests/platform/audio_fixtures.h"

namespace {

using platform::SoundPtr;

// A 30-second 44.1 kHz stereo track with tones and noise, made once.
const std::string& ThirtySecondTrack() {
  static const std::string location = [] {
    unsigned seed = 1;
    auto sample = [&seed](long f, int ch) {
      seed = seed * 1103515245u + 12345u;
      float noise = static_cast<float>(seed >> 16) / 32768.0f - 1.0f;
      return 0.3f * std::sin(static_cast<float>(f) * 0.05f * static_cast<float>(ch + 1)) + 0.05f * noise;
    };
    return audio_fixtures::Register("bench/track30.ogg", audio_fixtures::EncodeOgg(2, 44100, 30L * 44100, sample, 0.4f));
  }();
  return location;
}

void WaitUntilDecoded(const platform::Sound& sound) {
  while (sound.Ready() < sound.Length()) std::this_thread::sleep_for(std::chrono::microseconds(200));
}

// What the caller of LoadSound waits for (the rest runs on the decoder's
// thread). Each iteration waits for the decode outside the timing, so the
// count is fixed.
void BM_LoadMusicTrack(benchmark::State& state) {
  const std::string& location = ThirtySecondTrack();
  if (location.empty()) {
    state.SkipWithError("built without libvorbisenc");
    return;
  }
  for (auto _ : state) {
    SoundPtr sound = platform::LoadSound(location, true);
    benchmark::DoNotOptimize(sound);
    state.PauseTiming();
    WaitUntilDecoded(*sound);
    sound.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_LoadMusicTrack)->Unit(benchmark::kMillisecond)->Iterations(40);

// Until every frame is decoded.
void BM_DecodeMusicTrackCompletely(benchmark::State& state) {
  const std::string& location = ThirtySecondTrack();
  if (location.empty()) {
    state.SkipWithError("built without libvorbisenc");
    return;
  }
  for (auto _ : state) {
    SoundPtr sound = platform::LoadSound(location, true);
    WaitUntilDecoded(*sound);
    benchmark::DoNotOptimize(sound);
  }
}
BENCHMARK(BM_DecodeMusicTrackCompletely)->Unit(benchmark::kMillisecond);

// Each embedded music track (when the build has them): what a pass that
// loads and starts it waits for. Argument 0: the window's mixer, which waits
// for nothing; 1: the runner's frame clock, which waits for the load.
void BM_LoadAndPlayEmbeddedMusic(benchmark::State& state) {
  platform::RegisterEmbeddedFiles();
  std::vector<std::string> tracks;
  for (const std::string& name : platform::EmbeddedFileNames())
    if (name.rfind("music/", 0) == 0) tracks.push_back("incbin::" + name);
  if (tracks.empty()) {
    state.SkipWithError("no embedded music");
    return;
  }
  platform::TheMixer().SetWaitForDecoding(state.range(0) != 0);
  for (auto _ : state) {
    for (const std::string& track : tracks) {
      SoundPtr sound = platform::LoadSound(track, true);
      platform::ChannelPtr channel = platform::PlaySound(sound);
      state.PauseTiming();
      if (sound) WaitUntilDecoded(*sound);
      platform::StopChannel(channel);
      sound.reset();
      state.ResumeTiming();
    }
  }
  platform::TheMixer().SetWaitForDecoding(false);
  state.counters["tracks"] = static_cast<double>(tracks.size());
}
BENCHMARK(BM_LoadAndPlayEmbeddedMusic)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(10);

// One 1024-frame device buffer with `range(0)` channels playing, half of
// them resampled.
void BM_MixDeviceBuffer(benchmark::State& state) {
  platform::Mixer mixer;
  std::vector<int16_t> samples(2 * 44100);
  for (size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<int16_t>((i * 37) % 20000);
  auto sound = std::make_shared<platform::Sound>(2, 44100, true, samples);
  std::vector<platform::ChannelPtr> channels;
  for (int i = 0; i < state.range(0); ++i) {
    channels.push_back(mixer.Play(sound, nullptr));
    if (i % 2) mixer.SetRate(channels.back(), 0.7f);
  }
  std::vector<int16_t> out(1024 * 2);
  for (auto _ : state) {
    mixer.Mix(out.data(), 1024);
    benchmark::DoNotOptimize(out.data());
  }
}
BENCHMARK(BM_MixDeviceBuffer)->Arg(1)->Arg(8);

}  // namespace
