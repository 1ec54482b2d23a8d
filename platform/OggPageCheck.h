// Checks the page structure of an Ogg file before anything is decoded: every
// page's capture pattern, bounds and checksum, the page sequence of each
// logical stream, and that every stream is complete (first page marked as the
// beginning, last as the end). A file that passes has no lost, damaged or
// missing pages, so only the packets inside can still fail to decode.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace platform {

bool LooksLikeOgg(const uint8_t* data, size_t size);

// False (with the reason in *error) for any fault in the page structure.
// Logical streams may follow one another (a chained file) but not interleave.
bool CheckOggPages(const uint8_t* data, size_t size, std::string* error);

}  // namespace platform
