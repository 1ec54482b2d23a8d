// 32-bit RGBA pictures held in memory. Pixels are read and written as
// 0xAARRGGBB values; coordinates outside the buffer read as 0 and ignore writes.
#pragma once

#include <cstdint>
#include <string>
#include <memory>
#include <vector>

namespace platform {

class PixelBuffer {
 public:
  PixelBuffer(int width, int height);  // every pixel 0 (transparent black)

  int Width() const { return width_; }
  int Height() const { return height_; }

  uint32_t ReadPixel(int x, int y) const;
  void WritePixel(int x, int y, uint32_t argb);
  void Fill(uint32_t argb);
  std::shared_ptr<PixelBuffer> Copy() const;

  // Row-major pixels, Width() * Height() of them.
  const uint32_t* Data() const { return pixels_.data(); }
  uint32_t* Data() { return pixels_.data(); }

 private:
  int width_;
  int height_;
  std::vector<uint32_t> pixels_;
};

using PixelBufferPtr = std::shared_ptr<PixelBuffer>;

PixelBufferPtr CreatePixelBuffer(int width, int height);

// Makes `slot` hold a width x height buffer that nothing else holds and
// returns it: the buffer `slot` already holds when it is one, else a new one
// (every pixel 0). Its pixels are left as they were: the caller writes them
// all. A picture handed out from `slot` and still held elsewhere is never
// written, so it keeps its pixels.
PixelBuffer& ReusePixelBuffer(PixelBufferPtr& slot, int width, int height);

// A copy of `source` in which every pixel of colour (r, g, b) (alpha ignored)
// becomes transparent and takes the average colour of its non-masked
// neighbours, so that filtered sampling does not bleed the mask colour.
PixelBufferPtr MaskPixelBuffer(const PixelBuffer& source, int r, int g, int b);

// Decodes a PNG from a stream location ("incbin::..." or a disk path).
// Returns nullptr when the location cannot be opened or is not a valid PNG
// (the reason for a file that opens goes to the debug log).
PixelBufferPtr LoadPixelBufferPNG(const std::string& location);

}  // namespace platform

namespace platform {

// Writes the buffer as an 8-bit RGBA PNG file. False on failure.
bool SavePixelBufferPNG(const PixelBuffer& pixels, const std::string& path);

}  // namespace platform
