/*
 * Checks WAV loading through LoadSound with files built byte by byte by the audio_fixtures helpers
 * and registered under embedded locations: PCM of 8 and 16 bits in mono and stereo, chunks to
 * skip, the extensible format, a file on disk, malformed files that load as null, and every
 * truncation of a good file. Each test builds its bytes, registers them, loads them and compares
 * the decoded 16-bit samples interleaved by channel.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "audio_fixtures.h"
#include "fixture_files.h"
#include "platform/Sound.h"
#include "platform/SoundData.h"
#include "support/ScratchFolder.h"

namespace platform {
namespace {

using audio_fixtures::Bytes;
using audio_fixtures::Chunk;
using audio_fixtures::FormatBody;
using audio_fixtures::Riff;

// Every frame of a sound, channel values interleaved.
std::vector<int16_t> AllSamples(const Sound& sound) {
  // Frame by frame, then channel by channel, so stereo gives left, right, left, right.
  std::vector<int16_t> out;
  for (size_t f = 0; f < sound.Length(); ++f)
    for (int c = 0; c < sound.Channels(); ++c) out.push_back(sound.Sample(f, c));
  return out;
}

// A file with the channel count, rate and interleaved 16-bit samples it must decode to.
struct DecodeCase {
  const char* name;
  Bytes file;
  int channels;
  int rate;
  std::vector<int16_t> expected;
};

class WavTest : public audio_fixtures::FixtureFilesTest {};

TEST_F(WavTest, DecodesPcmOfEachSizeAndChannelCount) {
  Bytes format16 = FormatBody(1, 8000, 16);
  Bytes extensible = FormatBody(2, 32000, 16, 0xFFFE);
  // 22 = 2 valid-bit bytes + 4 mask bytes + the 16-byte sub-format GUID (2 written here, 14 in the
  // loop below).
  audio_fixtures::PutU16(extensible, 22);  // extension size
  audio_fixtures::PutU16(extensible, 16);  // valid bits
  audio_fixtures::PutU32(extensible, 3);   // channel mask
  audio_fixtures::PutU16(extensible, 1);   // sub-format: PCM, then the rest of its GUID
  for (uint8_t b : {0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80, 0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71})
    extensible.push_back(b);

  // 8-bit samples are unsigned around 128 and widened by 256: 0 gives -32768, 255 gives 127 * 256
  // = 32512, 64 gives -64 * 256 = -16384, 192 gives 16384.
  const std::vector<DecodeCase> cases = {
      {"8-bit mono", audio_fixtures::Wav(1, 11025, 8, {0, 128, 255, 64}), 1, 11025, {-32768, 0, 32512, -16384}},
      {"8-bit stereo", audio_fixtures::Wav(2, 22050, 8, {0, 255, 128, 192}), 2, 22050, {-32768, 32512, 0, 16384}},
      {"16-bit mono", audio_fixtures::Wav(1, 44100, 16, audio_fixtures::Le16({-32768, 32767, 1, -1})), 1, 44100,
       {-32768, 32767, 1, -1}},
      {"16-bit stereo", audio_fixtures::Wav(2, 48000, 16, audio_fixtures::Le16({100, -100, 2000, -2000})), 2,
       48000, {100, -100, 2000, -2000}},
      // Unknown chunks (odd-sized ones padded) come before, between and after.
      {"other chunks skipped",
       Riff({Chunk("LIST", {1, 2, 3}), Chunk("fmt ", format16), Chunk("fact", {4, 0, 0, 0}),
             Chunk("data", audio_fixtures::Le16({7, -7})), Chunk("id3 ", {9})}),
       1, 8000, {7, -7}},
      {"partial last frame dropped", audio_fixtures::Wav(2, 8000, 16, {1, 0, 2, 0, 3}), 2, 8000, {1, 2}},
      {"extensible PCM", Riff({Chunk("fmt ", extensible), Chunk("data", audio_fixtures::Le16({5, 6}))}), 2,
       32000, {5, 6}},
  };
  // Every case is registered under the same location, so each load reads that case's bytes.
  for (const DecodeCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The true passed here is what Loop() reports.
    SoundPtr sound = LoadSound(audio_fixtures::Register("test/wav/decode.wav", c.file), true);
    ASSERT_NE(sound, nullptr);
    EXPECT_EQ(sound->Channels(), c.channels);
    EXPECT_EQ(sound->SampleRate(), c.rate);
    EXPECT_TRUE(sound->Loop());
    // A WAV is wholly decoded by the time LoadSound returns, so every frame is ready.
    EXPECT_EQ(sound->Ready(), sound->Length());
    EXPECT_EQ(AllSamples(*sound), c.expected);
  }
}

TEST_F(WavTest, LoadsFromADiskFileToo) {
  const scratch::ScratchFolder folder("varnholt-wav");
  const std::string path = (folder / "three.wav").string();
  Bytes file = audio_fixtures::Wav(1, 8000, 16, audio_fixtures::Le16({3, -3, 9}));
  // The ofstream is a temporary, closed at the end of this statement, so the bytes are on disk
  // before the load.
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(file.data()),
                                               static_cast<std::streamsize>(file.size()));
  // A plain path, not an embedded location, so the file is read from disk.
  SoundPtr sound = LoadSound(path, false);
  ASSERT_NE(sound, nullptr);
  EXPECT_EQ(AllSamples(*sound), (std::vector<int16_t>{3, -3, 9}));
}

TEST_F(WavTest, MalformedFilesFailTheLoad) {
  Bytes good = audio_fixtures::Wav(1, 8000, 16, audio_fixtures::Le16({1, 2, 3}));
  Bytes hugeChunk = good;
  // Bytes 16 to 19 follow the 12-byte RIFF header and the 4-byte "fmt " id; all 0xFF claims a
  // chunk far past the file's end.
  hugeChunk[16] = hugeChunk[17] = hugeChunk[18] = hugeChunk[19] = 0xFF;  // the "fmt " size
  Bytes notWave = good;
  // Byte 8 begins the "WAVE" form type.
  notWave[8] = 'A';
  Bytes shortFormat = FormatBody(1, 8000, 16);
  // Cut to 14 bytes.
  shortFormat.resize(14);
  Bytes badAlign = FormatBody(2, 8000, 16);
  // Byte 12 is the block size; 2 does not match the 4 bytes of a stereo 16-bit frame.
  badAlign[12] = 2;
  const Bytes data = audio_fixtures::Le16({1, 2});

  const std::vector<std::pair<const char*, Bytes>> cases = {
      {"empty", {}},
      {"RIFF header only", {'R', 'I', 'F', 'F', 4, 0, 0, 0}},
      {"not WAVE", notWave},
      {"no format chunk", Riff({Chunk("data", data)})},
      {"no data chunk", Riff({Chunk("fmt ", FormatBody(1, 8000, 16))})},
      {"format chunk too short", Riff({Chunk("fmt ", shortFormat), Chunk("data", data)})},
      {"float samples", Riff({Chunk("fmt ", FormatBody(1, 8000, 32, 3)), Chunk("data", data)})},
      {"24-bit samples", audio_fixtures::Wav(1, 8000, 24, {1, 2, 3})},
      {"three channels", audio_fixtures::Wav(3, 8000, 16, audio_fixtures::Le16({1, 2, 3}))},
      {"sample rate 0", audio_fixtures::Wav(1, 0, 16, data)},
      {"block size mismatch", Riff({Chunk("fmt ", badAlign), Chunk("data", data)})},
      {"two format chunks",
       Riff({Chunk("fmt ", FormatBody(1, 8000, 16)), Chunk("fmt ", FormatBody(2, 8000, 16)), Chunk("data", data)})},
      {"no whole frame", audio_fixtures::Wav(1, 8000, 16, {1})},
      {"empty data", audio_fixtures::Wav(1, 8000, 16, {})},
      {"chunk size past the end", hugeChunk},
      {"neither WAV nor Ogg", {'I', 'D', '3', 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
  };
  // Each malformed file must give null rather than a sound with some samples.
  for (const auto& [name, file] : cases) {
    SCOPED_TRACE(name);
    EXPECT_EQ(LoadSound(audio_fixtures::Register("test/wav/bad.wav", file), false), nullptr);
  }
  // A location with nothing registered fails too.
  EXPECT_EQ(LoadSound("incbin::test/wav/no-such-file.wav", false), nullptr);
}

// Every strict prefix of a good file, from empty to one byte short, must fail.
TEST_F(WavTest, EveryTruncationOfAFileFailsOrKeepsWholeFrames) {
  Bytes good = Riff({Chunk("LIST", {1, 2, 3}), Chunk("fmt ", FormatBody(2, 8000, 16)),
                     Chunk("data", audio_fixtures::Le16({1, 2, 3, 4, 5, 6}))});
  for (size_t size = 0; size < good.size(); ++size) {
    SCOPED_TRACE(size);
    // The first `size` bytes; the cast gives the iterator offset a signed type.
    Bytes cut(good.begin(), good.begin() + static_cast<long>(size));
    // Cut inside the data chunk, the chunk claims more than the file holds.
    EXPECT_EQ(LoadSound(audio_fixtures::Register("test/wav/cut.wav", cut), false), nullptr);
  }
  // The uncut file loads, so each failure above comes from the cut alone.
  EXPECT_NE(LoadSound(audio_fixtures::Register("test/wav/cut.wav", good), false), nullptr);
}

}  // namespace
}  // namespace platform
