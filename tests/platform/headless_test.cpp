/*
 * Tests the headless backend by driving frames with Flip and checking what each pass shows. Start
 * installs the backend with the test's options, clears key state and opens a 160 x 144 window at
 * 60. TearDown removes the backend and flushes keys, so scripted keys, windows and sounds from one
 * test do not reach the next. The checks cover the keyboard queries, the afterPresent callback and
 * maxFrames, the display queries, and the sound channel clock. One test runs with no backend at
 * all.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Backend.h"
#include "platform/Display.h"
#include "platform/Embedded.h"
#include "platform/Graphics.h"
#include "platform/Keyboard.h"
#include "platform/Sound.h"

namespace {

class HeadlessTest : public ::testing::Test {
 protected:
  void TearDown() override {
    platform::SetBackend(nullptr);
    platform::FlushKeys();
  }

  void Start(platform::HeadlessOptions options) {
    platform::SetBackend(platform::CreateHeadlessBackend(std::move(options)));
    // Flushing after the backend is installed drops any key state left from before it, so pass 0
    // sees only the script.
    platform::FlushKeys();
    ASSERT_TRUE(platform::OpenWindow(160, 144, 60, "Varnholt"));
  }
};

// Pass N (from 0) sees every change scripted for frame N, whatever the order
// of the script's lines.
TEST_F(HeadlessTest, ScriptedKeysReachThePassOfTheirFrame) {
  platform::HeadlessOptions options;
  // Each entry is frame, key, down. They are listed out of frame order, and frame 2 both releases
  // A and presses and releases S.
  options.keys = {{4, 'F', true}, {0, 'A', true}, {2, 'A', false}, {2, 'S', true}, {2, 'S', false}};
  Start(std::move(options));
  struct Seen {
    int aDown, sHit, fHit;
    bool operator==(const Seen&) const = default;
  };
  std::vector<Seen> seen;
  for (int pass = 0; pass < 6; ++pass) {
    seen.push_back({platform::KeyDown('A'), platform::KeyHit('S'), platform::KeyHit('F')});
    platform::Flip();
  }
  // A is pressed in frame 0 and held through pass 1, then released in frame 2, so pass 2 reads 0.
  // S goes down and up within frame 2, yet pass 2 still counts one hit and pass 3 none. F's hit
  // shows only at pass 4.
  const std::vector<Seen> expected = {{1, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 0}, {0, 0, 1}, {0, 0, 0}};
  EXPECT_EQ(seen, expected);
}

TEST_F(HeadlessTest, StopsAfterMaxFramesAndReportsEachPresentedPass) {
  std::vector<std::string> presented;
  platform::HeadlessOptions options;
  options.maxFrames = 3;
  // Records the pass index, the presented picture's size and its pixel at 0,0, so each entry shows
  // which frame was presented at which size.
  options.afterPresent = [&](int pass, const platform::PixelBuffer& picture) {
    presented.push_back(std::to_string(pass) + ":" + std::to_string(picture.Width()) + "x" +
                        std::to_string(picture.Height()) + ":" + std::to_string(picture.ReadPixel(0, 0)));
  };
  Start(std::move(options));
  int passes = 0;
  while (!platform::TerminateRequested()) {
    // The blue component is the pass count, so pass n's cleared picture reads 0xFF0000nn at 0,0.
    platform::SetClearColor(0, 0, passes);
    platform::Cls();
    platform::Flip();
    platform::ProcessMessages();
    ++passes;
    // Reopening after two passes makes the third presented picture 320 x 288. The back buffer
    // follows the new window.
    if (passes == 2) {
      ASSERT_TRUE(platform::OpenWindow(320, 288, 65535, "Varnholt (Zoomed 2x)"));
    }
  }
  // With maxFrames 3, TerminateRequested becomes true after the third presented pass, so the loop
  // body runs exactly three times.
  EXPECT_EQ(passes, 3);
  EXPECT_EQ(presented, (std::vector<std::string>{"0:160x144:" + std::to_string(0xFF000000u),
                                                 "1:160x144:" + std::to_string(0xFF000001u),
                                                 "2:320x288:" + std::to_string(0xFF000002u)}));
}

TEST_F(HeadlessTest, DisplayKeepsTheOpenedWindowsSizeRateAndCaption) {
  Start({});
  ASSERT_TRUE(platform::OpenWindow(480, 432, 65535, "Varnholt (Zoomed 3x)"));
  EXPECT_EQ(platform::WindowWidth(), 480);
  EXPECT_EQ(platform::WindowHeight(), 432);
  EXPECT_EQ(platform::WindowRefreshRate(), 65535);
  EXPECT_EQ(platform::WindowCaption(), "Varnholt (Zoomed 3x)");
  EXPECT_EQ(platform::BackBuffer().Width(), 480);
  EXPECT_EQ(platform::BackBuffer().Height(), 432);
  // A zero width is refused and leaves the 480 x 432 window as it was.
  EXPECT_FALSE(platform::OpenWindow(0, 144, 60, "none"));  // a window of no size
  EXPECT_EQ(platform::WindowWidth(), 480);
}

TEST_F(HeadlessTest, WithoutABackendEveryCallIsHarmless) {
  // Each call below gets its default result: opening fails, termination is not requested, and no
  // key is hit.
  platform::SetBackend(nullptr);
  EXPECT_FALSE(platform::OpenWindow(160, 144, 60, "Varnholt"));
  platform::HideMouse();
  platform::Flip();
  platform::ProcessMessages();
  platform::CloseWindow();
  EXPECT_FALSE(platform::TerminateRequested());
  EXPECT_EQ(platform::KeyHit('A'), 0);
}

// A sound of 0.04 s: still playing after two presented passes (0.033 s),
// over after the third (0.05 s), however fast the machine runs.
TEST_F(HeadlessTest, AudioClockAdvancesOneSixtiethPerPresentedPass) {
  // 320 samples at 8000 Hz last 0.04 s.
  constexpr int kRate = 8000, kSamples = 320;
  std::vector<unsigned char> wav;
  auto put32 = [&](uint32_t v) {
    for (int i = 0; i < 4; ++i) wav.push_back(static_cast<unsigned char>(v >> (8 * i)));
  };
  auto put16 = [&](uint16_t v) {
    wav.push_back(static_cast<unsigned char>(v));
    wav.push_back(static_cast<unsigned char>(v >> 8));
  };
  auto tag = [&](const char* t) { wav.insert(wav.end(), t, t + 4); };
  // The RIFF size is 36 + 320: 4 for "WAVE", 24 for the fmt chunk with its header, 8 for the data
  // header, then the samples.
  tag("RIFF"); put32(36 + kSamples); tag("WAVE");
  // PCM tag 1 and one channel. The byte rate equals the sample rate and the block align is 1,
  // because each sample is one 8-bit byte.
  tag("fmt "); put32(16); put16(1); put16(1); put32(kRate); put32(kRate); put16(1); put16(8);
  tag("data"); put32(kSamples);
  // Unsigned 8-bit samples alternate 96 and 160 around the midpoint 128.
  for (int i = 0; i < kSamples; ++i) wav.push_back(static_cast<unsigned char>(i % 2 ? 160 : 96));
  platform::RegisterEmbeddedFile("test/short.wav", wav.data(), wav.size());

  Start({});
  auto sound = platform::LoadSound("incbin::test/short.wav", false);
  ASSERT_NE(sound, nullptr);
  auto channel = platform::PlaySound(sound);
  std::vector<bool> playing;
  // After Flip k the clock stands at k/60 s: 0.017 and 0.033 are under 0.04, while 0.05 and 0.067
  // are past it.
  for (int pass = 0; pass < 4; ++pass) {
    platform::Flip();
    playing.push_back(platform::ChannelPlaying(channel));
  }
  EXPECT_EQ(playing, (std::vector<bool>{true, true, false, false}));
  platform::SetBackend(nullptr);
  platform::UnregisterEmbeddedFile("test/short.wav");
}

}  // namespace
