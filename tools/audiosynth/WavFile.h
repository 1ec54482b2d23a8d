// Writes 16-bit mono PCM WAV files (a RIFF file with "fmt " and "data" only).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace audiosynth {

// Samples in -1..1, rounded to 16 bits (values beyond are clipped).
std::vector<int16_t> ToPcm16(const std::vector<float>& samples);
std::vector<uint8_t> EncodeWav(const std::vector<int16_t>& pcm, int sampleRate);
bool WriteFile(const std::string& path, const std::vector<uint8_t>& bytes);

}  // namespace audiosynth
