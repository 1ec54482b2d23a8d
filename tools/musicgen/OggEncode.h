// Encodes mono samples to an Ogg Vorbis file in memory. The same samples,
// quality and serial number always give the same bytes.
#pragma once

#include <cstdint>
#include <vector>

namespace musicgen {

// Empty on an encoder failure.
std::vector<uint8_t> EncodeOgg(const std::vector<float>& samples, int sampleRate, float quality, int serial);

}  // namespace musicgen
