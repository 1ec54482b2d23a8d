// The sound functions: loading by location (the format told by the file's
// first bytes) and the channel calls, which go to the mixer.
#include "platform/Sound.h"

#include <cstdint>
#include <vector>

#include "platform/AudioLog.h"
#include "platform/DebugLog.h"
#include "platform/Mixer.h"
#include "platform/OggDecoder.h"
#include "platform/OggPageCheck.h"
#include "platform/Stream.h"
#include "platform/WavDecoder.h"

namespace platform {

SoundPtr LoadSound(const std::string& location, bool loop) {
  FlushAudioLog();
  StreamPtr stream = OpenStream(location, StreamMode::kRead);
  if (!stream) {
    DebugLog("LoadSound: cannot open " + location);
    return nullptr;
  }
  std::vector<uint8_t> bytes;
  for (int c = stream->ReadByte(); c >= 0; c = stream->ReadByte()) bytes.push_back(static_cast<uint8_t>(c));
  stream->Close();

  std::string error;
  SoundPtr sound;
  if (LooksLikeWav(bytes.data(), bytes.size())) {
    sound = DecodeWav(bytes.data(), bytes.size(), loop, &error);
  } else if (LooksLikeOgg(bytes.data(), bytes.size())) {
    sound = DecodeOgg(std::move(bytes), loop, location, &error);
  } else {
    error = "neither a WAV nor an Ogg file";
  }
  if (!sound) DebugLog("LoadSound: " + location + ": " + error);
  return sound;
}

ChannelPtr AllocChannel() { return TheMixer().Alloc(); }

ChannelPtr PlaySound(const SoundPtr& sound, const ChannelPtr& channel) {
  FlushAudioLog();
  return TheMixer().Play(sound, channel);
}

void StopChannel(const ChannelPtr& channel) { TheMixer().Stop(channel); }

bool ChannelPlaying(const ChannelPtr& channel) { return TheMixer().Playing(channel); }

void SetChannelVolume(const ChannelPtr& channel, float volume) { TheMixer().SetVolume(channel, volume); }

void SetChannelRate(const ChannelPtr& channel, float rate) { TheMixer().SetRate(channel, rate); }

}  // namespace platform
