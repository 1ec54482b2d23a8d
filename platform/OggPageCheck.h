// Checks the page structure of an Ogg file before anything is decoded: every
// page's capture pattern, bounds and checksum, the page sequence of each
// logical stream, and that every stream is complete (first page marked as the
// beginning, last as the end). A file that passes has no lost, damaged or
// missing pages, so only the packets inside can still fail to decode.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

bool LooksLikeOgg(const uint8_t* data, size_t size);

// The bytes of one logical stream of a file, from its first page to its
// last: on its own, a complete single-stream Ogg file.
struct OggLink {
  size_t offset = 0;
  size_t size = 0;
};

// False (with the reason in *error) for any fault in the page structure.
// Logical streams may follow one another (a chained file) but not
// interleave; *links gets each one's bytes, in file order.
bool CheckOggPages(const uint8_t* data, size_t size, std::vector<OggLink>* links, std::string* error);

}  // namespace platform
