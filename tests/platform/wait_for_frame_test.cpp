// Sound::WaitForFrame at its boundary: it returns once the frame asked for
// is itself ready (not the one before it), and at once for a frame at or
// past the sound's end or once its producer has finished.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <thread>

#include "platform/SoundData.h"

namespace platform {
namespace {

// A sound of `frames` mono frames that a producer fills later.
void SettleEmpty(Sound& sound, size_t frames) {
  sound.Settle(1, 44100, frames);
  sound.MarkReady();
}

// The producer publishes frame n only once the reader has asked for frame
// n, so a wait that returns when frame n - 1 is the last one ready is seen
// at once: the reader finds frame n not ready after its wait.
TEST(WaitForFrameTest, ReturnsOnlyOnceTheFrameAskedForIsReady) {
  constexpr size_t kFrames = 3000;
  Sound sound(false);
  SettleEmpty(sound, kFrames);
  std::atomic<size_t> asked{0};
  std::atomic<bool> reading{true};
  std::thread producer([&] {
    for (size_t n = 0; n < kFrames; ++n) {
      while (asked.load() < n + 1 && reading.load()) std::this_thread::yield();
      sound.FrameData(n)[0] = static_cast<int16_t>(n);
      sound.Publish(n + 1);
    }
    sound.FinishProducing();
  });
  size_t early = 0;
  for (size_t frame = 0; frame < kFrames; ++frame) {
    asked.store(frame + 1);
    sound.WaitForFrame(frame);
    if (sound.Ready() <= frame) ++early;
  }
  reading.store(false);
  producer.join();
  EXPECT_EQ(early, 0u) << "waits that returned before their frame was ready";
  EXPECT_EQ(sound.Ready(), kFrames);
}

TEST(WaitForFrameTest, FramesAtOrPastTheEndAndFinishedSoundsNeverWait) {
  Sound ended(false);
  SettleEmpty(ended, 100);
  ended.Publish(10);
  ended.WaitForFrame(9);  // ready
  ended.EndAt(10);        // the producer ends the sound after its 10 frames
  ended.WaitForFrame(10);
  ended.WaitForFrame(99);
  EXPECT_EQ(ended.Length(), 10u);
  EXPECT_TRUE(ended.Producing());

  Sound finished(false);
  SettleEmpty(finished, 100);
  finished.Publish(10);
  finished.FinishProducing();
  finished.WaitForFrame(50);  // nothing more will come
  EXPECT_EQ(finished.Ready(), 10u);
}

}  // namespace
}  // namespace platform
