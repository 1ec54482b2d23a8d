// The names the window tests (window_test.cpp) use for the shared helpers:
// RunCommand and its quoting (support/RunCommand.h), and a scratch folder
// named for them.
#pragma once

#include <string>

#include "support/RunCommand.h"
#include "support/ScratchFolder.h"

namespace e2e {

using run_command::BinPath;
using run_command::CommandResult;
using run_command::Quote;
using run_command::RunCommand;

// A scratch folder of the test's own ("varnholt-e2e-..."), whose paths
// come as strings, ready for Quote.
struct TempFolder : scratch::ScratchFolder {
  TempFolder() : ScratchFolder("varnholt-e2e") {}
  std::string operator/(const std::string& name) const { return (Path() / name).string(); }
};

}  // namespace e2e
