// Decodes an Ogg Vorbis file into a sound of 16-bit samples.
//
// Decoding a whole music track takes far longer than a frame, so loading
// returns at once with a sound that is still being loaded, and everything
// else happens on a thread of its own: the file's pages are checked first
// (checksums, sequence, completeness), the headers are read and the first
// packets decoded; any fault up to there fails the sound. Then the rest is
// decoded ahead of playback. Should a packet that passed the page check
// still fail to decode there, the sound ends at that point and the fault
// goes to the debug log. Samples are kept as they are decoded, never sized
// from the length the file claims.
//
// A chained file (streams that follow one another) plays every stream in
// order as one sound; they must all have the first one's channel count and
// sample rate, or the load fails.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/SoundData.h"

namespace platform {

// Frames decoded before a sound is settled as ready; a sound no longer
// than this is complete when it is ready.
constexpr size_t kOggFramesDecodedAtLoad = 4096;

// The bytes of an Ogg file: a copy of its own, or memory that outlives every
// sound made from it (an embedded file). A sound keeps them while it may be
// decoded again.
struct OggFile {
  std::vector<uint8_t> owned;
  const uint8_t* data = nullptr;
  size_t size = 0;
};

// Returns at once a sound being loaded from `file` (never nullptr). A fault
// found while loading fails the sound and posts "LoadSound: <name>: <why>"
// to the debug log.
std::shared_ptr<Sound> StartOggLoad(std::shared_ptr<const OggFile> file, bool loop, const std::string& name);

// The same load, waited for: nullptr (with the reason in *error) when the
// file cannot be decoded. `name` labels later messages in the debug log.
std::shared_ptr<Sound> DecodeOgg(std::vector<uint8_t> bytes, bool loop, const std::string& name,
                                 std::string* error);

// For tests: every decoder thread sleeps this long before it checks the
// pages and before each read of samples (zero, the default: no delay).
void SetOggDecoderDelay(std::chrono::microseconds delay);

}  // namespace platform
