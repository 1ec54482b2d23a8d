// Guards that put the platform's process-wide tables back as the process
// began when they go, so that a test leaves nothing behind for the next test
// of the same executable (run whole or shuffled, not one test per process).
// As a fixture's member, or a local at the top of a test.
#pragma once

#include "platform/DebugLog.h"
#include "platform/Embedded.h"

namespace testsupport {

// The embedded table empty again when it goes: the files the build embedded
// and every fixture file registered meanwhile are gone.
class EmbeddedFilesReset {
 public:
  EmbeddedFilesReset() = default;
  EmbeddedFilesReset(const EmbeddedFilesReset&) = delete;
  EmbeddedFilesReset& operator=(const EmbeddedFilesReset&) = delete;
  ~EmbeddedFilesReset() { platform::ResetEmbeddedFiles(); }
};

// The files the build embedded, registered while it lives (as start-up
// registers them); the table empty again when it goes.
class BuiltInFiles : private EmbeddedFilesReset {
 public:
  BuiltInFiles() { platform::RegisterEmbeddedFiles(); }
};

// The debug log as the process began when it goes: no sink, its switches
// back, and no file counted as reported (the next failure of a sound a test
// loaded is written again).
class DebugLogReset {
 public:
  DebugLogReset() = default;
  DebugLogReset(const DebugLogReset&) = delete;
  DebugLogReset& operator=(const DebugLogReset&) = delete;
  ~DebugLogReset() { platform::ResetDebugLog(); }
};

}  // namespace testsupport
