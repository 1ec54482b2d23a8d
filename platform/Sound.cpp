// The sound functions: loading by location (the format told by the file's
// first bytes) and the channel calls, which go to the mixer.
#include "platform/Sound.h"

#include <cctype>
#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/AudioLog.h"
#include "platform/DebugLog.h"
#include "platform/Embedded.h"
#include "platform/Mixer.h"
#include "platform/OggDecoder.h"
#include "platform/OggPageCheck.h"
#include "platform/Stream.h"
#include "platform/WavDecoder.h"

namespace platform {
namespace {

// The embedded file behind an "incbin::" location (the same rule as
// OpenStream's), or nullptr for any other location.
const EmbeddedFile* EmbeddedFileAt(std::string_view location) {
  size_t sep = location.find("::");
  if (sep != 6) return nullptr;
  for (size_t i = 0; i < sep; ++i) {
    if (std::tolower(static_cast<unsigned char>(location[i])) != "incbin"[i]) return nullptr;
  }
  return FindEmbeddedFile(location.substr(sep + 2));
}

// Every byte at the location. An embedded file is copied at once rather
// than byte by byte through the stream: a music track is a few hundred
// kilobytes, and the frame loop waits for this.
std::optional<std::vector<uint8_t>> ReadAll(const std::string& location) {
  StreamPtr stream = OpenStream(location, StreamMode::kRead);
  if (!stream) return std::nullopt;
  std::vector<uint8_t> bytes;
  if (const EmbeddedFile* file = EmbeddedFileAt(location)) {
    bytes.assign(file->data, file->data + file->size);
  } else {
    for (int c = stream->ReadByte(); c >= 0; c = stream->ReadByte()) bytes.push_back(static_cast<uint8_t>(c));
  }
  stream->Close();
  return bytes;
}

// The name a sound is known by: its location without the "incbin::" prefix.
std::string SoundName(const std::string& location) {
  return EmbeddedFileAt(location) ? location.substr(8) : location;
}

bool gRecordStarts = false;
std::vector<std::string> gStarts;

}  // namespace

void RecordSoundStarts(bool on) {
  gRecordStarts = on;
  gStarts.clear();
}

std::vector<std::string> TakeSoundStarts() { return std::exchange(gStarts, {}); }

SoundPtr LoadSound(const std::string& location, bool loop) {
  FlushAudioLog();
  std::optional<std::vector<uint8_t>> read = ReadAll(location);
  if (!read) {
    DebugLog("LoadSound: cannot open " + location);
    return nullptr;
  }
  std::vector<uint8_t>& bytes = *read;

  std::string error;
  SoundPtr sound;
  if (LooksLikeWav(bytes.data(), bytes.size())) {
    sound = DecodeWav(bytes.data(), bytes.size(), loop, &error);
  } else if (LooksLikeOgg(bytes.data(), bytes.size())) {
    sound = DecodeOgg(std::move(bytes), loop, location, &error);
  } else {
    error = "neither a WAV nor an Ogg file";
  }
  if (!sound) {
    DebugLog("LoadSound: " + location + ": " + error);
    return nullptr;
  }
  sound->SetName(SoundName(location));
  return sound;
}

ChannelPtr AllocChannel() { return TheMixer().Alloc(); }

ChannelPtr PlaySound(const SoundPtr& sound, const ChannelPtr& channel) {
  FlushAudioLog();
  if (sound && gRecordStarts) gStarts.push_back(sound->Name());
  return TheMixer().Play(sound, channel);
}

void StopChannel(const ChannelPtr& channel) { TheMixer().Stop(channel); }

bool ChannelPlaying(const ChannelPtr& channel) { return TheMixer().Playing(channel); }

void SetChannelVolume(const ChannelPtr& channel, float volume) { TheMixer().SetVolume(channel, volume); }

void SetChannelRate(const ChannelPtr& channel, float rate) { TheMixer().SetRate(channel, rate); }

}  // namespace platform
