// The fixture of the tests that register files of their own with
// audio_fixtures::Register, load them and play them.
#pragma once

#include <gtest/gtest.h>

#include "platform/Mixer.h"
#include "support/ResetGuards.h"

namespace audio_fixtures {

// When the test ends, the mixer, the embedded table and the debug log are
// as the process began: no channel holds a sound of the test (a finished
// one would until the next play; its samples would still count), no
// fixture file is registered, and no sound file counts as reported, so the
// next test plays, registers and reports afresh.
class FixtureFilesTest : public ::testing::Test {
 private:
  struct MixerReset {
    ~MixerReset() { platform::TheMixer().Reset(); }
  };
  testsupport::EmbeddedFilesReset files_;
  testsupport::DebugLogReset log_;
  MixerReset mixer_;  // first to go: the channels let go of the test's sounds
};

}  // namespace audio_fixtures
