// Process start-up shared by the game executable and the headless runner.
#pragma once

#include <functional>
#include <string>

namespace platform {

// Makes `directory` the current directory (the executable's folder for the
// game, the --root folder for the runner). False on failure.
bool SetWorkingDirectory(const std::string& directory);
// The folder holding the running executable.
std::string ExecutableFolder();

// Installs the signal handlers (SIGILL, SIGSEGV, SIGABRT, SIGTERM print
// "signal!:%d\n" and end as the fatal error "Received Signal"), registers
// the embedded files, runs `entry`, and returns the process exit status:
// entry's result, or 255 after a fatal error, whose message then goes to
// standard error.
int RunProgram(const std::function<int()>& entry);

}  // namespace platform
