// Turns parsed text pictures into pixel buffers.
#pragma once

#include <map>
#include <string>

#include "SheetSource.h"
#include "platform/PixelBuffer.h"

namespace pixelart {

constexpr uint32_t kMaskArgb = 0xFFFF00FF;  // the transparent colour, stored opaque

// Draws the cells of `sheet` with its palette; cells not described stay in
// the transparent colour. `rendered` holds the pictures made so far by
// output name, for derived pictures; throws SourceError when a derived
// picture's source is missing or of another size.
platform::PixelBufferPtr RenderSheet(const SheetSource& sheet,
                                     const std::map<std::string, platform::PixelBufferPtr>& rendered);

}  // namespace pixelart
