#include "platform/Mixer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform {
namespace {

constexpr size_t kChunkFrames = 256;

float ClampVolume(float volume) { return volume > 0.0f ? std::min(volume, 1.0f) : 0.0f; }
float ClampRate(float rate) { return std::isfinite(rate) && rate > 0.0f ? rate : 0.0f; }

}  // namespace

Mixer& TheMixer() {
  // Never destroyed: the audio device's thread may still mix while the
  // program's static objects (the backend among them) are torn down.
  static Mixer* const mixer = new Mixer;
  return *mixer;
}

Mixer::Released::~Released() {
  for (const SoundPtr& sound : sounds) {
    if (sound) sound->EndPlay();
  }
}

ChannelPtr Mixer::Alloc() { return std::make_shared<Channel>(); }

ChannelPtr Mixer::Play(const SoundPtr& sound, const ChannelPtr& channel) {
  if (!sound) return channel;
  if (WaitsForDecoding()) sound->WaitLoaded();
  // A failed load plays nothing, as no sound at all.
  if (sound->LoadOutcome() == Sound::Outcome::kFailed) return channel;
  Released released;
  sound->BeginPlay();
  ChannelPtr target;
  {
    std::lock_guard lock(mutex_);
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
    if (!target->inTable) {
      target->inTable = true;
      table_.push_back(target);
    }
  }
  return target;
}

void Mixer::Stop(const ChannelPtr& channel) {
  if (!channel) return;
  Released released;
  std::lock_guard lock(mutex_);
  channel->state = Channel::State::kStopped;
  TakeStopped(released);
  released.sounds.push_back(std::move(channel->sound));
  // `released` was declared before the lock, so it lets go after the unlock.
}

bool Mixer::Playing(const ChannelPtr& channel) {
  if (!channel) return false;
  // A sound still being loaded is waited for (without the mutex, which the
  // device's thread needs), so a load that fails never shows as playing.
  SoundPtr loading;
  {
    std::lock_guard lock(mutex_);
    if (channel->state == Channel::State::kPlaying && channel->sound &&
        channel->sound->LoadOutcome() == Sound::Outcome::kLoading) {
      loading = channel->sound;
    }
  }
  if (loading) loading->WaitLoaded();
  std::lock_guard lock(mutex_);
  if (channel->state == Channel::State::kPlaying && channel->sound &&
      channel->sound->LoadOutcome() == Sound::Outcome::kFailed) {
    channel->state = Channel::State::kStopped;
  }
  return channel->state == Channel::State::kPlaying;
}

void Mixer::SetVolume(const ChannelPtr& channel, float volume) {
  if (!channel) return;
  std::lock_guard lock(mutex_);
  channel->volume = ClampVolume(volume);
}

void Mixer::SetRate(const ChannelPtr& channel, float rate) {
  if (!channel) return;
  std::lock_guard lock(mutex_);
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

void Mixer::Mix(int16_t* out, size_t frames) {
  float accumulator[kChunkFrames * 2];
  std::lock_guard lock(mutex_);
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
  const bool wait = WaitsForDecoding();
  if (wait) sound.WaitLoaded();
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
    if (wait && position + 1.0 >= static_cast<double>(ready) && position < static_cast<double>(length) &&
        sound.Producing()) {
      // This frame and the next, for the interpolation below.
      sound.WaitForFrame(std::min(static_cast<size_t>(position) + 1, length - 1));
      length = sound.Length();
      ready = std::min(sound.Ready(), length);
    }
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
  std::vector<PlayingChannel> playing;
  {
    std::lock_guard lock(mutex_);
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
