// The sound-effect source: a text of "sound <name>" blocks, each with its
// length, peak level and voices (one parameter line per voice).
#pragma once

#include <string>
#include <vector>

#include "Params.h"

namespace sfxgen {

struct SfxVoice {
  int line = 0;
  audiosynth::Params params{{}};
};

struct SfxSound {
  std::string name;
  int line = 0;
  double length = 0.0;  // seconds
  double peak = 0.8;    // the loudest sample after normalising
  std::vector<SfxVoice> voices;
};

// Throws std::runtime_error with the line number on a malformed source.
std::vector<SfxSound> ParseSfxSource(const std::string& text);

}  // namespace sfxgen
