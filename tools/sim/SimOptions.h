// The runner's command line.
#pragma once

#include <string>
#include <vector>

namespace sim {

struct Shot {
  int pass;
  std::string path;
};

// A map warp asked for before pass `pass` (after pass - 1 was presented).
struct Warp {
  int pass;
  int map;
  int room;
};

// Passes first to last, both included.
struct PassRange {
  int first;
  int last;
};

struct SimOptions {
  std::string root;  // empty: the executable's folder
  int frames = -1;   // -1: run until the program ends
  std::string keysFile;
  bool trace = false;
  bool debugLog = false;  // the debug log on standard error
  bool newGame = false;
  int decoderDelayMicroseconds = 0;  // a test of the decoder thread's speed
  bool soundMemory = false;
  std::string audioFile;     // empty: the mixed sound is not recorded
  bool pictureHash = false;  // the trace gives each pass's picture checksum
  std::vector<PassRange> picturePasses;  // ... or only these passes' (--picture-hash-passes)
  std::vector<Shot> shots;
  std::vector<Warp> warps;
};

// Whether the trace line of `pass` carries the picture checksum.
bool HashesPicture(const SimOptions& options, int pass);

// False with `error` set on a bad command line; `help` set for --help.
bool ParseSimOptions(const std::vector<std::string>& args, SimOptions& options, bool& help, std::string& error);

extern const char* const kSimUsage;

}  // namespace sim
