// Sound output: sounds loaded from WAV (PCM 8/16 bit, mono/stereo) or Ogg
// Vorbis files, played on channels that our own mixer adds together.
// Every function here is for the main thread only (debug builds check it).
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace platform {

class Sound;
class Channel;
using SoundPtr = std::shared_ptr<Sound>;
using ChannelPtr = std::shared_ptr<Channel>;

// nullptr when the location cannot be opened or is no sound file; a WAV
// file is decoded at once and nullptr when it cannot be. An Ogg file is
// checked and decoded on a thread of its own, so the sound returned may
// still be loading; should that load fail (any decoder error up to its
// first frames fails it, with a debug-log line), the sound plays as nullptr
// would: PlaySound returns the channel given and notes no start. Channel
// calls never show a failed load as playing.
SoundPtr LoadSound(const std::string& location, bool loop);

// A new channel that plays nothing yet.
ChannelPtr AllocChannel();

// Plays `sound` on `channel` when that channel is live (it is reused and
// returned); with no channel, or a stopped one, a fresh channel is started
// and returned. A null sound plays nothing and returns the channel given.
ChannelPtr PlaySound(const SoundPtr& sound, const ChannelPtr& channel = nullptr);

void StopChannel(const ChannelPtr& channel);
bool ChannelPlaying(const ChannelPtr& channel);
void SetChannelVolume(const ChannelPtr& channel, float volume);  // 0..1
void SetChannelRate(const ChannelPtr& channel, float rate);      // 1 = normal speed

// For the headless runner's trace: while recording is on, every sound that
// PlaySound starts is noted by its name (the location it was loaded from,
// without an "incbin::" prefix). Turning recording off drops the notes.
void RecordSoundStarts(bool on);
// The names noted since the last call, in the order they started.
std::vector<std::string> TakeSoundStarts();

}  // namespace platform
