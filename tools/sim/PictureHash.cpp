#include "tools/sim/PictureHash.h"

#include <cstddef>
#include <cstdint>

namespace sim {

std::string PictureHash(const platform::PixelBuffer& picture) {
  uint64_t hash = 0xcbf29ce484222325ull;
  auto add = [&hash](uint32_t byte) {
    hash ^= byte;
    hash *= 0x100000001b3ull;
  };
  const uint32_t* pixel = picture.Data();
  const size_t count = static_cast<size_t>(picture.Width()) * static_cast<size_t>(picture.Height());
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

}  // namespace sim
