// The sound functions: loading by location (the format told by the file's
// first bytes) and the channel calls, which go to the mixer.
#include "platform/Sound.h"

#include <cctype>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/AudioLog.h"
#include "platform/DebugLog.h"
#include "platform/Embedded.h"
#include "platform/ThreadChecks.h"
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

// Every byte at the location. An embedded file is not copied: it stays in
// memory for the whole run, and a sound may decode it again later.
std::shared_ptr<const OggFile> ReadAll(const std::string& location, std::string& why) {
  StreamPtr stream = OpenStream(location, StreamMode::kRead, &why);
  if (!stream) return nullptr;
  auto file = std::make_shared<OggFile>();
  if (const EmbeddedFile* embedded = EmbeddedFileAt(location)) {
    file->data = embedded->data;
    file->size = embedded->size;
  } else {
    for (int c = stream->ReadByte(); c >= 0; c = stream->ReadByte()) file->owned.push_back(static_cast<uint8_t>(c));
    file->data = file->owned.data();
    file->size = file->owned.size();
  }
  stream->Close();
  return file;
}

// The name a sound is known by: its location without the "incbin::" prefix.
std::string SoundName(const std::string& location) {
  return EmbeddedFileAt(location) ? location.substr(8) : location;
}

bool gRecordStarts = false;
std::vector<std::string> gStarts;

}  // namespace

void RecordSoundStarts(bool on) {
  ExpectMainThread();
  gRecordStarts = on;
  gStarts.clear();
}

std::vector<std::string> TakeSoundStarts() {
  ExpectMainThread();
  return std::exchange(gStarts, {});
}

SoundPtr LoadSound(const std::string& location, bool loop) {
  ExpectMainThread();
  FlushAudioLog();
  std::string error;
  std::shared_ptr<const OggFile> file = ReadAll(location, error);
  if (!file) {
    LogLoadFailureOnce(location, "LoadSound: " + location + ": cannot be opened (" + error + ")");
    return nullptr;
  }

  SoundPtr sound;
  if (LooksLikeWav(file->data, file->size)) {
    sound = DecodeWav(file->data, file->size, loop, &error);
  } else if (LooksLikeOgg(file->data, file->size)) {
    // Checked and decoded on the decoder's thread; a fault there fails the
    // sound, which then plays as none at all.
    sound = StartOggLoad(std::move(file), loop, location);
  } else {
    error = "neither a WAV nor an Ogg file";
  }
  if (!sound) {
    LogLoadFailureOnce(location, "LoadSound: " + location + ": " + error);
    return nullptr;
  }
  sound->SetName(SoundName(location));
  return sound;
}

ChannelPtr AllocChannel() { return TheMixer().Alloc(); }

ChannelPtr PlaySound(const SoundPtr& sound, const ChannelPtr& channel) {
  FlushAudioLog();
  ChannelPtr played = TheMixer().Play(sound, channel);
  // The mixer may have waited for the load: its failure is logged now.
  FlushAudioLog();
  if (sound && gRecordStarts && sound->LoadOutcome() != Sound::Outcome::kFailed) gStarts.push_back(sound->Name());
  return played;
}

void StopChannel(const ChannelPtr& channel) { TheMixer().Stop(channel); }

bool ChannelPlaying(const ChannelPtr& channel) { return TheMixer().Playing(channel); }

void SetChannelVolume(const ChannelPtr& channel, float volume) { TheMixer().SetVolume(channel, volume); }

void SetChannelRate(const ChannelPtr& channel, float rate) { TheMixer().SetRate(channel, rate); }

}  // namespace platform
