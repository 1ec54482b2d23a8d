// Decodes a RIFF/WAVE file of PCM samples (8-bit unsigned or 16-bit signed,
// mono or stereo, 4,000 to 192,000 Hz) into a sound.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/SoundData.h"

namespace platform {

// True when the bytes begin like a RIFF/WAVE file.
bool LooksLikeWav(const uint8_t* data, size_t size);

// nullptr (with the reason in *error) when the file is malformed,
// truncated, empty or of a kind this decoder does not play.
std::shared_ptr<Sound> DecodeWav(const uint8_t* data, size_t size, bool loop, std::string* error);

}  // namespace platform
