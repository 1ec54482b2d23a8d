#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <string>
#include <thread>
#include <vector>

#include "audio_fixtures.h"
#include "platform/DebugLog.h"
#include "platform/OggDecoder.h"
#include "platform/Sound.h"
#include "platform/SoundData.h"

namespace platform {
namespace {

using audio_fixtures::Bytes;

constexpr double kPi = 3.14159265358979323846;

float Tone(long frame, int channel, int rate) {
  double hz = channel == 0 ? 440.0 : 660.0;
  return static_cast<float>(0.5 * std::sin(2 * kPi * hz * static_cast<double>(frame) / rate));
}

// Waits for the decoder that runs ahead to finish (it decodes many times
// faster than real time; the bound only keeps a fault from hanging the run).
void WaitUntilDecoded(const Sound& sound) {
  for (int i = 0; i < 60000 && sound.Ready() < sound.Length(); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  ASSERT_EQ(sound.Ready(), sound.Length());
}

// How closely channel `channel` of the sound follows Tone: the root mean
// square of the difference, relative to full scale.
double ToneError(const Sound& sound, int channel) {
  double sum = 0;
  for (size_t f = 0; f < sound.Length(); ++f) {
    double expected = Tone(static_cast<long>(f), channel, sound.SampleRate()) * 32767.0;
    double diff = sound.Sample(f, channel) - expected;
    sum += diff * diff;
  }
  return std::sqrt(sum / static_cast<double>(sound.Length())) / 32768.0;
}

TEST(OggTest, DecodesMonoAndStereoToTheirExactLength) {
  struct Case {
    int channels;
    int rate;
    long frames;
  };
  for (Case c : {Case{1, 22050, 3000}, Case{2, 44100, 4000}}) {
    SCOPED_TRACE(c.channels);
    Bytes file = audio_fixtures::EncodeOgg(c.channels, c.rate, c.frames,
                                           [&](long f, int ch) { return Tone(f, ch, c.rate); });
    ASSERT_FALSE(file.empty());
    SoundPtr sound = LoadSound(audio_fixtures::Register("test/ogg/tone.ogg", file), true);
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->Channels(), c.channels);
    EXPECT_EQ(sound->SampleRate(), c.rate);
    EXPECT_TRUE(sound->Loop());
    EXPECT_EQ(sound->Length(), static_cast<size_t>(c.frames));
    EXPECT_EQ(sound->Ready(), sound->Length()) << "a short sound is complete at once";
    for (int ch = 0; ch < c.channels; ++ch) EXPECT_LT(ToneError(*sound, ch), 0.05) << "channel " << ch;
  }
}

TEST(OggTest, LongTrackIsDecodedAheadToTheSameSamples) {
  const int rate = 44100;
  const long frames = 3 * rate;
  Bytes file = audio_fixtures::EncodeOgg(2, rate, frames, [&](long f, int ch) { return Tone(f, ch, rate); });
  std::string location = audio_fixtures::Register("test/ogg/long.ogg", file);

  // One copy is dropped while its decoder is still busy.
  EXPECT_NE(LoadSound(location, false), nullptr);

  SoundPtr sound = LoadSound(location, false);
  ASSERT_NE(sound, nullptr);
  EXPECT_EQ(sound->Length(), static_cast<size_t>(frames));
  EXPECT_GE(sound->Ready(), kOggFramesDecodedAtLoad);
  WaitUntilDecoded(*sound);
  EXPECT_LT(ToneError(*sound, 0), 0.05);
  EXPECT_LT(ToneError(*sound, 1), 0.05);
}

// Sets a page's checksum field right again after its bytes were changed.
void FixPageChecksum(Bytes& file, size_t pageStart) {
  size_t segments = file[pageStart + 26];
  size_t size = 27 + segments;
  for (size_t i = 0; i < segments; ++i) size += file[pageStart + 27 + i];
  uint32_t crc = 0;
  for (size_t i = 0; i < size; ++i) {
    uint8_t byte = (i >= 22 && i < 26) ? 0 : file[pageStart + i];
    crc ^= static_cast<uint32_t>(byte) << 24;
    for (int bit = 0; bit < 8; ++bit) crc = (crc & 0x80000000u) ? (crc << 1) ^ 0x04C11DB7u : crc << 1;
  }
  for (int i = 0; i < 4; ++i) file[pageStart + 22 + static_cast<size_t>(i)] = static_cast<uint8_t>(crc >> (8 * i));
}

// The start of every page.
std::vector<size_t> Pages(const Bytes& file) {
  std::vector<size_t> starts;
  for (size_t pos = 0; pos + 27 <= file.size();) {
    starts.push_back(pos);
    size_t segments = file[pos + 26];
    size_t size = 27 + segments;
    for (size_t i = 0; i < segments; ++i) size += file[pos + 27 + i];
    pos += size;
  }
  return starts;
}

TEST(OggTest, DamagedFilesFailTheLoad) {
  for (long frames : {4000L, 3L * 44100}) {  // decoded at once, and decoded ahead
    SCOPED_TRACE(frames);
    Bytes good = audio_fixtures::EncodeOgg(1, 44100, frames, [](long f, int) { return Tone(f, 0, 44100); });
    std::vector<size_t> pages = Pages(good);
    ASSERT_GE(pages.size(), 3u);
    size_t lastPage = pages.back();

    Bytes flipped = good;
    flipped[(lastPage + good.size()) / 2] ^= 0x20;  // inside the last audio page
    Bytes cutMidPage(good.begin(), good.begin() + static_cast<long>(good.size() - 10));
    Bytes cutAtPage(good.begin(), good.begin() + static_cast<long>(lastPage));  // no end page
    Bytes pageDropped(good.begin(), good.begin() + static_cast<long>(pages[pages.size() - 2]));
    pageDropped.insert(pageDropped.end(), good.begin() + static_cast<long>(lastPage), good.end());
    Bytes notVorbis = good;  // a consistent page whose first packet is no Vorbis header
    notVorbis[pages[0] + 27 + notVorbis[pages[0] + 26] + 1] = 'X';
    FixPageChecksum(notVorbis, pages[0]);
    Bytes junkAfter = good;
    junkAfter.insert(junkAfter.end(), {'j', 'u', 'n', 'k'});

    const std::vector<std::pair<const char*, Bytes>> cases = {
        {"flipped bit", flipped},           {"cut inside a page", cutMidPage},
        {"cut at a page", cutAtPage},       {"page missing", pageDropped},
        {"first packet not Vorbis", notVorbis}, {"bytes after the end", junkAfter},
        {"capture pattern only", {'O', 'g', 'g', 'S'}},
    };
    for (const auto& [name, file] : cases) {
      SCOPED_TRACE(name);
      std::string logged;
      SetDebugLogSink([&logged](std::string_view message) { logged += message; });
      EXPECT_EQ(LoadSound(audio_fixtures::Register("test/ogg/bad.ogg", file), false), nullptr);
      SetDebugLogSink(nullptr);
      EXPECT_NE(logged.find("test/ogg/bad.ogg"), std::string::npos) << "the failure is logged";
    }
    EXPECT_NE(LoadSound(audio_fixtures::Register("test/ogg/bad.ogg", good), false), nullptr);
  }
}

}  // namespace
}  // namespace platform
