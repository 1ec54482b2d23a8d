/*
 * Runs a shell command for the end-to-end tests and collects its standard output, standard error
 * and exit status through files in a fresh scratch folder. BinPath builds paths under the build's
 * binary folder, and TempFolder::Write puts test files into a folder.
 */
#include "e2e/RunCommand.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace e2e {

// For example, "varnholt-sim" becomes VARNHOLT_BIN_DIR followed by "/varnholt-sim".
std::string BinPath(const std::string& name) { return std::string(VARNHOLT_BIN_DIR) + "/" + name; }

TempFolder::TempFolder() : folder_("varnholt-e2e"), path_(folder_.Path()) {}

void TempFolder::Write(const std::string& name, const std::string& content) const {
  // Creates missing parent folders first, so a name such as "sub/keys.txt" can be written.
  fs::create_directories((path_ / name).parent_path());
  std::ofstream(path_ / name, std::ios::binary) << content;
}

CommandResult RunCommand(const std::string& command) {
  TempFolder files;
  const std::string out = files / "out", err = files / "err", status = files / "status";
  // The status goes through a file: std::system's own result is a wait status.
  std::string line = "( " + command + " ) >" + Quote(out) + " 2>" + Quote(err) + " </dev/null; echo $? >" + Quote(status);
  CommandResult result;
  // If no shell could be started, the result is returned as default-built.
  if (std::system(("sh -c " + Quote(line)).c_str()) == -1) return result;
  result.out = scratch::ReadText(out);
  result.err = scratch::ReadText(err);
  // An empty or unreadable status file leaves `result.status` at its default.
  std::istringstream(scratch::ReadText(status)) >> result.status;
  return result;
}

}  // namespace e2e
