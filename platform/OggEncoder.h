// Encoding to Ogg Vorbis in memory, for the music tool and the sound tests'
// fixtures (the game itself only decodes).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// Encodes `interleaved` (frames of `channels` samples in -1..1) at
// `sampleRate` with the variable-bit-rate `quality` (0..1) into a logical
// stream of the given serial number; a non-empty `encoderTag` becomes the
// ENCODER comment. The same input always gives the same bytes. Empty on
// failure (an unsupported rate, quality or channel count).
std::vector<uint8_t> EncodeOggVorbis(const std::vector<float>& interleaved, int channels, int sampleRate,
                                     float quality, int serial, const std::string& encoderTag = {});

}  // namespace platform
