// Sound files for tests: reading a 16-bit PCM WAV file (such as the runner's
// --audio recording), and decoding an Ogg Vorbis file with oggdec of
// vorbis-tools, a decoder that is not the game's own.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace sound_files {

// The frames of sound the mixer produces for one pass: 44100 Hz at 60 passes a second.
constexpr size_t kFramesPerPass = 735;

struct WavSamples {
  int channels = 0;
  int rate = 0;
  int bits = 0;
  size_t declaredBytes = 0;      // the data chunk's size as its header gives it
  std::vector<int16_t> samples;  // interleaved
  size_t Frames() const { return channels > 0 ? samples.size() / static_cast<size_t>(channels) : 0; }
};

inline uint32_t Le(const std::vector<uint8_t>& bytes, size_t at, int count) {
  uint32_t value = 0;
  for (int i = count - 1; i >= 0; --i) value = (value << 8) | bytes[at + static_cast<size_t>(i)];
  return value;
}

// The format and samples of a 16-bit PCM WAV file; a test failure (and no
// samples) when it is not one.
inline WavSamples ReadWav(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  WavSamples wav;
  if (bytes.size() < 12 || std::string(bytes.begin(), bytes.begin() + 4) != "RIFF" ||
      std::string(bytes.begin() + 8, bytes.begin() + 12) != "WAVE") {
    ADD_FAILURE() << path << " is not a RIFF/WAVE file";
    return wav;
  }
  for (size_t at = 12; at + 8 <= bytes.size();) {
    const std::string tag(bytes.begin() + static_cast<long>(at), bytes.begin() + static_cast<long>(at) + 4);
    const size_t size = Le(bytes, at + 4, 4);
    const size_t body = at + 8;
    if (tag == "fmt " && body + 16 <= bytes.size()) {
      wav.channels = static_cast<int>(Le(bytes, body + 2, 2));
      wav.rate = static_cast<int>(Le(bytes, body + 4, 4));
      wav.bits = static_cast<int>(Le(bytes, body + 14, 2));
    } else if (tag == "data") {
      wav.declaredBytes = size;
      const size_t end = std::min(bytes.size(), body + size);
      for (size_t i = body; i + 1 < end; i += 2) wav.samples.push_back(static_cast<int16_t>(Le(bytes, i, 2)));
      break;
    }
    at = body + size + (size & 1u);
  }
  if (wav.bits != 16) ADD_FAILURE() << path << ": " << wav.bits << " bits per sample, not 16";
  return wav;
}

// `ogg` as oggdec decodes it (16-bit), through a file in `folder`.
inline WavSamples DecodeWithOggdec(const std::filesystem::path& ogg, const std::filesystem::path& folder) {
  const std::filesystem::path out = folder / (ogg.stem().string() + "-oggdec.wav");
  const std::string command = "oggdec --quiet --bits 16 --output '" + out.string() + "' '" + ogg.string() + "'";
  if (std::system(command.c_str()) != 0 || !std::filesystem::exists(out)) {
    ADD_FAILURE() << "oggdec (Debian package vorbis-tools, installed by scripts/install-deps) could not decode "
                  << ogg;
    return {};
  }
  return ReadWav(out);
}

}  // namespace sound_files
