// Small sound files made by the tests themselves: WAV files of given samples,
// Ogg Vorbis files encoded by the platform's encoder, and
// registration as embedded files.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <list>
#include <string>
#include <vector>

#include "platform/Embedded.h"
#include "platform/OggEncoder.h"

namespace audio_fixtures {

using Bytes = std::vector<uint8_t>;

inline void PutU16(Bytes& out, uint32_t v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}
inline void PutU32(Bytes& out, uint32_t v) {
  PutU16(out, v & 0xFFFFu);
  PutU16(out, v >> 16);
}
inline void PutTag(Bytes& out, const char* tag) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(tag[i]));
}

inline Bytes Chunk(const char* tag, const Bytes& body) {
  Bytes out;
  PutTag(out, tag);
  PutU32(out, static_cast<uint32_t>(body.size()));
  out.insert(out.end(), body.begin(), body.end());
  if (body.size() & 1u) out.push_back(0);
  return out;
}

inline Bytes FormatBody(int channels, int rate, int bits, int tag = 1) {
  Bytes body;
  PutU16(body, static_cast<uint32_t>(tag));
  PutU16(body, static_cast<uint32_t>(channels));
  PutU32(body, static_cast<uint32_t>(rate));
  PutU32(body, static_cast<uint32_t>(rate * channels * bits / 8));
  PutU16(body, static_cast<uint32_t>(channels * bits / 8));
  PutU16(body, static_cast<uint32_t>(bits));
  return body;
}

// A RIFF/WAVE file of the given chunks (each already framed by Chunk).
inline Bytes Riff(const std::vector<Bytes>& chunks) {
  Bytes inner;
  PutTag(inner, "WAVE");
  for (const Bytes& c : chunks) inner.insert(inner.end(), c.begin(), c.end());
  Bytes out;
  PutTag(out, "RIFF");
  PutU32(out, static_cast<uint32_t>(inner.size()));
  out.insert(out.end(), inner.begin(), inner.end());
  return out;
}

// A PCM WAV file whose data chunk holds `data` as given.
inline Bytes Wav(int channels, int rate, int bits, const Bytes& data) {
  return Riff({Chunk("fmt ", FormatBody(channels, rate, bits)), Chunk("data", data)});
}

// 16-bit samples as little-endian bytes.
inline Bytes Le16(const std::vector<int16_t>& samples) {
  Bytes out;
  for (int16_t s : samples) PutU16(out, static_cast<uint16_t>(s));
  return out;
}

// Registers `bytes` as the embedded file `name` and returns its "incbin::"
// location. The bytes are kept for the rest of the run (a sound may still
// decode them), the entry until the test's FixtureFilesTest (fixture_files.h) ends.
inline std::string Register(const std::string& name, Bytes bytes) {
  static std::list<Bytes> kept;
  kept.push_back(std::move(bytes));
  platform::RegisterEmbeddedFile(name, kept.back().data(), kept.back().size());
  return "incbin::" + name;
}

// An Ogg Vorbis file of `frames` frames; `sample(frame, channel)` gives
// values in -1..1.
inline Bytes EncodeOgg(int channels, int rate, long frames, const std::function<float(long, int)>& sample,
                       float quality = 0.3f) {
  std::vector<float> interleaved;
  interleaved.reserve(static_cast<size_t>(frames) * static_cast<size_t>(channels));
  for (long f = 0; f < frames; ++f) {
    for (int c = 0; c < channels; ++c) interleaved.push_back(sample(f, c));
  }
  return platform::EncodeOggVorbis(interleaved, channels, rate, quality, 0x5EED);
}

}  // namespace audio_fixtures
