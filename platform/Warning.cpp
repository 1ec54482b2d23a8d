#include "platform/Warning.h"

#include <cstdio>
#include <string>

namespace platform {

void WriteWarning(std::string_view line) {
  std::fflush(stdout);  // keeps the order of the program's own output
  const std::string text = std::string(line) + "\n";
  std::fwrite(text.data(), 1, text.size(), stderr);
  std::fflush(stderr);
}

}  // namespace platform
