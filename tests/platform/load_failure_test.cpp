// Every load that fails or is refused says so on standard error, in one
// line that names the file and the reason (a sound once, however often it
// is loaded), and in the debug log; routine debug-log messages stay off
// standard error unless asked for.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "audio_fixtures.h"
#include "fixture_files.h"
#include "platform/DebugLog.h"
#include "platform/Image.h"
#include "platform/Sound.h"
#include "platform/SoundData.h"

namespace platform {
namespace {

using audio_fixtures::Bytes;

// What standard error and the debug log got while it lives.
class Captured {
 public:
  Captured() {
    SetDebugLogSink([this](std::string_view line) { log_.emplace_back(line); });
    testing::internal::CaptureStderr();
  }
  ~Captured() {
    if (!taken_) testing::internal::GetCapturedStderr();
    SetDebugLogSink({});
  }
  // Ends the capture of standard error; what it got.
  std::string StandardError() {
    taken_ = true;
    return testing::internal::GetCapturedStderr();
  }
  const std::vector<std::string>& Log() const { return log_; }

 private:
  std::vector<std::string> log_;
  bool taken_ = false;
};

class LoadFailure : public audio_fixtures::FixtureFilesTest {};

// Each sound is loaded three times (a sound effect is opened at every play):
// the debug log gets three lines, standard error the first.
TEST_F(LoadFailure, ASoundThatFailsIsReportedOncePerFile) {
  struct Case {
    const char* name;
    const char* file;  // registered under test/failing/; nullptr: nothing there
    Bytes bytes;
    std::string line;
  } cases[] = {
      {"missing", nullptr, {}, "LoadSound: incbin::test/failing/missing.wav: cannot be opened (no embedded file of that name)"},
      {"three channels", "three.wav", audio_fixtures::Wav(3, 8000, 16, Bytes(12, 0)),
       "LoadSound: incbin::test/failing/three.wav: unsupported channel count 3"},
      {"neither kind", "text.wav", Bytes{'n', 'o', 't', ' ', 's', 'o', 'u', 'n', 'd'},
       "LoadSound: incbin::test/failing/text.wav: neither a WAV nor an Ogg file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string location = c.file ? audio_fixtures::Register(std::string("test/failing/") + c.file, c.bytes)
                                         : std::string("incbin::test/failing/missing.wav");
    Captured captured;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(LoadSound(location, false), nullptr);
    EXPECT_EQ(captured.StandardError(), c.line + "\n");
    EXPECT_EQ(captured.Log(), std::vector<std::string>(3, c.line));
  }
}

// A music track fails on its decoder's thread; the reason reaches standard
// error by the next sound call on the main thread, once for the file.
TEST_F(LoadFailure, ATrackThatFailsWhileDecodingIsReportedOnce) {
  Bytes bytes = {'O', 'g', 'g', 'S'};
  bytes.resize(200, 0x5A);
  const std::string location = audio_fixtures::Register("test/failing/broken.ogg", bytes);
  Captured captured;
  for (int i = 0; i < 2; ++i) {
    const SoundPtr sound = LoadSound(location, false);
    ASSERT_NE(sound, nullptr) << "checked on the decoder's thread";
    EXPECT_FALSE(sound->WaitLoaded());
  }
  PlaySound(nullptr, nullptr);  // a sound call: hands on what the decoders posted
  const std::string said = captured.StandardError();
  const std::string start = "LoadSound: " + location + ": ";
  EXPECT_EQ(said.substr(0, start.size()), start) << said;
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
  ASSERT_EQ(captured.Log().size(), 2u);
  EXPECT_EQ(captured.Log()[0] + "\n", said);
}

TEST_F(LoadFailure, APictureThatFailsIsReportedEachTime) {
  audio_fixtures::Register("test/failing/picture.png", Bytes{0x89, 'P', 'N', 'G'});
  Captured captured;
  EXPECT_EQ(LoadImage("incbin::test/failing/picture.png", kImageDefault), nullptr);
  EXPECT_EQ(LoadAnimImage("incbin::test/failing/none.png", 16, 16, 0, 1, kImageDefault), nullptr);
  EXPECT_EQ(captured.StandardError(),
            "LoadPixelBufferPNG: incbin::test/failing/picture.png: not a PNG file\n"
            "LoadPixelBufferPNG: incbin::test/failing/none.png: cannot be opened (no embedded file of that name)\n");
}

// Debug-log messages reach standard error only when asked for, and a load
// failure is then written once, not twice; the fuzz targets can keep load
// failures off standard error.
TEST_F(LoadFailure, DebugLogMessagesStayQuietUnlessAskedFor) {
  testing::internal::CaptureStderr();
  DebugLog("a routine message");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");

  SendDebugLogToStandardError(true);
  testing::internal::CaptureStderr();
  DebugLog("a routine message");
  LogLoadFailure("file: a reason");
  SendDebugLogToStandardError(false);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "a routine message\nfile: a reason\n");

  ShowLoadFailures(false);
  {
    Captured captured;
    LogLoadFailure("file: a reason");
    EXPECT_EQ(captured.StandardError(), "");
    EXPECT_EQ(captured.Log(), std::vector<std::string>{"file: a reason"});
  }
  ShowLoadFailures(true);
}

}  // namespace
}  // namespace platform
