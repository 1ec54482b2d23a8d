/*
 * Implements the row-major ARGB buffer and its shared-pointer helpers. ReusePixelBuffer recycles
 * the slot's buffer only when the slot holds it alone and its size matches. MaskPixelBuffer copies
 * the source and rewrites only the key-coloured pixels in the copy.
 */
#include "platform/PixelBuffer.h"

#include <algorithm>

namespace platform {

// Negative sizes clamp to 0 and give an empty buffer. pixels_ is sized from width_ and height_,
// which works because they are declared, and so initialised, before it.
PixelBuffer::PixelBuffer(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_), 0u) {}

uint32_t PixelBuffer::ReadPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  // For example, in a 4 x 3 buffer, (2, 1) is at index 1 * 4 + 2 = 6.
  return pixels_[static_cast<size_t>(y) * width_ + x];
}

void PixelBuffer::WritePixel(int x, int y, uint32_t argb) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  pixels_[static_cast<size_t>(y) * width_ + x] = argb;
}

void PixelBuffer::Fill(uint32_t argb) { std::fill(pixels_.begin(), pixels_.end(), argb); }

std::shared_ptr<PixelBuffer> PixelBuffer::Copy() const {
  // The copy constructor duplicates the pixel vector, so the copy and the original do not share
  // pixels.
  return std::make_shared<PixelBuffer>(*this);
}

PixelBufferPtr CreatePixelBuffer(int width, int height) {
  return std::make_shared<PixelBuffer>(width, height);
}

PixelBuffer& ReusePixelBuffer(PixelBufferPtr& slot, int width, int height) {
  // The requested size is clamped the same way as in the constructor, so a request for -5 x 3
  // keeps an existing 0 x 3 buffer.
  if (!slot || slot.use_count() != 1 || slot->Width() != std::max(width, 0) ||
      slot->Height() != std::max(height, 0)) {
    slot = CreatePixelBuffer(width, height);
  }
  return *slot;
}

PixelBufferPtr MaskPixelBuffer(const PixelBuffer& source, int r, int g, int b) {
  // Only the low 8 bits of each component count, and the key is compared with the pixel's low 24
  // bits, so alpha never matters.
  const uint32_t key = (static_cast<uint32_t>(r & 0xFF) << 16) |
                       (static_cast<uint32_t>(g & 0xFF) << 8) | static_cast<uint32_t>(b & 0xFF);
  const int w = source.Width();
  const int h = source.Height();
  const uint32_t* src = source.Data();
  // This always reads the unchanged source, so rewritten pixels in out never affect their
  // neighbours.
  auto masked = [&](int x, int y) { return (src[static_cast<size_t>(y) * w + x] & 0xFFFFFFu) == key; };

  PixelBufferPtr out = source.Copy();
  uint32_t* dst = out->Data();
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      if (!masked(x, y)) continue;
      // The transparent pixel takes the mean colour of its visible neighbours,
      // so that bilinear sampling near an edge does not pick up the key colour.
      uint32_t sr = 0, sg = 0, sb = 0, n = 0;
      for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
          const int nx = x + dx;
          const int ny = y + dy;
          if ((dx == 0 && dy == 0) || nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
          if (masked(nx, ny)) continue;
          const uint32_t p = src[static_cast<size_t>(ny) * w + nx];
          sr += (p >> 16) & 0xFF;
          sg += (p >> 8) & 0xFF;
          sb += p & 0xFF;
          ++n;
        }
      }
      uint32_t rgb = 0;
      if (n > 0) {
        // A rounded mean; for example, red sums of 10 and 11 over 3 neighbours give 3 and 4.
        rgb = (((sr + n / 2) / n) << 16) | (((sg + n / 2) / n) << 8) | ((sb + n / 2) / n);
      }
      dst[static_cast<size_t>(y) * w + x] = rgb;  // alpha 0
    }
  }
  return out;
}

}  // namespace platform
