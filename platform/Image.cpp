/*
 * Builds images from PNG pictures or pixel buffers and keeps the program-wide mask colour. Loading
 * decodes the whole picture, and LoadAnimImage then cuts it into cells row by row. When
 * kImageMasked is set, each frame is masked on its own. The mask colour is read at the moment an
 * image is made, so changing it later leaves existing images as they were. Images hold their
 * frames through shared pointers.
 */
#include "platform/Image.h"

#include <algorithm>
#include <string>
#include <utility>

#include "platform/DebugLog.h"

namespace platform {
namespace {

// Starts as r 255, g 0, b 255 until SetMaskColor changes it.
struct MaskColor {
  int r = 255;
  int g = 0;
  int b = 255;
};

MaskColor& CurrentMaskColor() {
  static MaskColor color;
  return color;
}

PixelBufferPtr Prepare(const PixelBuffer& pixels, int flags) {
  if ((flags & kImageMasked) == 0) return pixels.Copy();
  const MaskColor& key = CurrentMaskColor();
  // Masks with the colour that is current at this call.
  return MaskPixelBuffer(pixels, key.r, key.g, key.b);
}

// Expects the cell to lie inside the picture; LoadAnimImage checks the cell count before cutting.
PixelBufferPtr Cut(const PixelBuffer& picture, int x0, int y0, int w, int h) {
  auto cell = CreatePixelBuffer(w, h);
  for (int y = 0; y < h; ++y) {
    // Row y of the cell starts at (y0 + y) * pictureWidth + x0. The size_t cast keeps that product
    // out of int arithmetic.
    const uint32_t* from = picture.Data() + static_cast<size_t>(y0 + y) * picture.Width() + x0;
    std::copy(from, from + w, cell->Data() + static_cast<size_t>(y) * w);
  }
  return cell;
}

}  // namespace

Image::Image(std::vector<PixelBufferPtr> frames, int flags)
    : frames_(std::move(frames)), flags_(flags) {}

// An image with no frames reports 0 x 0.
int Image::Width() const { return frames_.empty() ? 0 : frames_.front()->Width(); }
int Image::Height() const { return frames_.empty() ? 0 : frames_.front()->Height(); }

void SetMaskColor(int r, int g, int b) {
  // Each channel is clamped, so 300 becomes 255 and -5 becomes 0.
  CurrentMaskColor() = {std::clamp(r, 0, 255), std::clamp(g, 0, 255), std::clamp(b, 0, 255)};
}

void GetMaskColor(int& r, int& g, int& b) {
  const MaskColor& key = CurrentMaskColor();
  r = key.r;
  g = key.g;
  b = key.b;
}

ImagePtr LoadImage(const std::string& location, int flags) {
  PixelBufferPtr picture = LoadPixelBufferPNG(location);
  if (!picture) return nullptr;
  return CreateImage(*picture, flags);
}

ImagePtr LoadAnimImage(const std::string& location, int cellWidth, int cellHeight, int first,
                       int count, int flags) {
  if (cellWidth <= 0 || cellHeight <= 0 || first < 0 || count <= 0) {
    LogLoadFailure("LoadAnimImage: " + location + ": no frames in cells of " + std::to_string(cellWidth) + " x " +
                   std::to_string(cellHeight) + " from " + std::to_string(first) + ", " + std::to_string(count) +
                   " of them");
    return nullptr;
  }
  PixelBufferPtr picture = LoadPixelBufferPNG(location);
  if (!picture) return nullptr;
  // Leftover pixels are ignored: a 100-pixel-wide picture with 32-pixel cells holds 3 cells per
  // row.
  const int perRow = picture->Width() / cellWidth;
  const int rows = picture->Height() / cellHeight;
  // Done in long long so that first + count and the cell total cannot overflow int.
  const long long cells = static_cast<long long>(perRow) * rows;
  if (static_cast<long long>(first) + count > cells) {
    LogLoadFailure("LoadAnimImage: " + location + ": " + std::to_string(picture->Width()) + " x " +
                   std::to_string(picture->Height()) + " pixels hold " + std::to_string(cells) + " cells of " +
                   std::to_string(cellWidth) + " x " + std::to_string(cellHeight) + ", not the " +
                   std::to_string(count) + " from cell " + std::to_string(first) + " on");
    return nullptr;
  }

  std::vector<PixelBufferPtr> frames;
  frames.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    // For example, with 3 cells per row, cell 4 sits at column 1, row 1, so it is cut from
    // (cellWidth, cellHeight).
    const int cell = first + i;
    PixelBufferPtr pixels =
        Cut(*picture, (cell % perRow) * cellWidth, (cell / perRow) * cellHeight, cellWidth, cellHeight);
    // Each frame is masked on its own: its neighbours in the picture belong
    // to other frames and are never sampled with it.
    frames.push_back((flags & kImageMasked) ? Prepare(*pixels, flags) : pixels);
  }
  return std::make_shared<Image>(std::move(frames), flags);
}

ImagePtr CreateImage(const PixelBuffer& pixels, int flags) {
  std::vector<PixelBufferPtr> frames{Prepare(pixels, flags)};
  return std::make_shared<Image>(std::move(frames), flags);
}

}  // namespace platform
