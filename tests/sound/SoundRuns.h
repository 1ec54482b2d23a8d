// Shared by the sound tests that read the runner's `playing` field: runs
// from a root folder of the test's own, the lengths of the
// embedded sounds in passes, and the check that no channel but those a
// table names plays at another volume or rate than 1.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/Embedded.h"
#include "platform/Sound.h"
#include "platform/SoundData.h"
#include "support/ResetGuards.h"
#include "support/RunnerTrace.h"
#include "support/ScratchFolder.h"
#include "support/SoundFiles.h"
#include "support/StoryKeys.h"

namespace sound_runs {

using sound_files::kFramesPerPass;

// Plays `frames` passes with the key script; fails the test (and returns
// fewer lines) when the run does not end normally.
inline runner_trace::Trace Play(const std::string& options, const std::string& keys, int frames,
                                bool marker = false) {
  scratch::ScratchFolder root("varnholt-sound-runs");
  runner_trace::CopyRooms(root.Path());
  if (marker) root.Write("surprise.bin", "");
  return runner_trace::PlayThrough(root.Path(), frames, keys, options);
}

using story_keys::StoryKeys;
using story_keys::TapsOf;

inline std::string Field(const runner_trace::Trace& trace, size_t pass, const std::string& key) {
  if (pass >= trace.size()) return "";
  const auto it = trace[pass].find(key);
  return it == trace[pass].end() ? "" : it->second;
}

// The first pass from `from` on whose `sounds` field names `name`, or -1.
inline long FirstStart(const runner_trace::Trace& trace, size_t from, const std::string& name) {
  for (size_t pass = from; pass < trace.size(); ++pass) {
    const std::string sounds = "," + Field(trace, pass, "sounds") + ",";
    if (sounds.find("," + name + ",") != std::string::npos) return static_cast<long>(pass);
  }
  return -1;
}

// Frames of an embedded sound at 44100 Hz: a track as oggdec decodes it,
// a sound effect as the game loads it (it is decoded at once).
inline size_t FramesOf(const std::string& name) {
  if (name.size() > 4 && name.substr(name.size() - 4) == ".ogg") {
    scratch::ScratchFolder folder("varnholt-sound-length");
    const sound_files::WavSamples track =
        sound_files::DecodeWithOggdec(std::filesystem::path(VARNHOLT_SOURCE_DIR) / "assets" / name, folder.Path());
    EXPECT_EQ(track.rate, 44100) << name;
    return track.Frames();
  }
  const testsupport::BuiltInFiles builtIn;
  platform::SoundPtr sound = platform::LoadSound("incbin::" + name, false);
  if (!sound) {
    ADD_FAILURE() << "cannot load " << name;
    return 0;
  }
  EXPECT_EQ(sound->SampleRate(), 44100) << name;
  return sound->Length();
}

// Passes on which a sound started at normal rate on pass p is still
// listed as playing after pass p's own mix, counting p: the passes whose
// 735 mixed frames end before the sound's last frame.
inline size_t PassesListed(size_t frames) { return frames == 0 ? 0 : (frames - 1) / kFramesPerPass; }

// A volume or rate that a scene sets: `name` plays with these values on
// every pass from `first` to `last`.
struct Setting {
  std::string what;
  std::string name;
  size_t first;
  size_t last;
  std::string volume;
  std::string rate;
};

// Every pass of every setting lists its sound with its values, and every
// other channel of the run plays at volume 1 and rate 1.
inline void ExpectVolumesAndRates(const runner_trace::Trace& trace, const std::vector<Setting>& settings) {
  for (const Setting& setting : settings) {
    for (size_t pass = setting.first; pass <= setting.last; ++pass) {
      bool listed = false;
      for (const runner_trace::PlayingChannel& channel : runner_trace::Playing(trace[pass])) {
        listed = listed || channel.name == setting.name;
      }
      EXPECT_TRUE(listed) << setting.what << ": " << setting.name << " is not playing on pass " << pass;
    }
  }
  int wrong = 0;
  for (size_t pass = 0; pass < trace.size(); ++pass) {
    for (const runner_trace::PlayingChannel& channel : runner_trace::Playing(trace[pass])) {
      std::string volume = "1", rate = "1", what = "no scene sets it";
      for (const Setting& setting : settings) {
        if (setting.name == channel.name && pass >= setting.first && pass <= setting.last) {
          volume = setting.volume;
          rate = setting.rate;
          what = setting.what;
        }
      }
      if ((channel.volume != volume || channel.rate != rate) && ++wrong <= 10) {
        ADD_FAILURE() << "pass " << pass << ": channel " << channel.channel << " plays " << channel.name
                      << " at volume " << channel.volume << " and rate " << channel.rate << "; expected " << volume
                      << " and " << rate << " (" << what << ")";
      }
    }
  }
  EXPECT_EQ(wrong, 0) << "entries of `playing` with a wrong volume or rate";
}

}  // namespace sound_runs
