// Decodes an Ogg Vorbis file into a sound of 16-bit samples.
//
// Decoding a whole music track takes far longer than a frame, so only the
// start is decoded while the caller waits: the file's pages are checked
// first (checksums, sequence, completeness), the headers are read and the
// first packets decoded; any fault up to there fails the load. The rest is
// decoded ahead of playback on a thread of its own. Should a packet that
// passed the page check still fail to decode there, the sound ends at that
// point and the fault goes to the debug log.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/SoundData.h"

namespace platform {

// Frames decoded before DecodeOgg returns; a sound no longer than this is
// complete when it is returned.
constexpr size_t kOggFramesDecodedAtLoad = 4096;

// nullptr (with the reason in *error) when the file cannot be decoded.
// `name` labels later messages in the debug log.
std::shared_ptr<Sound> DecodeOgg(std::vector<uint8_t> bytes, bool loop, const std::string& name,
                                 std::string* error);

}  // namespace platform
