/*
 * Converts float samples to 16-bit integers and packs them behind a 44-byte little-endian
 * RIFF/WAVE header: a RIFF chunk, a 16-byte "fmt " chunk for mono PCM, then the "data" chunk.
 * ToPcm16 feeds EncodeWav, whose bytes WriteFile puts on disk.
 */
#include "WavFile.h"

#include <cmath>
#include <fstream>

namespace audiosynth {

namespace {

// Writes least significant byte first, as RIFF requires.
void Put32(std::vector<uint8_t>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void Put16(std::vector<uint8_t>& out, uint16_t v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}
void PutTag(std::vector<uint8_t>& out, const char* tag) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(tag[i]));
}

}  // namespace

std::vector<int16_t> ToPcm16(const std::vector<float>& samples) {
  std::vector<int16_t> pcm;
  pcm.reserve(samples.size());
  for (float s : samples) {
    // With a scale of 32767, 1.0 maps to 32767 and -1.0 to -32767. Only inputs below -1 reach
    // -32768 after clipping.
    double v = std::round(static_cast<double>(s) * 32767.0);
    if (v > 32767.0) v = 32767.0;
    if (v < -32768.0) v = -32768.0;
    pcm.push_back(static_cast<int16_t>(v));
  }
  return pcm;
}

std::vector<uint8_t> EncodeWav(const std::vector<int16_t>& pcm, int sampleRate) {
  const uint32_t dataBytes = static_cast<uint32_t>(pcm.size() * 2);
  std::vector<uint8_t> out;
  out.reserve(44 + dataBytes);
  PutTag(out, "RIFF");
  // The RIFF size excludes its own 8-byte tag and size field: 44 - 8 = 36 header bytes plus the
  // data.
  Put32(out, 36 + dataBytes);
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  Put32(out, 16);
  Put16(out, 1);  // PCM
  Put16(out, 1);  // mono
  Put32(out, static_cast<uint32_t>(sampleRate));
  // Byte rate is the sample rate times the 2-byte block of one mono 16-bit sample.
  Put32(out, static_cast<uint32_t>(sampleRate) * 2);
  Put16(out, 2);   // block align
  Put16(out, 16);  // bits per sample
  PutTag(out, "data");
  Put32(out, dataBytes);
  // The cast to uint16_t keeps the two's-complement bits of negative samples.
  for (int16_t s : pcm) Put16(out, static_cast<uint16_t>(s));
  return out;
}

bool WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream f(path, std::ios::binary | std::ios::trunc);
  if (!f) return false;
  f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // False when the file could not be opened or the write failed.
  return static_cast<bool>(f);
}

}  // namespace audiosynth
