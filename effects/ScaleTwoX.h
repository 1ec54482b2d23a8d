// The pixel-doubling scaler. With the software-scaling switch off (always,
// in this game) it leaves the enlargement to the drawing scale; with the
// switch on it doubles the frame and smooths it with the Scale2x pixel-art
// rule into the scale target. No frame runs it.
#pragma once

#include <cstdint>
#include <memory>

#include "effects/ImageProcessor.h"

class ScaleTwoX : public ImageProcessor {
 public:
  // Marks the processor initialized. Returns 0.
  int Initialize() override;
  // Switch off: sets the drawing scale to the zoom and returns `inputimage`.
  // Switch on: doubles `inputimage` (which it replaces by the doubled
  // copy), writes the Scale2x result into the scale target and returns no
  // picture.
  platform::PixelBufferPtr Process() override;
  int DrawResult() override;

  // E0 to E3 from the neighbourhood A to I: where B differs from H and D
  // from F, a corner takes the colour of the two neighbours it lies between
  // when they agree; otherwise all four are E.
  void ExpandCentre();

  // 0xAARRGGBB colours: the 3 x 3 neighbourhood, row by row (E the centre),
  // and the four output pixels made from the centre.
  uint32_t pixelA = 0, pixelB = 0, pixelC = 0;
  uint32_t pixelD = 0, pixelE = 0, pixelF = 0;
  uint32_t pixelG = 0, pixelH = 0, pixelI = 0;
  uint32_t pixelE0 = 0, pixelE1 = 0, pixelE2 = 0, pixelE3 = 0;

 private:
  platform::PixelBufferPtr doubled_;  // the doubled picture, written again on every Process
};

using ScaleTwoXPtr = std::shared_ptr<ScaleTwoX>;
