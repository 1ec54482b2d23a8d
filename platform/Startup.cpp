// Process start-up: working directory, signal handlers, embedded files, and
// the conversion of fatal errors into the exit status.
#include "platform/Startup.h"

#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <exception>
#include <vector>

#include "platform/Backend.h"
#include "platform/Embedded.h"
#include "platform/Fatal.h"

namespace platform {
namespace {

void WriteAll(int fd, const char* text, size_t size) {
  while (size > 0) {
    ssize_t written = write(fd, text, size);
    if (written <= 0) return;
    text += written;
    size -= static_cast<size_t>(written);
  }
}

// Only async-signal-safe calls: the number is formatted by hand.
void OnSignal(int number) {
  char line[32] = "signal!:";
  size_t length = 8;
  char digits[12];
  size_t count = 0;
  unsigned value = static_cast<unsigned>(number);
  do {
    digits[count++] = static_cast<char>('0' + value % 10);
    value /= 10;
  } while (value > 0 && count < sizeof digits);
  while (count > 0) line[length++] = digits[--count];
  line[length++] = '\n';
  WriteAll(STDOUT_FILENO, line, length);
  static const char kMessage[] = "Received Signal\n";
  WriteAll(STDERR_FILENO, kMessage, sizeof kMessage - 1);
  _exit(kFatalExitStatus);
}

void InstallSignalHandlers() {
  struct sigaction action = {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  for (int number : {SIGILL, SIGSEGV, SIGABRT, SIGTERM}) sigaction(number, &action, nullptr);
}

int Fail(const char* message) {
  std::fflush(stdout);
  std::fprintf(stderr, "%s\n", message);
  std::fflush(stderr);
  return kFatalExitStatus;
}

}  // namespace

bool SetWorkingDirectory(const std::string& directory) {
  return !directory.empty() && chdir(directory.c_str()) == 0;
}

std::string ExecutableFolder() {
  std::vector<char> buffer(4096);
  for (;;) {
    ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size());
    if (length < 0) return ".";
    if (static_cast<size_t>(length) < buffer.size()) {
      std::string path(buffer.data(), static_cast<size_t>(length));
      size_t slash = path.rfind('/');
      if (slash == std::string::npos) return ".";
      return slash == 0 ? "/" : path.substr(0, slash);
    }
    buffer.resize(buffer.size() * 2);
  }
}

int RunProgram(const std::function<int()>& entry) {
  InstallSignalHandlers();
  RegisterEmbeddedFiles();
  int status;
  try {
    status = entry();
  } catch (const FatalError& error) {
    status = Fail(error.what());
  } catch (const std::exception& error) {
    // Anything else escaping the game is just as fatal; report it the same way.
    status = Fail(error.what());
  }
  // The program is over: the backend closes its window and audio device now,
  // while everything it uses still exists.
  SetBackend(nullptr);
  return status;
}

}  // namespace platform
