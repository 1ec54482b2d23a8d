// Files whose headers claim what the file cannot be or should not be: each
// load fails before anything is sized from the claim, and says why in the
// debug log; the honest neighbours of each limit still load.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "audio_fixtures.h"
#include "fixture_files.h"
#include "platform/DebugLog.h"
#include "platform/Image.h"
#include "platform/PixelBuffer.h"
#include "platform/PngCodec.h"
#include "platform/Sound.h"
#include "platform/SoundData.h"

namespace platform {
namespace {

using Bytes = std::vector<uint8_t>;

// Everything written to the debug log while it lives.
class LogCapture {
 public:
  LogCapture() {
    SetDebugLogSink([this](std::string_view line) { text_ += std::string(line) + "\n"; });
  }
  ~LogCapture() { SetDebugLogSink({}); }
  const std::string& Text() const { return text_; }

 private:
  std::string text_;
};

uint32_t Crc32(const uint8_t* data, size_t size) {
  uint32_t crc = 0xFFFFFFFFu;
  for (size_t i = 0; i < size; ++i) {
    crc ^= data[i];
    for (int bit = 0; bit < 8; ++bit) crc = (crc & 1u) ? (crc >> 1) ^ 0xEDB88320u : crc >> 1;
  }
  return ~crc;
}

void PutBigEndian(Bytes& file, size_t at, uint32_t value) {
  for (int i = 0; i < 4; ++i) file[at + static_cast<size_t>(i)] = static_cast<uint8_t>(value >> (24 - 8 * i));
}

// An honest PNG of `width` x `height`, opaque grey.
Bytes Png(int width, int height) {
  PixelBuffer picture(width, height);
  picture.Fill(0xFF808080u);
  const std::vector<unsigned char> png = EncodePng(picture);
  return Bytes(png.begin(), png.end());
}

// `file` (a PNG) with the size in its header replaced and the header's
// checksum made right again, so only the claim is false.
Bytes ClaimSize(Bytes file, uint32_t width, uint32_t height) {
  // Signature (8), then the IHDR chunk: length (4), type (4), width, height.
  PutBigEndian(file, 16, width);
  PutBigEndian(file, 20, height);
  PutBigEndian(file, 29, Crc32(file.data() + 12, 17));  // type and 13 data bytes
  return file;
}

// A kept input of the picture fuzz target.
Bytes KeptPng(const char* name) {
  std::ifstream in(std::string(VARNHOLT_SOURCE_DIR) + "/fuzz/regressions/png/" + name, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

// `file` with the type of the chunk after IHDR (bytes 37 to 40) replaced.
Bytes WithSecondChunkType(Bytes file, const char* type) {
  std::copy(type, type + 4, file.begin() + 37);
  return file;
}

Bytes WithoutLast(Bytes file, size_t count) {
  file.resize(file.size() - count);
  return file;
}

class HeaderLies : public audio_fixtures::FixtureFilesTest {};

TEST_F(HeaderLies, PngTable) {
  struct Case {
    const char* name;
    Bytes file;
    int width;            // 0: the load fails
    const char* because;  // part of the debug-log line of a failed load
  } cases[] = {
      {"8192 wide", Png(8192, 1), 8192, nullptr},
      {"8192 high", Png(1, 8192), 1, nullptr},
      {"8193 wide", Png(8193, 1), 0, "8193 x 1 pixels is larger than 8192 on a side"},
      {"8193 high", Png(1, 8193), 0, "1 x 8193 pixels is larger than 8192 on a side"},
      {"claims 100000 x 100000", ClaimSize(Png(2, 2), 100000, 100000), 0,
       "100000 x 100000 pixels is larger than 8192 on a side"},
      {"claims 4000 x 4000 in a few bytes", ClaimSize(Png(2, 2), 4000, 4000), 0,
       "4000 x 4000 pixels cannot be held in a file of"},
      {"claims 4 x 4, holds 2 x 2", ClaimSize(Png(2, 2), 4, 4), 0, "gfx_lie.png: "},
      {"claims 0 x 0", ClaimSize(Png(2, 2), 0, 0), 0, "gfx_lie.png: "},
      {"1024 x 1024, the most pixels", Png(1024, 1024), 1024, nullptr},
      {"1025 x 1024", Png(1025, 1024), 0, "1025 x 1024 pixels is more than the 1048576 a picture may have"},
      {"8192 x 8192 at 1 bit in 8 kB", KeptPng("one-bit-8192-square"), 0,
       "8192 x 8192 pixels is more than the 1048576 a picture may have"},
      // 44 bytes: a 1 x 1 picture, then a chunk that claims 2 GiB.
      {"tEXt claims 2 GiB", KeptPng("text-chunk-claims-2-gib"), 0,
       "the tEXt chunk at byte 33 claims 2147483647 bytes and a checksum, more than the 3 left in the file"},
      {"zTXt claims 2 GiB", WithSecondChunkType(KeptPng("text-chunk-claims-2-gib"), "zTXt"), 0,
       "the zTXt chunk at byte 33 claims 2147483647 bytes"},
      {"iTXt claims 2 GiB", WithSecondChunkType(KeptPng("text-chunk-claims-2-gib"), "iTXt"), 0,
       "the iTXt chunk at byte 33 claims 2147483647 bytes"},
      {"sPLT claims 2 GiB", WithSecondChunkType(KeptPng("text-chunk-claims-2-gib"), "sPLT"), 0,
       "the sPLT chunk at byte 33 claims 2147483647 bytes"},
      {"IEND without its checksum", WithoutLast(Png(2, 2), 4), 0, "the IEND chunk at byte"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string location = audio_fixtures::Register("graphics/gfx_lie.png", c.file);
    LogCapture log;
    const ImagePtr image = LoadImage(location, kImageDefault);
    if (c.width == 0) {
      EXPECT_EQ(image, nullptr);
      EXPECT_NE(log.Text().find(std::string("LoadPixelBufferPNG: ") + location + ": "), std::string::npos)
          << log.Text();
      EXPECT_NE(log.Text().find(c.because), std::string::npos) << log.Text();
    } else {
      ASSERT_NE(image, nullptr);
      EXPECT_EQ(image->Width(), c.width);
      EXPECT_EQ(log.Text(), "");
    }
  }
  UnregisterEmbeddedFile("graphics/gfx_lie.png");
}

// A WAV file with the channel count of its format chunk replaced.
Bytes WithChannels(Bytes file, uint16_t channels) {
  // "RIFF", size, "WAVE", "fmt ", size, then the format tag and the count.
  file[22] = static_cast<uint8_t>(channels);
  file[23] = static_cast<uint8_t>(channels >> 8);
  return file;
}

TEST_F(HeaderLies, WavTable) {
  const Bytes data = audio_fixtures::Le16({1, -1, 2, -2});
  struct Case {
    const char* name;
    Bytes file;
    bool loads;
    const char* because;
  } cases[] = {
      {"1 Hz", audio_fixtures::Wav(1, 1, 16, data), false, "sample rate 1 Hz is outside 4000 to 192000 Hz"},
      {"3999 Hz", audio_fixtures::Wav(1, 3999, 16, data), false, "sample rate 3999 Hz"},
      {"4000 Hz", audio_fixtures::Wav(1, 4000, 16, data), true, nullptr},
      {"192000 Hz", audio_fixtures::Wav(2, 192000, 16, data), true, nullptr},
      {"192001 Hz", audio_fixtures::Wav(2, 192001, 16, data), false, "sample rate 192001 Hz"},
      {"4294967295 Hz", audio_fixtures::Wav(1, -1, 16, data), false, "sample rate 4294967295 Hz"},
      {"0 channels", audio_fixtures::Wav(0, 8000, 16, data), false, "unsupported channel count 0"},
      {"3 channels", audio_fixtures::Wav(3, 8000, 16, Bytes(12, 0)), false, "unsupported channel count 3"},
      {"65535 channels", WithChannels(audio_fixtures::Wav(1, 8000, 16, data), 65535), false,
       "unsupported channel count 65535"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string location = audio_fixtures::Register("sounds/lie.wav", c.file);
    LogCapture log;
    const SoundPtr sound = LoadSound(location, false);
    EXPECT_EQ(sound != nullptr, c.loads);
    if (!c.loads) {
      EXPECT_NE(log.Text().find("LoadSound: " + location + ": " + c.because), std::string::npos) << log.Text();
    }
  }
  UnregisterEmbeddedFile("sounds/lie.wav");
}

}  // namespace
}  // namespace platform
