// The runner's key script: lines "FRAME KEY down|up".
#pragma once

#include <string>
#include <vector>

#include "platform/Backend.h"

namespace sim {

// KEY is a virtual-key code of two or more digits ("65", "08") or a name:
// A-Z, 0-9 (the digit keys), UP, DOWN, LEFT, RIGHT. -1 when unknown.
int ParseKeyName(const std::string& name);

// Parses the script text; '#' starts a comment, blank lines are skipped.
// On a bad line returns false with `error` naming the line.
bool ParseKeyScript(const std::string& text, std::vector<platform::ScriptedKey>& keys, std::string& error);

}  // namespace sim
