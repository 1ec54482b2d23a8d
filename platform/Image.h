// Images: one or more equal-sized frames cut from a picture left to right,
// then top to bottom.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/PixelBuffer.h"

namespace platform {

enum ImageFlags : int {
  kImageMasked = 1,    // pixels of the mask colour become transparent
  kImageFiltered = 2,  // bilinear sampling when drawn scaled or stretched
  kImageDefault = kImageMasked | kImageFiltered,
};

class Image {
 public:
  Image(std::vector<PixelBufferPtr> frames, int flags);

  int Width() const;   // frame width
  int Height() const;  // frame height
  int FrameCount() const { return static_cast<int>(frames_.size()); }
  int Flags() const { return flags_; }
  const PixelBuffer& Frame(int index) const { return *frames_.at(index); }

 private:
  std::vector<PixelBufferPtr> frames_;
  int flags_;
};

using ImagePtr = std::shared_ptr<Image>;

// The program-wide mask colour used by images made from now on.
void SetMaskColor(int r, int g, int b);
void GetMaskColor(int& r, int& g, int& b);

// The whole picture as a single frame; nullptr when it cannot be loaded.
ImagePtr LoadImage(const std::string& location, int flags = kImageDefault);

// `count` cells of cellWidth x cellHeight starting with cell `first`.
// nullptr when the picture cannot be loaded or holds fewer cells than asked.
ImagePtr LoadAnimImage(const std::string& location, int cellWidth, int cellHeight,
                       int first, int count, int flags = kImageDefault);

// A single-frame image made from a pixel buffer (masked with the program-wide
// mask colour when kImageMasked is given).
ImagePtr CreateImage(const PixelBuffer& pixels, int flags);

}  // namespace platform
