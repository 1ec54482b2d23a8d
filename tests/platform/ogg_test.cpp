#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "audio_fixtures.h"
#include "fixture_files.h"
#include "platform/AudioOutput.h"
#include "platform/DebugLog.h"
#include "platform/Mixer.h"
#include "platform/OggDecoder.h"
#include "platform/OggEncoder.h"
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

// Waits for the decoder that runs ahead to finish (with every other one).
void WaitUntilDecoded(const Sound& sound) {
  WaitForSoundProducers();
  EXPECT_FALSE(sound.Producing());
  ASSERT_EQ(sound.Ready(), sound.Length());
}

// Loads `location`, which must fail: the sound plays as none at all, with
// the decoder slow or not and with decoding waited for or not. Returns what
// the debug log got, which must name `name`.
std::string ExpectLoadFails(const std::string& location, const std::string& name) {
  std::string logged;
  SetDebugLogSink([&logged](std::string_view message) { logged += std::string(message) + "\n"; });
  RecordSoundStarts(true);
  for (bool waited : {true, false}) {
    for (int delay : {0, 2000}) {
      SCOPED_TRACE(std::string(waited ? "waited" : "not waited") + ", delay " + std::to_string(delay));
      StartAudio(false);
      TheMixer().SetWaitForDecoding(waited);
      SetOggDecoderDelay(std::chrono::microseconds(delay));
      SoundPtr sound = LoadSound(location, false);
      ChannelPtr channel = AllocChannel();
      ChannelPtr played = PlaySound(sound, channel);
      if (waited) {
        EXPECT_EQ(played, channel) << "the channel given, as for no sound";
      }
      EXPECT_FALSE(ChannelPlaying(played));
      if (sound) {
        EXPECT_FALSE(sound->WaitLoaded());
      }
      if (waited) {
        EXPECT_TRUE(TakeSoundStarts().empty()) << "no start noted";
      }
      TakeSoundStarts();
      AdvanceAudio(1.0 / 60);
      StopAudio();
    }
  }
  SetOggDecoderDelay(std::chrono::microseconds(0));
  RecordSoundStarts(false);
  LoadSound("incbin::test/ogg/no-such-file.ogg", false);  // passes on what the decoders posted
  SetDebugLogSink(nullptr);
  EXPECT_NE(logged.find("LoadSound: incbin::" + name + ": "), std::string::npos) << logged;
  return logged;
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

class OggTest : public audio_fixtures::FixtureFilesTest {};

TEST_F(OggTest, DecodesMonoAndStereoToTheirExactLength) {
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

TEST_F(OggTest, LongTrackIsDecodedAheadToTheSameSamples) {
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

// `file` with its last page's granule position (the length it claims) set.
Bytes WithLastGranule(Bytes file, uint64_t granule) {
  const size_t lastPage = Pages(file).back();
  for (int i = 0; i < 8; ++i) file[lastPage + 6 + static_cast<size_t>(i)] = static_cast<uint8_t>(granule >> (8 * i));
  FixPageChecksum(file, lastPage);
  return file;
}

TEST_F(OggTest, DamagedFilesFailTheLoad) {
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
      ExpectLoadFails(audio_fixtures::Register("test/ogg/bad.ogg", file), "test/ogg/bad.ogg");
      std::string error;
      EXPECT_EQ(DecodeOgg(file, false, "bad.ogg", &error), nullptr);
      EXPECT_FALSE(error.empty());
    }
    SoundPtr sound = LoadSound(audio_fixtures::Register("test/ogg/bad.ogg", good), false);
    ASSERT_NE(sound, nullptr);
    EXPECT_TRUE(sound->WaitLoaded());
  }
}

// A chained file: links that follow one another, each a stream of its own.
// Link i plays a tone of 300 + 200 * i Hz, so every frame tells its link.
struct Link {
  long frames;
  int serial;
  int channels = 1;
  int rate = 22050;
};

float LinkTone(size_t link, long frame, int rate) {
  double hz = 300.0 + 200.0 * static_cast<double>(link);
  return static_cast<float>(0.5 * std::sin(2 * kPi * hz * static_cast<double>(frame) / rate));
}

Bytes Chain(const std::vector<Link>& links) {
  Bytes file;
  for (size_t i = 0; i < links.size(); ++i) {
    const Link& l = links[i];
    std::vector<float> interleaved;
    for (long f = 0; f < l.frames; ++f) {
      for (int c = 0; c < l.channels; ++c) interleaved.push_back(LinkTone(i, f, l.rate));
    }
    Bytes one = EncodeOggVorbis(interleaved, l.channels, l.rate, 0.3f, l.serial);
    file.insert(file.end(), one.begin(), one.end());
  }
  return file;
}

TEST_F(OggTest, ChainedFilePlaysEveryLinkInOrder) {
  struct Case {
    const char* name;
    std::vector<Link> links;
  };
  const Case cases[] = {
      {"two links of many pages", {{200000, 1}, {200000, 2}}},
      {"a short first link (its audio fits in one page)", {{1000, 1}, {200000, 2}}},
      {"three short links", {{1000, 1}, {1500, 2}, {800, 3}}},
      {"the second link repeats the first's serial number", {{200000, 7}, {200000, 7}}},
      {"short links of one serial number", {{1000, 7}, {1000, 7}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SoundPtr sound = LoadSound(audio_fixtures::Register("test/ogg/chain.ogg", Chain(c.links)), false);
    ASSERT_NE(sound, nullptr);
    ASSERT_TRUE(sound->WaitLoaded()) << sound->Error();
    size_t total = 0;
    for (const Link& l : c.links) total += static_cast<size_t>(l.frames);
    // Every frame of every link in order, when first decoded and when
    // decoded again from its file for a second play.
    StartAudio(false);
    for (int play = 0; play < 2; ++play) {
      SCOPED_TRACE(play == 0 ? "first decoding" : "decoded again");
      ChannelPtr channel = PlaySound(sound);
      WaitUntilDecoded(*sound);
      EXPECT_EQ(sound->Length(), total) << "every frame of every link";
      if (sound->Length() != total) break;
      size_t start = 0;
      for (size_t i = 0; i < c.links.size(); ++i) {
        double sum = 0;
        for (long f = 0; f < c.links[i].frames; ++f) {
          double diff = sound->Sample(start + static_cast<size_t>(f), 0) - LinkTone(i, f, 22050) * 32767.0;
          sum += diff * diff;
        }
        EXPECT_LT(std::sqrt(sum / static_cast<double>(c.links[i].frames)) / 32768.0, 0.05) << "link " << i;
        start += static_cast<size_t>(c.links[i].frames);
      }
      StopChannel(channel);
    }
    StopAudio();
  }
}

// A chained file that cannot play as one sound is refused, with the reason:
// links of another channel count or sample rate than the first, or a link
// that is no Vorbis stream.
TEST_F(OggTest, ChainedFileThatCannotPlayAsOneIsRefused) {
  const Bytes first = Chain({{3000, 1}});
  Bytes notVorbis = Chain({{3000, 2}});
  notVorbis[27 + notVorbis[26] + 1] = 'X';
  FixPageChecksum(notVorbis, 0);
  Bytes secondNotVorbis = first;
  secondNotVorbis.insert(secondNotVorbis.end(), notVorbis.begin(), notVorbis.end());
  struct Case {
    const char* name;
    Bytes file;
    const char* message;
  };
  const Case cases[] = {
      {"stereo after mono", Chain({{3000, 1}, {3000, 2, 2}}),
       "link 2 of 2: chained streams of different formats (2 channels at 22050 Hz after 1 channel at 22050 Hz)"},
      {"another sample rate", Chain({{3000, 1}, {3000, 2, 1, 44100}}), "link 2 of 2: chained streams of different"},
      {"the third of three", Chain({{3000, 1}, {3000, 2}, {3000, 3, 1, 11025}}), "link 3 of 3: chained streams"},
      {"the second link is no Vorbis stream", secondNotVorbis, "link 2 of 2: not Vorbis data"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string logged = ExpectLoadFails(audio_fixtures::Register("test/ogg/mixed.ogg", c.file), "test/ogg/mixed.ogg");
    EXPECT_NE(logged.find(c.message), std::string::npos) << logged;
  }
}

// Files whose last page claims another length than their packets hold. A
// claim is never trusted for memory: samples are kept as they are decoded.
TEST_F(OggTest, ClaimedLengthIsCheckedAndNeverSizesTheSamples) {
  // Four seconds: more than one page of packets, so the claim of the last
  // page stands against the start's.
  const long frames = 4 * 44100;
  const Bytes good = audio_fixtures::EncodeOgg(1, 44100, frames, [](long f, int) { return Tone(f, 0, 44100); });
  const size_t trueLength = static_cast<size_t>(frames);
  struct Case {
    const char* name;
    uint64_t granule;
    size_t shortest, longest;  // frames once decoded; 0: the load fails
    const char* message;       // in the failure's debug-log line
  };
  const Case cases[] = {
      {"the true length", trueLength, trueLength, trueLength, ""},
      {"fewer frames: the last packet is cut", trueLength - 1000, trueLength - 1000, trueLength - 1000, ""},
      // Nothing cuts the last packet: its padding plays.
      {"a million frames more than it holds", trueLength + 1000000, trueLength, trueLength + 2048, ""},
      {"more than a file of its size can hold", 40000000, 0, 0, "bytes holds at most"},
      {"more than twenty minutes", uint64_t{1} << 40, 0, 0, "longer than 1200 seconds"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string location = audio_fixtures::Register("test/ogg/claim.ogg", WithLastGranule(good, c.granule));
    if (c.longest == 0) {
      std::string logged = ExpectLoadFails(location, "test/ogg/claim.ogg");
      EXPECT_NE(logged.find(c.message), std::string::npos) << logged;
      continue;
    }
    const size_t before = SoundSampleBytes();
    SoundPtr sound = LoadSound(location, false);
    ASSERT_NE(sound, nullptr);
    ASSERT_TRUE(sound->WaitLoaded());
    WaitUntilDecoded(*sound);
    EXPECT_GE(sound->Length(), c.shortest);
    EXPECT_LE(sound->Length(), c.longest);
    // The samples decoded, rounded up to a block, never the claim's.
    EXPECT_LE(SoundSampleBytes() - before, (sound->Length() + 32768) * sizeof(int16_t));
    EXPECT_GE(SoundSampleBytes() - before, sound->Length() * sizeof(int16_t));
  }
}

// A sound decoded again from its file lets go of its samples once no channel
// plays it, and has the same samples again when it is next played; one that
// is loaded and never played keeps them.
TEST_F(OggTest, SamplesGoWhenNoChannelPlaysThemAndComeBackForTheNextPlay) {
  StartAudio(false);
  const int rate = 44100;
  const long frames = 2 * rate;
  Bytes file = audio_fixtures::EncodeOgg(2, rate, frames, [&](long f, int ch) { return Tone(f, ch, rate); });
  const std::string location = audio_fixtures::Register("test/ogg/again.ogg", file);
  const size_t base = SoundSampleBytes();
  const size_t whole = static_cast<size_t>(frames) * 2 * sizeof(int16_t);

  SoundPtr sound = LoadSound(location, false);
  ASSERT_NE(sound, nullptr);
  WaitUntilDecoded(*sound);
  EXPECT_EQ(SoundSampleBytes() - base, whole) << "loaded and not played yet: kept";
  std::vector<int16_t> first;
  for (size_t f = 0; f < sound->Length(); ++f) first.push_back(sound->Sample(f, 1));

  ChannelPtr one = PlaySound(sound);
  ChannelPtr two = PlaySound(sound);
  AdvanceAudio(0.5);
  StopChannel(one);
  EXPECT_EQ(SoundSampleBytes() - base, whole) << "still played on a channel";
  StopChannel(two);
  EXPECT_EQ(SoundSampleBytes(), base) << "no channel plays it";

  // Played to its end: let go by the next call that tidies the channels.
  ChannelPtr again = PlaySound(sound);
  EXPECT_TRUE(ChannelPlaying(again));
  WaitUntilDecoded(*sound);
  std::vector<int16_t> second;
  for (size_t f = 0; f < sound->Length(); ++f) second.push_back(sound->Sample(f, 1));
  EXPECT_EQ(second, first);
  for (int pass = 0; pass < 121; ++pass) AdvanceAudio(1.0 / 60);
  EXPECT_FALSE(ChannelPlaying(again));
  StopChannel(AllocChannel());
  EXPECT_EQ(SoundSampleBytes(), base);
  EXPECT_EQ(sound->Length(), static_cast<size_t>(frames));
  StopAudio();
}

// The wait for every decoder at work returns once each sound alive is
// decoded to its end, has failed, or has been stopped by its destruction,
// however slow the decoders are; a track decoded again for its next play
// counts again until it is done.
TEST_F(OggTest, WaitForSoundProducersWaitsForEveryDecoderAtWork) {
  StartAudio(false);
  const int rate = 44100;
  const Bytes two = audio_fixtures::EncodeOgg(2, rate, 2 * rate, [&](long f, int ch) { return Tone(f, ch, rate); });
  const Bytes one = audio_fixtures::EncodeOgg(1, rate, rate, [&](long f, int) { return Tone(f, 0, rate); });
  Bytes damaged = one;
  damaged[damaged.size() / 2] ^= 0x40;  // fails the page check
  SetOggDecoderDelay(std::chrono::microseconds(300));
  const SoundPtr first = LoadSound(audio_fixtures::Register("test/ogg/wait-two.ogg", two), true);
  const SoundPtr second = LoadSound(audio_fixtures::Register("test/ogg/wait-one.ogg", one), false);
  const SoundPtr failed = LoadSound(audio_fixtures::Register("test/ogg/wait-damaged.ogg", damaged), false);
  LoadSound(audio_fixtures::Register("test/ogg/wait-dropped.ogg", two), false);  // destroyed while it loads
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  ASSERT_NE(failed, nullptr);
  WaitForSoundProducers();
  for (const SoundPtr& sound : {first, second}) {
    EXPECT_FALSE(sound->Producing());
    EXPECT_EQ(sound->LoadOutcome(), Sound::Outcome::kReady);
    EXPECT_EQ(sound->Ready(), sound->Length());
  }
  EXPECT_EQ(first->Length(), static_cast<size_t>(2 * rate));
  EXPECT_EQ(second->Length(), static_cast<size_t>(rate));
  EXPECT_FALSE(failed->Producing());
  EXPECT_EQ(failed->LoadOutcome(), Sound::Outcome::kFailed);

  // Stopped, the track lets go of its samples; played again, it is decoded
  // again, and the wait covers that decoder too.
  StopChannel(PlaySound(first));
  EXPECT_EQ(first->Ready(), 0u);
  const ChannelPtr again = PlaySound(first);
  WaitForSoundProducers();
  EXPECT_FALSE(first->Producing());
  EXPECT_EQ(first->Ready(), first->Length());
  StopChannel(again);
  SetOggDecoderDelay(std::chrono::microseconds(0));
  StopAudio();
}

// With decoding waited for (the runner's frame clock) a channel keeps time
// with the passes however slowly the decoder runs; without, a failed load
// still never shows as playing.
TEST_F(OggTest, SlowDecoderChangesNothingTheClockShows) {
  const int rate = 44100;
  const Bytes four = audio_fixtures::EncodeOgg(1, rate, 4 * rate, [&](long f, int) { return Tone(f, 0, rate); });
  struct Case {
    const char* name;
    Bytes file;
  };
  const Case cases[] = {
      {"four seconds", four},
      {"four seconds that claim eight: it ends where its samples do", WithLastGranule(four, 8 * rate)},
  };
  StartAudio(false);
  for (const Case& c : cases) {
    std::vector<int> passes;
    for (int delay : {0, 1000}) {
      SetOggDecoderDelay(std::chrono::microseconds(delay));
      SoundPtr sound = LoadSound(audio_fixtures::Register("test/ogg/slow.ogg", c.file), false);
      ChannelPtr channel = PlaySound(sound);
      int played = 0;
      for (; ChannelPlaying(channel) && played < 1000; ++played) AdvanceAudio(1.0 / 60);
      passes.push_back(played);
    }
    SCOPED_TRACE(c.name);
    EXPECT_EQ(passes[1], passes[0]) << "passes of 1/60 s playing, slow decoder and not";
    EXPECT_GE(passes[0], 240);
    EXPECT_LE(passes[0], 243);
  }
  SetOggDecoderDelay(std::chrono::microseconds(0));
  StopAudio();
}

}  // namespace
}  // namespace platform
