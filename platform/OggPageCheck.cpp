/*
 * Checks a byte buffer as a run of complete Ogg pages, walking one page at a time. Each page's
 * header and segment table are bounds-checked, and its body size is summed from the segment table.
 * Its CRC is recomputed with the table-driven routine and compared with the stored one. Then its
 * flags, serial and sequence number are matched against the stream in progress. A link is opened
 * on each begin page and sized on its end page; any failure clears every link gathered so far.
 */
#include "platform/OggPageCheck.h"

#include <array>
#include <cstring>

namespace platform {
namespace {

// The fixed page header: the flags sit at byte 5, the serial at 14, the sequence at 18, the
// checksum at 22 and the segment count at 26.
constexpr size_t kHeaderSize = 27;
constexpr uint8_t kFlagContinued = 0x01;
constexpr uint8_t kFlagBegin = 0x02;
constexpr uint8_t kFlagEnd = 0x04;

// Little-endian, as every Ogg header field is.
uint32_t U32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
         (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

// The Ogg page checksum: CRC-32 with polynomial 0x04C11DB7, not reflected,
// starting from 0, over the whole page with its checksum field taken as 0.
// Four bytes at a time: table k holds the remainder of a byte followed by k
// zero bytes.
using CrcTables = std::array<std::array<uint32_t, 256>, 4>;

const CrcTables& Tables() {
  static const CrcTables tables = [] {
    CrcTables t{};
    for (uint32_t i = 0; i < 256; ++i) {
      uint32_t r = i << 24;
      for (int bit = 0; bit < 8; ++bit) r = (r & 0x80000000u) ? (r << 1) ^ 0x04C11DB7u : r << 1;
      t[0][i] = r;
    }
    // Table k is table k-1 advanced past one more zero byte, by shifting out its top byte and
    // folding it back through table 0.
    for (size_t k = 1; k < 4; ++k)
      for (uint32_t i = 0; i < 256; ++i) t[k][i] = (t[k - 1][i] << 8) ^ t[0][t[k - 1][i] >> 24];
    return t;
  }();
  return tables;
}

uint32_t UpdateCrc(uint32_t crc, const uint8_t* data, size_t size) {
  const CrcTables& t = Tables();
  size_t i = 0;
  for (; i + 4 <= size; i += 4) {
    crc ^= (static_cast<uint32_t>(data[i]) << 24) | (static_cast<uint32_t>(data[i + 1]) << 16) |
           (static_cast<uint32_t>(data[i + 2]) << 8) | data[i + 3];
    // The top byte still has three bytes after it in this group of four, so it uses table 3; the
    // lowest byte has none, so it uses table 0.
    crc = t[3][crc >> 24] ^ t[2][(crc >> 16) & 0xFFu] ^ t[1][(crc >> 8) & 0xFFu] ^ t[0][crc & 0xFFu];
  }
  // The remaining 0 to 3 bytes go one at a time.
  for (; i < size; ++i) crc = (crc << 8) ^ t[0][((crc >> 24) ^ data[i]) & 0xFFu];
  return crc;
}

uint32_t PageCrc(const uint8_t* page, size_t size) {
  static constexpr uint8_t kZeros[4] = {};
  // Needs size of at least 26; CheckOggPages only calls this with a whole page of at least 27
  // bytes.
  uint32_t crc = UpdateCrc(0, page, 22);
  crc = UpdateCrc(crc, kZeros, 4);
  return UpdateCrc(crc, page + 26, size - 26);
}

}  // namespace

bool LooksLikeOgg(const uint8_t* data, size_t size) {
  return size >= 4 && std::memcmp(data, "OggS", 4) == 0;
}

bool CheckOggPages(const uint8_t* data, size_t size, std::vector<OggLink>* links, std::string* error) {
  links->clear();
  bool inStream = false;
  uint32_t serial = 0;
  uint32_t sequence = 0;
  size_t pageCount = 0;
  auto fail = [&](const char* what) {
    links->clear();
    *error = "page " + std::to_string(pageCount) + ": " + what;
    return false;
  };
  // pageCount counts pages from 0, so an error names the page that failed.
  for (size_t pos = 0; pos < size; ++pageCount) {
    const uint8_t* page = data + pos;
    size_t left = size - pos;
    // Byte 4 is the stream structure version, and only 0 is accepted.
    if (left < kHeaderSize || std::memcmp(page, "OggS", 4) != 0 || page[4] != 0) {
      return fail("no page header");
    }
    size_t segments = page[26];
    // The segment table has to be in range before its lacing values are summed.
    if (left < kHeaderSize + segments) return fail("truncated");
    size_t bodySize = 0;
    // Each lacing value is 0 to 255; for example, segments 255, 255 and 10 give a 520-byte body.
    for (size_t i = 0; i < segments; ++i) bodySize += page[kHeaderSize + i];
    size_t pageSize = kHeaderSize + segments + bodySize;
    if (left < pageSize) return fail("truncated");
    if (PageCrc(page, pageSize) != U32(page + 22)) return fail("checksum mismatch");
    uint8_t flags = page[5];
    uint32_t pageSerial = U32(page + 14);
    uint32_t pageSequence = U32(page + 18);
    if (!inStream) {
      // A new stream must open with the begin flag and must not continue a packet from earlier.
      if (!(flags & kFlagBegin) || (flags & kFlagContinued)) return fail("a stream does not start here");
      inStream = true;
      serial = pageSerial;
      links->push_back(OggLink{pos, 0});
    } else if (pageSerial != serial || (flags & kFlagBegin) || pageSequence != sequence + 1) {
      return fail("out of sequence");
    }
    sequence = pageSequence;
    pos += pageSize;
    // A page may carry both begin and end, giving a link of just that page.
    if (flags & kFlagEnd) {
      inStream = false;
      links->back().size = pos - links->back().offset;
    }
  }
  // Reached only when size is 0.
  if (pageCount == 0) {
    links->clear();
    *error = "empty";
    return false;
  }
  if (inStream) {
    links->clear();
    *error = "the last stream has no end page (truncated)";
    return false;
  }
  return true;
}

}  // namespace platform
