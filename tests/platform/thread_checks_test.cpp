// The sound functions' rules about threads: a call meant for the main thread
// stops a debug build when it comes from another, and no decoder thread
// outlives the program.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "audio_fixtures.h"
#include "fixture_files.h"
#include "platform/AudioLog.h"
#include "platform/AudioOutput.h"
#include "platform/Mixer.h"
#include "platform/OggDecoder.h"
#include "platform/Sound.h"
#include "platform/SoundData.h"

namespace platform {
namespace {

// Death tests here run in a fresh copy of the test program, which starts
// with no other thread and no decoder; the style is put back afterwards.
class ThreadsafeDeathTests {
 public:
  ThreadsafeDeathTests() : saved_(GTEST_FLAG_GET(death_test_style)) { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
  ~ThreadsafeDeathTests() { GTEST_FLAG_SET(death_test_style, saved_); }

 private:
  std::string saved_;
};

// The checks are compiled into debug builds only (the sanitizer build is one).
#ifndef NDEBUG
TEST(ThreadChecksDeathTest, MainThreadCallsMadeOnAnotherThreadStopADebugBuild) {
  ThreadsafeDeathTests style;
  auto sound = std::make_shared<Sound>(1, 22050, false, std::vector<int16_t>(100, 0));
  ChannelPtr channel = AllocChannel();
  Mixer mixer;
  mixer.SetWaitForDecoding(true);
  const std::vector<std::pair<const char*, std::function<void()>>> calls = {
      {"LoadSound", [] { LoadSound("incbin::test/threads/none.wav", false); }},
      {"AllocChannel", [] { AllocChannel(); }},
      {"PlaySound", [&] { PlaySound(sound); }},
      {"StopChannel", [&] { StopChannel(channel); }},
      {"ChannelPlaying", [&] { ChannelPlaying(channel); }},
      {"SetChannelVolume", [&] { SetChannelVolume(channel, 0.5f); }},
      {"SetChannelRate", [&] { SetChannelRate(channel, 2.0f); }},
      {"RecordSoundStarts", [] { RecordSoundStarts(true); }},
      {"TakeSoundStarts", [] { TakeSoundStarts(); }},
      {"StartAudio", [] { StartAudio(false); }},
      {"StopAudio", [] { StopAudio(); }},
      {"AdvanceAudio", [] { AdvanceAudio(1.0 / 60); }},
      {"SetMixedFramesSink", [] { SetMixedFramesSink(nullptr); }},
      {"FlushAudioLog", [] { FlushAudioLog(); }},
      {"the frame clock's Mix", [&] {
         int16_t out[2];
         mixer.Mix(out, 1);
       }},
      {"PlayingChannels", [&] { mixer.PlayingChannels(); }},
      {"Sound::WaitLoaded", [&] { sound->WaitLoaded(); }},
      {"Sound::BeginPlay", [&] { sound->BeginPlay(); }},
  };
  for (const auto& [name, call] : calls) {
    SCOPED_TRACE(name);
    EXPECT_DEATH(std::thread(call).join(), "main-thread-only");
  }
}
#endif  // NDEBUG

long RunningThreads() {
  return static_cast<long>(std::distance(std::filesystem::directory_iterator("/proc/self/task"),
                                         std::filesystem::directory_iterator()));
}

// The threads running before any decoder was made (the main one, and a
// sanitizer's own where there is one).
long gThreadsBefore = 0;

// At exit: 3 as the exit status while more threads run than before.
void ExitFailsWhileMoreThreadsRun() {
  if (RunningThreads() != gThreadsBefore) std::_Exit(3);
}

class DecoderThreadsTest : public audio_fixtures::FixtureFilesTest {};

// A track still being decoded when the program ends, held only by the
// channel playing it (the mixer is never destroyed): its decoder is stopped
// and joined before the process ends.
TEST_F(DecoderThreadsTest, NoneOutlivesTheProgram) {
#if defined(__SANITIZE_THREAD__)
  GTEST_SKIP() << "ThreadSanitizer starts a thread of its own with the first other thread, and checks "
                  "for threads left unjoined itself";
#endif
  ThreadsafeDeathTests style;
  const int rate = 44100;
  const audio_fixtures::Bytes file = audio_fixtures::EncodeOgg(
      2, rate, 3 * rate, [](long f, int) { return static_cast<float>(0.3 * std::sin(0.05 * static_cast<double>(f))); });
  const std::string location = audio_fixtures::Register("test/threads/long.ogg", file);
  EXPECT_EXIT(
      {
        // Registered before any decoder exists, so it runs after their end.
        gThreadsBefore = RunningThreads();
        std::atexit(ExitFailsWhileMoreThreadsRun);
        // Far slower than the program's end.
        SetOggDecoderDelay(std::chrono::milliseconds(20));
        StartAudio(false);
        TheMixer().SetWaitForDecoding(false);
        ChannelPtr channel = PlaySound(LoadSound(location, false));
        if (!channel) std::_Exit(4);
        std::exit(0);
      },
      testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace platform
