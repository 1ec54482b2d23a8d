// Stand-in sprite sheets for tests that draw without the game's pictures.
#pragma once

#include <memory>
#include <vector>

#include "platform/Image.h"
#include "platform/PixelBuffer.h"

namespace testsupport {

// A sheet of `frames` blank cells of width x height (16 x 16 unless given),
// loaded as the game loads its sheets (masked and filtered). Each call makes
// a new image, so sheets put in different slots are told apart by identity.
inline platform::ImagePtr Sheet(int frames, int width = 16, int height = 16) {
  std::vector<platform::PixelBufferPtr> cells;
  for (int i = 0; i < frames; ++i) cells.push_back(platform::CreatePixelBuffer(width, height));
  return std::make_shared<platform::Image>(cells, platform::kImageDefault);
}

}  // namespace testsupport
