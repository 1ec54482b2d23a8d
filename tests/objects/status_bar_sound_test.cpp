// The status bar's currency sound: one on every update that rolls the
// counter up toward the count, none while it rolls down or stands. (Play
// only ever raises the count, so the fall is checked here rather than in a
// run of the game.)
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/Globals.h"
#include "core/ResourceManager.h"
#include "objects/HeroStatus.h"
#include "platform/Embedded.h"
#include "platform/Sound.h"

namespace {

// A short silent WAV in place of the embedded pickup sound: 16-bit mono
// PCM at 44100 Hz, 8 frames.
const std::vector<unsigned char> kWav = [] {
  std::vector<unsigned char> b;
  auto text = [&b](const char* s) { b.insert(b.end(), s, s + 4); };
  auto le = [&b](unsigned value, int bytes) {
    for (int i = 0; i < bytes; ++i) b.push_back(static_cast<unsigned char>(value >> (8 * i)));
  };
  text("RIFF");
  le(36 + 16, 4);
  text("WAVE");
  text("fmt ");
  le(16, 4);
  le(1, 2);
  le(1, 2);
  le(44100, 4);
  le(88200, 4);
  le(2, 2);
  le(16, 2);
  text("data");
  le(16, 4);
  b.resize(b.size() + 16, 0);
  return b;
}();

constexpr const char* kSound = "sounds/qmxGlimmGet.wav";

class CurrencySoundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::RegisterEmbeddedFile(kSound, kWav.data(), kWav.size());
    gResources = std::make_shared<ResourceManager>();
    gResources->LoadSFX();
    platform::RecordSoundStarts(true);
  }
  void TearDown() override {
    platform::RecordSoundStarts(false);
    gResources.reset();
    platform::UnregisterEmbeddedFile(kSound);
  }
};

TEST_F(CurrencySoundTest, ASoundOnEveryStepUpAndNoneDownOrStanding) {
  struct Case {
    const char* what;
    int glimms;
    float drawn;
    std::vector<int> sounds;  // sounds started by each of the updates
  };
  const Case cases[] = {
      {"5 more: ten steps up, then standing", 5, 0.0f, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0}},
      {"half a Glimm to go", 7, 6.5f, {1, 0}},
      {"5 fewer: ten steps down in silence", 0, 5.0f, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"the count over the limit rolls up to 999", 1200, 998.0f, {1, 1, 0}},
      {"standing", 12, 12.0f, {0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HeroStatusManager status;
    status._glimms = c.glimms;
    status._drawnglimms = c.drawn;
    std::vector<int> sounds;
    for (size_t i = 0; i < c.sounds.size(); ++i) {
      status.Update();
      const std::vector<std::string> started = platform::TakeSoundStarts();
      for (const std::string& name : started) EXPECT_EQ(name, kSound);
      sounds.push_back(static_cast<int>(started.size()));
    }
    EXPECT_EQ(sounds, c.sounds);
  }
}

}  // namespace
