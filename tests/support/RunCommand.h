// Running a program from a test: a shell command line with no standard
// input, whose exit status, standard output and standard error are
// collected through files in a scratch folder of the run's own, so that
// neither the test's folders nor two runs at once ever share them.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include "support/ScratchFolder.h"

namespace run_command {

// `text` in single quotes for the shell, with any single quote escaped.
inline std::string Quote(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) {
    if (c == '\'') {
      quoted += "'\\''";
    } else {
      quoted.push_back(c);
    }
  }
  return quoted + "'";
}

// The built executable `name` in the build's bin/ folder.
inline std::string BinPath(const std::string& name) { return std::string(VARNHOLT_BIN_DIR) + "/" + name; }

struct CommandResult {
  int status = -1;  // the command's exit status (128 + N after signal N; -1: it could not be run)
  std::string out;  // its standard output
  std::string err;  // its standard error
};

// Runs `command` (a shell command line, its words quoted with Quote) and
// waits for it to end.
inline CommandResult RunCommand(const std::string& command) {
  const scratch::ScratchFolder files("varnholt-command");
  const std::string out = (files / "out.txt").string();
  const std::string err = (files / "err.txt").string();
  const std::string status = (files / "status.txt").string();
  // The status goes through a file: std::system gives a wait status, read
  // with macros of a system header that only platform/ includes.
  const std::string line =
      "( " + command + " ) >" + Quote(out) + " 2>" + Quote(err) + " </dev/null; echo $? >" + Quote(status);
  CommandResult result;
  if (std::system(line.c_str()) == -1) return result;
  result.out = scratch::ReadText(out);
  result.err = scratch::ReadText(err);
  std::istringstream(scratch::ReadText(status)) >> result.status;
  return result;
}

}  // namespace run_command
