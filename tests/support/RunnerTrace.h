// Helpers for tests that run varnholt-sim: shell quoting for its command
// line, and reading its trace lines ("pass=3 state=GameState ...") into
// fields.
#pragma once

#include <map>
#include <sstream>
#include <string>

namespace runner_trace {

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

// The key=value fields of one trace line, by key.
using TraceLine = std::map<std::string, std::string>;

inline TraceLine ParseLine(const std::string& line) {
  TraceLine fields;
  std::istringstream in(line);
  for (std::string token; in >> token;) {
    const size_t equals = token.find('=');
    if (equals != std::string::npos) fields[token.substr(0, equals)] = token.substr(equals + 1);
  }
  return fields;
}

}  // namespace runner_trace
