// Warnings for the user: one line on standard error, and the game goes on.
#pragma once

#include <string_view>

namespace platform {

// Writes `line` and a line feed to standard error at once.
void WriteWarning(std::string_view line);

}  // namespace platform
