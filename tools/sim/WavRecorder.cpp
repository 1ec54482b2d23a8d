/*
 * Writes a 16-bit stereo 44100 Hz PCM WAV file. Open writes a 44-byte header with zero sizes,
 * Append streams little-endian samples and counts data bytes, and Finish seeks back to rewrite the
 * header with the final count. Once a write fails or the data would pass the 32-bit limit, failed_
 * stays set: later Appends do nothing, and Finish leaves the zero-size header in place and reports
 * failure.
 */
#include "tools/sim/WavRecorder.h"

#include <vector>

namespace sim {
namespace {

constexpr uint32_t kRate = 44100;
constexpr uint32_t kChannels = 2;
constexpr uint32_t kBytesPerFrame = kChannels * 2;
constexpr uint64_t kHeaderBytes = 44;
// The RIFF size field counts the file less its first 8 bytes in 32 bits.
constexpr uint64_t kMaxDataBytes = 0xFFFFFFFFull - (kHeaderBytes - 8);

void Put16(std::vector<char>& out, uint32_t value) {
  out.push_back(static_cast<char>(value & 0xFF));
  out.push_back(static_cast<char>((value >> 8) & 0xFF));
}

void Put32(std::vector<char>& out, uint32_t value) {
  Put16(out, value & 0xFFFF);
  Put16(out, value >> 16);
}

void PutTag(std::vector<char>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

std::vector<char> Header(uint32_t dataBytes) {
  std::vector<char> header;
  PutTag(header, "RIFF");
  // The RIFF size is 36 plus the data bytes. Append's cap keeps this sum within 32 bits.
  Put32(header, static_cast<uint32_t>(kHeaderBytes - 8 + dataBytes));
  PutTag(header, "WAVE");
  PutTag(header, "fmt ");
  Put32(header, 16);
  Put16(header, 1);  // PCM
  Put16(header, kChannels);
  Put32(header, kRate);
  // Byte rate: 44100 * 4 = 176400 bytes per second.
  Put32(header, kRate * kBytesPerFrame);
  Put16(header, kBytesPerFrame);
  Put16(header, 16);
  PutTag(header, "data");
  Put32(header, dataBytes);
  return header;
}

}  // namespace

bool WavRecorder::Open(const std::string& path) {
  path_ = path;
  // trunc replaces any existing file at the path.
  file_.open(path, std::ios::binary | std::ios::trunc);
  if (!file_) return false;
  const std::vector<char> header = Header(0);
  file_.write(header.data(), static_cast<std::streamsize>(header.size()));
  return static_cast<bool>(file_);
}

void WavRecorder::Append(const int16_t* samples, size_t frames) {
  if (failed_) return;
  const uint64_t bytes = static_cast<uint64_t>(frames) * kBytesPerFrame;
  // The limit is checked before anything is written, so a block that would pass it is dropped
  // whole.
  if (dataBytes_ + bytes > kMaxDataBytes) {
    failed_ = true;
    return;
  }
  // Little-endian whatever the machine.
  std::vector<char> out;
  out.reserve(static_cast<size_t>(bytes));
  // Casting to uint16_t keeps each sample's two's-complement bits, and Put16 writes the low byte
  // first; -1 becomes FF FF.
  for (size_t i = 0; i < frames * kChannels; ++i) Put16(out, static_cast<uint16_t>(samples[i]));
  file_.write(out.data(), static_cast<std::streamsize>(out.size()));
  if (!file_) failed_ = true;
  dataBytes_ += bytes;
}

bool WavRecorder::Finish() {
  if (!failed_) {
    const std::vector<char> header = Header(static_cast<uint32_t>(dataBytes_));
    file_.seekp(0);
    file_.write(header.data(), static_cast<std::streamsize>(header.size()));
    file_.flush();
    if (!file_) failed_ = true;
  }
  file_.close();
  // A failure while closing also makes the result false.
  return !failed_ && !file_.fail();
}

}  // namespace sim
