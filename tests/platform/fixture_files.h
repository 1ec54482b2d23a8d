// The fixture of the tests that register files of their own with
// audio_fixtures::Register and load them.
#pragma once

#include <gtest/gtest.h>

#include "support/ResetGuards.h"

namespace audio_fixtures {

// When the test ends, the embedded table is empty again and the debug log as
// the process began, with no memory of the sound files whose failure it
// reported: the next test registers and reports afresh.
class FixtureFilesTest : public ::testing::Test {
 private:
  testsupport::EmbeddedFilesReset files_;
  testsupport::DebugLogReset log_;
};

}  // namespace audio_fixtures
