// Shared helpers of the screen-effect tests: a headless window and pictures
// whose pixels tell where they came from.
#pragma once

#include <cstdint>
#include <utility>

#include "core/Globals.h"
#include "platform/Backend.h"
#include "platform/Display.h"
#include "platform/PixelBuffer.h"
#include "support/StartUpValues.h"

namespace effectstest {

// Game values back to their start and a headless 160 x 144 window open.
inline void StartHeadless(platform::HeadlessOptions options = {}) {
  testsupport::StartUpValues();
  platform::SetBackend(platform::CreateHeadlessBackend(std::move(options)));
  platform::OpenWindow(kScreenWidth, kScreenHeight, kNormalRate, "Varnholt");
}

// Opaque colour coding a source position: x + 1 in green, y in blue (so
// that no pixel is black or of the mask colour).
inline uint32_t SourceColour(int x, int y) {
  return 0xFF000000u | (static_cast<uint32_t>(x + 1) << 8) | static_cast<uint32_t>(y);
}
inline int SourceX(uint32_t colour) { return static_cast<int>((colour >> 8) & 0xFF) - 1; }

// A 160 x 144 picture of SourceColour pixels.
inline platform::PixelBufferPtr CodedFrame() {
  auto frame = platform::CreatePixelBuffer(kScreenWidth, kScreenHeight);
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) frame->WritePixel(x, y, SourceColour(x, y));
  }
  return frame;
}

}  // namespace effectstest
