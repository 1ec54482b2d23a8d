/*
 * Base behaviour of the full-frame effects: the constructor allocates a screen-sized output, and
 * every method does nothing.
 */
#include "effects/ImageProcessor.h"

#include "core/Globals.h"

ImageProcessor::ImageProcessor()
    : outputimage(platform::CreatePixelBuffer(kScreenWidth, kScreenHeight)) {}

int ImageProcessor::Initialize() { return 0; }

platform::PixelBufferPtr ImageProcessor::Process() { return nullptr; }

int ImageProcessor::DrawResult() { return 0; }
