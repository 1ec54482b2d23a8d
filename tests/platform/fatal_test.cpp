/*
 * Checks that RunProgram returns its entry's result as the exit status, that RuntimeError prints
 * its message with a newline to standard error and gives 255, and, in death tests, that the
 * process ends with 255 on such an error or on a signal.
 */
#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

#include "platform/Fatal.h"
#include "platform/Startup.h"

namespace {

// Nothing is returned after RuntimeError; control leaves through the error rather than the
// function's end.
int RaisesFatalError() {
  platform::RuntimeError(" Error Loading Resources. Aborting Game.");
}

TEST(FatalTest, EntryResultIsTheExitStatus) {
  EXPECT_EQ(platform::RunProgram([] { return 0; }), 0);
  EXPECT_EQ(platform::RunProgram([] { return 7; }), 7);
}

TEST(FatalTest, FatalErrorPrintsItsMessageAndGives255) {
  testing::internal::CaptureStderr();
  int status = platform::RunProgram(RaisesFatalError);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), " Error Loading Resources. Aborting Game.\n");
  EXPECT_EQ(status, platform::kFatalExitStatus);
  EXPECT_EQ(platform::kFatalExitStatus, 255);
}

TEST(FatalDeathTest, ProcessEndsWithStatus255) {
  EXPECT_EXIT(std::exit(platform::RunProgram(RaisesFatalError)), testing::ExitedWithCode(255),
              "^ Error Loading Resources\\. Aborting Game\\.\n$");
}

TEST(FatalDeathTest, SignalsEndAsTheFatalErrorReceivedSignal) {
  // abort() raises SIGABRT; the handler prints and exits with 255.
  EXPECT_EXIT(platform::RunProgram([]() -> int { std::abort(); }), testing::ExitedWithCode(255),
              "^Received Signal\n$");
}

}  // namespace
