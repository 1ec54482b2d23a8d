// The fixture the scene tests share: the game values as start-up leaves
// them (with its layer manager and a placeholder current state) and a
// headless 160 x 144 window with no key pending; and the volume and rate of
// the channels a scene plays.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <ostream>
#include <string>

#include "core/Globals.h"
#include "platform/Backend.h"
#include "platform/Display.h"
#include "platform/Keyboard.h"
#include "platform/Mixer.h"
#include "support/StartUpValues.h"

namespace scenetest {

class SceneTest : public ::testing::Test, private testsupport::StartedUp {
 protected:
  // The start-up values come once with the fixture's construction
  // (StartedUp), so that scenes held as members of derived fixtures are
  // built with them, and again with every SetUp.
  void SetUp() override {
    testsupport::StartUpValues();
    platform::SetBackend(platform::CreateHeadlessBackend({}));
    platform::OpenWindow(kScreenWidth, kScreenHeight, kNormalRate, "Varnholt");
    platform::FlushKeys();
  }
  void TearDown() override { ResetGameValues(); }
};

// The volume and playback rate of a playing channel, as the mixer holds them.
struct VolumeRate {
  float volume = 1.0f;
  float rate = 1.0f;
  bool operator==(const VolumeRate&) const = default;
};
inline std::ostream& operator<<(std::ostream& out, const VolumeRate& v) {
  return out << "volume " << v.volume << " rate " << v.rate;
}

// The channels that start playing after it is made, by the embedded names of
// their sounds ("music/qmxIntro2.ogg"). Channels are numbered in the order
// they first play, so those left playing by earlier tests of the process
// (nothing advances the audio clock here) are told apart and not counted.
class NewChannels {
 public:
  NewChannels() {
    for (const auto& channel : platform::TheMixer().PlayingChannels()) after_ = std::max(after_, channel.number);
  }
  // Every such channel playing now, with its volume and rate.
  std::map<std::string, VolumeRate> Playing() const {
    std::map<std::string, VolumeRate> playing;
    for (const auto& channel : platform::TheMixer().PlayingChannels()) {
      if (channel.number <= after_) continue;
      EXPECT_TRUE(playing.insert({channel.name, {channel.volume, channel.rate}}).second)
          << channel.name << " plays on two channels";
    }
    return playing;
  }

 private:
  uint64_t after_ = 0;
};

}  // namespace scenetest
