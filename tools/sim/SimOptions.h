// The runner's command line.
#pragma once

#include <string>
#include <vector>

namespace sim {

struct Shot {
  int pass;
  std::string path;
};

struct SimOptions {
  std::string root;  // empty: the executable's folder
  int frames = -1;   // -1: run until the program ends
  std::string keysFile;
  bool trace = false;
  bool newGame = false;
  int decoderDelayMicroseconds = 0;  // a test of the decoder thread's speed
  bool soundMemory = false;
  std::vector<Shot> shots;
};

// False with `error` set on a bad command line; `help` set for --help.
bool ParseSimOptions(const std::vector<std::string>& args, SimOptions& options, bool& help, std::string& error);

extern const char* const kSimUsage;

}  // namespace sim
