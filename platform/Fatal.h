// Fatal run-time errors: a condition the game cannot continue from. The
// program ends with the message on standard error and exit status -1 (255).
#pragma once

#include <stdexcept>
#include <string>

namespace platform {

class FatalError : public std::runtime_error {
 public:
  explicit FatalError(const std::string& message) : std::runtime_error(message) {}
};

// Throws FatalError; RunProgram turns it into the exit status.
[[noreturn]] void RuntimeError(const std::string& message);

constexpr int kFatalExitStatus = 255;  // -1 as a Linux exit code

}  // namespace platform
