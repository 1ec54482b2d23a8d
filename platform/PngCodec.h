// In-memory PNG encoding and decoding with libpng, shared by the file
// loaders and savers of pixel buffers.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/PixelBuffer.h"

namespace platform {

// Any PNG (palette, grey, RGB, with or without alpha, 8 or 16 bits,
// interlaced or not) as an RGBA buffer; nullptr, with the reason in *error
// when given, when the bytes are not a valid PNG, a chunk claims more bytes
// than the file holds, or the picture is larger than 8192 pixels on a side
// or than 1024 x 1024 pixels in all (refused before any pixel is decoded).
// Colour values are taken as stored (no gamma correction).
PixelBufferPtr DecodePng(const unsigned char* data, size_t size, std::string* error = nullptr);

// The buffer as an 8-bit PNG: RGB when every pixel is opaque, else RGBA.
// The same pixels always give the same bytes. Empty on failure.
std::vector<unsigned char> EncodePng(const PixelBuffer& pixels);

}  // namespace platform
