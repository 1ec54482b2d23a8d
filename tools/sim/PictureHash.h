// The runner's checksum of a presented picture, for its trace.
#pragma once

#include <string>

#include "platform/PixelBuffer.h"

namespace sim {

// 64-bit FNV-1a over the picture's bytes R, G, B, A of each pixel, rows from
// the top (the bytes a shot of it saves), as 16 lowercase hex digits.
std::string PictureHash(const platform::PixelBuffer& picture);

}  // namespace sim
