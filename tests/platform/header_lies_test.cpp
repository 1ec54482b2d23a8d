// Files whose headers claim what the file cannot be or should not be: each
// load fails before anything is sized from the claim, and says why in the
// debug log; the honest neighbours of each limit still load.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "audio_fixtures.h"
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

TEST(HeaderLies, PngTable) {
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

TEST(HeaderLies, WavTable) {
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
