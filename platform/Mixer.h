// The mixer: channels that each play one sound at their own volume and
// playback rate, added together into 44100 Hz 16-bit stereo.
//
// The game calls in from the main thread (debug builds check it); Mix runs
// on the audio device's thread (or on the main thread for the frame clock).
// One mutex, the table mutex, guards the channel table and every channel's
// state. It is held only while a call reads or changes them or while one
// buffer is mixed; nothing waits, loads, decodes or lets go of a sound while
// holding it. Sounds and channels are only ever released on the main thread,
// never inside Mix.
//
// A sound still being loaded may be played: its channel waits, silent and
// still, until the load settles, and stops should it fail. A channel also
// waits at its start for the first decoded frames. With decoding waited for
// (the frame clock of the headless runner), Play and Mix wait instead, for
// the load and for every frame they mix, so what plays when never depends on
// how fast the decoder runs: Mix first notes what every playing channel will
// read, waits for those frames without the mutex, then mixes under it.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/Sound.h"
#include "platform/SoundData.h"

namespace platform {

// A channel's state, read and written only under the mixer's table mutex.
class Channel {
 public:
  enum class State {
    kIdle,     // allocated, nothing played yet: live, not playing
    kPlaying,  // live and playing
    kStopped,  // stopped, or its sound ended: a play on it starts a fresh channel
  };

  State state = State::kIdle;
  SoundPtr sound;
  double position = 0.0;  // in frames of the sound, fractional for the rate
  float volume = 1.0f;
  float rate = 1.0f;
  bool inTable = false;  // held by the mixer's table of channels to mix
  // Channels are numbered from 1 in the order they first play (for the
  // runner's trace, which lists playing channels by number); 0 until then,
  // so a channel allocated and never played takes no number.
  uint64_t number = 0;
};

class Mixer {
 public:
  static constexpr int kOutputRate = 44100;

  ChannelPtr Alloc();
  ChannelPtr Play(const SoundPtr& sound, const ChannelPtr& channel);
  void Stop(const ChannelPtr& channel);
  bool Playing(const ChannelPtr& channel);
  void SetVolume(const ChannelPtr& channel, float volume);
  void SetRate(const ChannelPtr& channel, float rate);

  // Whether Play and Mix wait for loading and decoding (off by default).
  void SetWaitForDecoding(bool on) { waitForDecoding_.store(on, std::memory_order_relaxed); }
  bool WaitsForDecoding() const { return waitForDecoding_.load(std::memory_order_relaxed); }

  // For tests: every channel stopped and let go (a finished channel holds
  // its sound until the next call that tidies the table), numbering from 1
  // again and decoding not waited for: the mixer as the process began.
  void Reset();

  // Adds every playing channel into `out` (frames × 2 values, left then
  // right; overwritten) and advances them by `frames` output frames.
  void Mix(int16_t* out, size_t frames);

  // A copy of what every playing channel plays, by channel number.
  struct PlayingChannel {
    uint64_t number;
    std::string name;  // the sound's name (Sound::Name)
    float volume;
    float rate;
  };
  std::vector<PlayingChannel> PlayingChannels();

 private:
  // The table's stopped channels and their sounds, taken out under the table
  // mutex and let go after it is unlocked: a sound told that a channel let
  // go of it may stop its decoder's thread and free its samples.
  struct Released {
    std::vector<ChannelPtr> channels;
    std::vector<SoundPtr> sounds;
    // Main thread, without the table mutex.
    void LetGo();
    ~Released();
  };
  // Under the table mutex.
  void TakeStopped(Released& released);
  // Main thread, without the table mutex: waits until every frame that
  // mixing `frames` output frames reads is decoded.
  void AwaitFramesToMix(size_t frames);
  // Under the table mutex; never waits.
  void MixChannel(Channel& channel, float* accumulator, size_t frames);

  std::mutex tableMutex_;
  std::vector<ChannelPtr> table_;
  uint64_t numbered_ = 0;  // channels that have played (under the table mutex)
  std::atomic<bool> waitForDecoding_{false};
};

// The mixer behind the sound functions of Sound.h.
Mixer& TheMixer();

}  // namespace platform
