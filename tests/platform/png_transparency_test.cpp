// Grey and RGB pictures whose tRNS chunk names one transparent colour: the
// pixels of exactly that colour load transparent, every other pixel opaque,
// at each bit depth. The files are written here byte by byte (stored zlib
// blocks), so each holds just what its case needs.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/PngCodec.h"

namespace platform {
namespace {

using Bytes = std::vector<uint8_t>;

uint32_t Crc32(const Bytes& bytes, size_t from) {
  uint32_t crc = 0xFFFFFFFFu;
  for (size_t i = from; i < bytes.size(); ++i) {
    crc ^= bytes[i];
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

void PutBe32(Bytes& out, uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(value >> shift));
}

void PutChunk(Bytes& png, const char* type, const Bytes& body) {
  PutBe32(png, static_cast<uint32_t>(body.size()));
  const size_t start = png.size();
  png.insert(png.end(), type, type + 4);
  png.insert(png.end(), body.begin(), body.end());
  PutBe32(png, Crc32(png, start));
}

// A zlib stream of one stored block.
Bytes Stored(const Bytes& data) {
  Bytes out = {0x78, 0x01, 0x01, static_cast<uint8_t>(data.size()), static_cast<uint8_t>(data.size() >> 8),
               static_cast<uint8_t>(~data.size()), static_cast<uint8_t>(~data.size() >> 8)};
  out.insert(out.end(), data.begin(), data.end());
  uint32_t a = 1, b = 0;
  for (uint8_t byte : data) {
    a = (a + byte) % 65521;
    b = (b + a) % 65521;
  }
  PutBe32(out, (b << 16) | a);
  return out;
}

// A PNG of the given colour type (0 grey, 2 RGB) and bit depth; `rows` are
// the packed samples of each row, without the filter byte.
Bytes Png(int width, int colourType, int depth, const std::vector<Bytes>& rows, const Bytes& trns) {
  Bytes png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  Bytes header;
  PutBe32(header, static_cast<uint32_t>(width));
  PutBe32(header, static_cast<uint32_t>(rows.size()));
  header.insert(header.end(), {static_cast<uint8_t>(depth), static_cast<uint8_t>(colourType), 0, 0, 0});
  PutChunk(png, "IHDR", header);
  PutChunk(png, "tRNS", trns);
  Bytes data;
  for (const Bytes& row : rows) {
    data.push_back(0);  // no filter
    data.insert(data.end(), row.begin(), row.end());
  }
  PutChunk(png, "IDAT", Stored(data));
  PutChunk(png, "IEND", {});
  return png;
}

struct Case {
  const char* name;
  Bytes png;
  std::vector<uint32_t> expected;  // 0xAARRGGBB, row by row
};

TEST(PngTransparencyTest, TheColourThatTrnsNamesIsTransparentAndNoOther) {
  const std::vector<Case> cases = {
      {"grey, 8 bits, key 128", Png(3, 0, 8, {{0, 128, 255}, {128, 127, 129}}, {0, 128}),
       {0xFF000000u, 0x00808080u, 0xFFFFFFFFu, 0x00808080u, 0xFF7F7F7Fu, 0xFF818181u}},
      {"grey, 2 bits, key 2", Png(4, 0, 2, {{0x1B}}, {0, 2}),  // values 0, 1, 2, 3
       {0xFF000000u, 0xFF555555u, 0x00AAAAAAu, 0xFFFFFFFFu}},
      {"grey, 16 bits, key 0x1234", Png(2, 0, 16, {{0x12, 0x34, 0x12, 0x35}}, {0x12, 0x34}),
       {0x00121212u, 0xFF121212u}},
      {"RGB, 8 bits, key (255, 0, 255)",
       Png(3, 2, 8, {{10, 20, 30, 255, 0, 255, 255, 0, 254}}, {0, 255, 0, 0, 0, 255}),
       {0xFF0A141Eu, 0x00FF00FFu, 0xFFFF00FEu}},
      {"RGB, 16 bits, key (0x0102, 0x0304, 0x0506)",
       Png(2, 2, 16, {{1, 2, 3, 4, 5, 6, 1, 2, 3, 4, 5, 7}}, {1, 2, 3, 4, 5, 6}),
       {0x00010305u, 0xFF010305u}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    const PixelBufferPtr picture = DecodePng(c.png.data(), c.png.size(), &error);
    ASSERT_NE(picture, nullptr) << error;
    ASSERT_EQ(static_cast<size_t>(picture->Width()) * static_cast<size_t>(picture->Height()), c.expected.size());
    for (size_t i = 0; i < c.expected.size(); ++i) {
      const int x = static_cast<int>(i % static_cast<size_t>(picture->Width()));
      const int y = static_cast<int>(i / static_cast<size_t>(picture->Width()));
      EXPECT_EQ(picture->ReadPixel(x, y), c.expected[i]) << "pixel " << x << ", " << y;
    }
  }
}

}  // namespace
}  // namespace platform
