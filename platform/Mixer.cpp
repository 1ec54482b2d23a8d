#include "platform/Mixer.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <utility>

#include "platform/ThreadChecks.h"

namespace platform {
namespace {

constexpr size_t kChunkFrames = 256;

// The table mutex, held for a scope in which nothing may wait.
class TableLock {
 public:
  explicit TableLock(std::mutex& mutex) : lock_(mutex) {}

 private:
  std::lock_guard<std::mutex> lock_;
  [[maybe_unused]] NoWaitScope noWait_;
};

float ClampVolume(float volume) { return volume > 0.0f ? std::min(volume, 1.0f) : 0.0f; }
float ClampRate(float rate) { return std::isfinite(rate) && rate > 0.0f ? rate : 0.0f; }

}  // namespace

Mixer& TheMixer() {
  // Never destroyed: the audio device's thread may still mix while the
  // program's static objects (the backend among them) are torn down.
  static Mixer* const mixer = new Mixer;
  return *mixer;
}

void Mixer::Released::LetGo() {
  ExpectMainThread();
  for (const SoundPtr& sound : sounds) {
    if (sound) sound->EndPlay();
  }
  sounds.clear();
  channels.clear();
}

Mixer::Released::~Released() { assert(sounds.empty() && channels.empty() && "Released::LetGo was not called"); }

ChannelPtr Mixer::Alloc() {
  ExpectMainThread();
  return std::make_shared<Channel>();
}

ChannelPtr Mixer::Play(const SoundPtr& sound, const ChannelPtr& channel) {
  ExpectMainThread();
  if (!sound) return channel;
  if (WaitsForDecoding()) sound->WaitLoaded();
  // A failed load plays nothing, as no sound at all.
  if (sound->LoadOutcome() == Sound::Outcome::kFailed) return channel;
  Released released;
  sound->BeginPlay();
  ChannelPtr target;
  {
    TableLock tableLock(tableMutex_);
    TakeStopped(released);
    if (channel && channel->state != Channel::State::kStopped) {
      target = channel;
      released.sounds.push_back(std::move(target->sound));
    } else {
      target = std::make_shared<Channel>();
    }
    target->sound = sound;
    target->position = 0.0;
    target->state = Channel::State::kPlaying;
    if (target->number == 0) target->number = ++numbered_;
    if (!target->inTable) {
      target->inTable = true;
      table_.push_back(target);
    }
  }
  released.LetGo();
  return target;
}

void Mixer::Stop(const ChannelPtr& channel) {
  ExpectMainThread();
  if (!channel) return;
  Released released;
  {
    TableLock tableLock(tableMutex_);
    channel->state = Channel::State::kStopped;
    TakeStopped(released);
    released.sounds.push_back(std::move(channel->sound));
  }
  released.LetGo();
}

void Mixer::Reset() {
  ExpectMainThread();
  Released released;
  {
    TableLock tableLock(tableMutex_);
    for (const ChannelPtr& channel : table_) channel->state = Channel::State::kStopped;
    TakeStopped(released);
    numbered_ = 0;
  }
  released.LetGo();
  SetWaitForDecoding(false);
}

bool Mixer::Playing(const ChannelPtr& channel) {
  ExpectMainThread();
  if (!channel) return false;
  // A sound still being loaded is waited for (without the mutex, which the
  // device's thread needs), so a load that fails never shows as playing.
  SoundPtr loading;
  {
    TableLock tableLock(tableMutex_);
    if (channel->state == Channel::State::kPlaying && channel->sound &&
        channel->sound->LoadOutcome() == Sound::Outcome::kLoading) {
      loading = channel->sound;
    }
  }
  if (loading) loading->WaitLoaded();
  TableLock tableLock(tableMutex_);
  if (channel->state == Channel::State::kPlaying && channel->sound &&
      channel->sound->LoadOutcome() == Sound::Outcome::kFailed) {
    channel->state = Channel::State::kStopped;
  }
  return channel->state == Channel::State::kPlaying;
}

void Mixer::SetVolume(const ChannelPtr& channel, float volume) {
  ExpectMainThread();
  if (!channel) return;
  TableLock tableLock(tableMutex_);
  channel->volume = ClampVolume(volume);
}

void Mixer::SetRate(const ChannelPtr& channel, float rate) {
  ExpectMainThread();
  if (!channel) return;
  TableLock tableLock(tableMutex_);
  channel->rate = ClampRate(rate);
}

void Mixer::TakeStopped(Released& released) {
  auto stopped = std::stable_partition(table_.begin(), table_.end(), [](const ChannelPtr& channel) {
    return channel->state == Channel::State::kPlaying;
  });
  for (auto it = stopped; it != table_.end(); ++it) {
    (*it)->inTable = false;
    released.sounds.push_back(std::move((*it)->sound));
    released.channels.push_back(std::move(*it));
  }
  table_.erase(stopped, table_.end());
}

void Mixer::AwaitFramesToMix(size_t frames) {
  // The frame clock mixes on the main thread, which alone changes the
  // channels: what is noted here is what the mix then reads.
  ExpectMainThread();
  struct Reading {
    SoundPtr sound;
    double position;
    float rate;
  };
  std::vector<Reading> readings;
  {
    TableLock tableLock(tableMutex_);
    for (const ChannelPtr& channel : table_) {
      if (channel->state != Channel::State::kPlaying) continue;
      readings.push_back({channel->sound, channel->position, channel->rate});
    }
  }
  for (const Reading& reading : readings) {
    const Sound& sound = *reading.sound;
    // The load may run here, on this thread.
    if (!sound.WaitLoaded()) continue;
    const size_t length = sound.Length();
    if (length == 0) continue;
    // The furthest frame read: the one after the last position mixed (for
    // the interpolation), with a frame to spare for rounding; every frame
    // of the sound once the mix reaches its end (a loop wraps round).
    const double step = static_cast<double>(reading.rate) * sound.SampleRate() / kOutputRate;
    const double last = reading.position + step * static_cast<double>(frames);
    const size_t furthest = last < static_cast<double>(length) ? std::min(static_cast<size_t>(last) + 2, length - 1)
                                                               : length - 1;
    sound.WaitForFrame(furthest);
  }
}

void Mixer::Mix(int16_t* out, size_t frames) {
  if (WaitsForDecoding()) AwaitFramesToMix(frames);
  float accumulator[kChunkFrames * 2];
  TableLock tableLock(tableMutex_);
  for (size_t done = 0; done < frames;) {
    size_t n = std::min(kChunkFrames, frames - done);
    std::fill(accumulator, accumulator + n * 2, 0.0f);
    for (const ChannelPtr& channel : table_) {
      if (channel->state == Channel::State::kPlaying) MixChannel(*channel, accumulator, n);
    }
    for (size_t i = 0; i < n * 2; ++i) {
      // Clamped, then rounded half away from zero.
      float value = std::clamp(accumulator[i], -32768.0f, 32767.0f);
      out[done * 2 + i] = static_cast<int16_t>(value >= 0.0f ? value + 0.5f : value - 0.5f);
    }
    done += n;
  }
}

void Mixer::MixChannel(Channel& channel, float* accumulator, size_t frames) {
  const Sound& sound = *channel.sound;
  // With decoding waited for, the load has settled and every frame read
  // below is decoded (AwaitFramesToMix).
  const bool wait = WaitsForDecoding();
  // A settled sound's accessors below never wait.
  switch (sound.LoadOutcome()) {
    case Sound::Outcome::kLoading: return;
    case Sound::Outcome::kFailed: channel.state = Channel::State::kStopped; return;
    case Sound::Outcome::kReady: break;
  }
  size_t length = sound.Length();
  size_t ready = std::min(sound.Ready(), length);
  // A channel begins with the sound's first frame.
  if (!wait && channel.position == 0.0 && ready == 0 && sound.Producing()) return;
  const bool loop = sound.Loop();
  const bool stereo = sound.Channels() == 2;
  const double step = static_cast<double>(channel.rate) * sound.SampleRate() / kOutputRate;
  const float volume = channel.volume;
  double position = channel.position;

  for (size_t i = 0; i < frames; ++i) {
    if (position >= static_cast<double>(length)) {
      if (!loop || length == 0) {
        channel.state = Channel::State::kStopped;
        break;
      }
      position = std::fmod(position, static_cast<double>(length));
    }
    // Linear interpolation between the frame at the position and the next
    // (the first again for a loop; the last is held at a one-shot's end).
    // Frames not decoded yet sound as silence.
    size_t frame = static_cast<size_t>(position);
    if (frame < ready) {
      size_t next = frame + 1 < length ? frame + 1 : (loop ? 0 : frame);
      if (next >= ready) next = frame;
      float t = static_cast<float>(position - static_cast<double>(frame));
      float left = sound.Sample(frame, 0) + t * (sound.Sample(next, 0) - sound.Sample(frame, 0));
      float right = left;
      if (stereo) right = sound.Sample(frame, 1) + t * (sound.Sample(next, 1) - sound.Sample(frame, 1));
      accumulator[i * 2] += left * volume;
      accumulator[i * 2 + 1] += right * volume;
    }
    position += step;
  }
  // A one-shot that has just reached its end stops now, not one mix later.
  if (channel.state == Channel::State::kPlaying && !loop && position >= static_cast<double>(length)) {
    channel.state = Channel::State::kStopped;
  }
  channel.position = position;
}

std::vector<Mixer::PlayingChannel> Mixer::PlayingChannels() {
  ExpectMainThread();
  std::vector<PlayingChannel> playing;
  {
    TableLock tableLock(tableMutex_);
    for (const ChannelPtr& channel : table_) {
      if (channel->state == Channel::State::kPlaying && channel->sound) {
        playing.push_back({channel->number, channel->sound->Name(), channel->volume, channel->rate});
      }
    }
  }
  std::sort(playing.begin(), playing.end(),
            [](const PlayingChannel& a, const PlayingChannel& b) { return a.number < b.number; });
  return playing;
}

}  // namespace platform
