#include "platform/WavDecoder.h"

#include <cstring>
#include <optional>
#include <vector>

namespace platform {
namespace {

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatExtensible = 0xFFFE;
// Rates outside this range are no sound anyone made for a game: a rate of
// 1 Hz would stretch a short effect to minutes.
constexpr uint32_t kMinSampleRate = 4000;
constexpr uint32_t kMaxSampleRate = 192000;

uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
uint32_t U32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
         (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

struct Format {
  int channels;
  int sampleRate;
  int bits;
};

// The "fmt " chunk's body, checked field by field.
std::optional<Format> ParseFormat(const uint8_t* body, size_t size, std::string* error) {
  if (size < 16) {
    *error = "format chunk too short";
    return std::nullopt;
  }
  uint16_t tag = U16(body);
  if (tag == kFormatExtensible) {
    // The real format is the first two bytes of the sub-format GUID.
    if (size < 40 || U16(body + 16) < 22) {
      *error = "extensible format chunk too short";
      return std::nullopt;
    }
    tag = U16(body + 24);
  }
  if (tag != kFormatPcm) {
    *error = "not PCM (format " + std::to_string(tag) + ")";
    return std::nullopt;
  }
  Format format{U16(body + 2), static_cast<int>(U32(body + 4)), U16(body + 14)};
  if (format.channels != 1 && format.channels != 2) {
    *error = "unsupported channel count " + std::to_string(format.channels);
    return std::nullopt;
  }
  if (format.bits != 8 && format.bits != 16) {
    *error = "unsupported sample size " + std::to_string(format.bits);
    return std::nullopt;
  }
  uint32_t rate = U32(body + 4);
  if (rate < kMinSampleRate || rate > kMaxSampleRate) {
    *error = "sample rate " + std::to_string(rate) + " Hz is outside " + std::to_string(kMinSampleRate) +
             " to " + std::to_string(kMaxSampleRate) + " Hz";
    return std::nullopt;
  }
  uint16_t blockAlign = U16(body + 12);
  if (blockAlign != format.channels * format.bits / 8) {
    *error = "block size does not match the sample format";
    return std::nullopt;
  }
  return format;
}

}  // namespace

bool LooksLikeWav(const uint8_t* data, size_t size) {
  return size >= 12 && std::memcmp(data, "RIFF", 4) == 0 && std::memcmp(data + 8, "WAVE", 4) == 0;
}

std::shared_ptr<Sound> DecodeWav(const uint8_t* data, size_t size, bool loop, std::string* error) {
  if (!LooksLikeWav(data, size)) {
    *error = "not a RIFF/WAVE file";
    return nullptr;
  }
  // The chunks end at the RIFF size or at the end of the file, whichever
  // comes first; a chunk that claims more than the file holds is truncated.
  size_t end = size;
  uint32_t riffSize = U32(data + 4);
  if (riffSize >= 4 && static_cast<uint64_t>(riffSize) + 8 < end) end = static_cast<size_t>(riffSize) + 8;

  std::optional<Format> format;
  const uint8_t* samples = nullptr;
  size_t sampleBytes = 0;
  for (size_t pos = 12; pos + 8 <= end;) {
    const uint8_t* chunk = data + pos;
    uint32_t chunkSize = U32(chunk + 4);
    if (chunkSize > size - pos - 8) {
      *error = "chunk runs past the end of the file";
      return nullptr;
    }
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      if (format) {
        *error = "two format chunks";
        return nullptr;
      }
      format = ParseFormat(chunk + 8, chunkSize, error);
      if (!format) return nullptr;
    } else if (std::memcmp(chunk, "data", 4) == 0 && !samples) {
      samples = chunk + 8;
      sampleBytes = chunkSize;
    }
    // Chunks are padded to an even size.
    pos += 8 + static_cast<size_t>(chunkSize) + (chunkSize & 1u);
  }
  if (!format) {
    *error = "no format chunk";
    return nullptr;
  }
  if (!samples) {
    *error = "no data chunk";
    return nullptr;
  }
  size_t frameBytes = static_cast<size_t>(format->channels * format->bits / 8);
  size_t frames = sampleBytes / frameBytes;
  if (frames == 0) {
    *error = "no samples";
    return nullptr;
  }

  std::vector<int16_t> pcm(frames * static_cast<size_t>(format->channels));
  if (format->bits == 8) {
    for (size_t i = 0; i < pcm.size(); ++i) pcm[i] = static_cast<int16_t>((samples[i] - 128) * 256);
  } else {
    for (size_t i = 0; i < pcm.size(); ++i) pcm[i] = static_cast<int16_t>(U16(samples + 2 * i));
  }
  return std::make_shared<Sound>(format->channels, format->sampleRate, loop, std::move(pcm));
}

}  // namespace platform
