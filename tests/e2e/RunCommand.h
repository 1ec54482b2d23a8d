// Runs a shell command and collects its exit status and output, for the
// tests that start the real executables.
#pragma once

#include <filesystem>
#include <string>

#include "support/RunnerTrace.h"
#include "support/ScratchFolder.h"

namespace e2e {

struct CommandResult {
  int status = -1;  // the command's exit status
  std::string out;
  std::string err;
};

CommandResult RunCommand(const std::string& command);

// A fresh, empty folder of one test's own, removed by the destructor.
class TempFolder {
 public:
  TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  std::string operator/(const std::string& name) const { return (path_ / name).string(); }
  void Write(const std::string& name, const std::string& content) const;

 private:
  scratch::ScratchFolder folder_;
  std::filesystem::path path_;
};

// The built executable `name` in the build's bin/ folder.
std::string BinPath(const std::string& name);
// A single-quoted shell word.
using runner_trace::Quote;

}  // namespace e2e
