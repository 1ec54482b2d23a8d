#include "tools/sim/PictureHash.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace sim {

namespace {

std::string Fnv1a(const uint32_t* pixel, size_t count) {
  uint64_t hash = 0xcbf29ce484222325ull;
  auto add = [&hash](uint32_t byte) {
    hash ^= byte;
    hash *= 0x100000001b3ull;
  };
  for (size_t i = 0; i < count; ++i) {
    const uint32_t argb = pixel[i];
    add((argb >> 16) & 0xFFu);
    add((argb >> 8) & 0xFFu);
    add(argb & 0xFFu);
    add(argb >> 24);
  }
  static const char kDigits[] = "0123456789abcdef";
  std::string text(16, '0');
  for (int i = 15; i >= 0; --i, hash >>= 4) text[static_cast<size_t>(i)] = kDigits[hash & 0xFu];
  return text;
}

}  // namespace

std::string PictureHash(const platform::PixelBuffer& picture) {
  // The checksum depends on the pixels alone, and a scene that stands still
  // shows the same picture for many passes: a picture equal to the one
  // hashed last takes its checksum, the comparison costing a small part of
  // the hash. (The runner hashes on its main thread only.)
  static std::vector<uint32_t> lastPixels;
  static std::string lastHash;
  const uint32_t* pixel = picture.Data();
  const size_t count = static_cast<size_t>(picture.Width()) * static_cast<size_t>(picture.Height());
  if (!lastHash.empty() && lastPixels.size() == count && std::equal(pixel, pixel + count, lastPixels.begin())) {
    return lastHash;
  }
  lastPixels.assign(pixel, pixel + count);
  lastHash = Fnv1a(pixel, count);
  return lastHash;
}

}  // namespace sim
