// The common base of the full-frame effects: an input picture, an output
// picture and three flags.
#pragma once

#include <memory>

#include "core/Object.h"
#include "platform/PixelBuffer.h"

class ImageProcessor : public Object {
 public:
  ImageProcessor();

  // Does nothing in the base. Returns 0.
  virtual int Initialize();
  // Returns no picture in the base.
  virtual platform::PixelBufferPtr Process();
  // Does nothing. Returns 0.
  virtual int DrawResult();

  platform::PixelBufferPtr inputimage;   // the picture to process
  platform::PixelBufferPtr outputimage;  // 160 x 144, made at construction; Process leaves it alone
  int initialized = 1;  // presets take effect only while this is not 1
  int ready = 0;        // 1 after a Process; the presets set 0
  int active = 0;       // 1 while the frame loop runs Process on every frame
};

using ImageProcessorPtr = std::shared_ptr<ImageProcessor>;
