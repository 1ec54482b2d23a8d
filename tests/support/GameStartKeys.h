// The key script of a game started from the title: Start on the title,
// Start again, A on the file select and on its message speed, then A every
// sixth pass through the awakening's dialog (play begins on pass 1268).
#pragma once

#include <string>
#include <vector>

#include "support/StoryKeys.h"

namespace story_keys {

inline std::string GameStartKeys() {
  std::vector<int> dialog;
  for (int pass = 612; pass <= 1128; pass += 6) dialog.push_back(pass);
  return TapsOf("F", {60, 120}) + TapsOf("A", {200, 230}) + TapsOf("A", dialog);
}

}  // namespace story_keys
