/*
 * Turns the text of a runner key script into ScriptedKey entries. Each line is cut at its first
 * '#', split on whitespace into exactly three fields, and checked field by field. The first bad
 * line stops the parse with a message naming its number, and entries pushed for earlier lines stay
 * in `keys`. Key names go through ParseKeyName, which uppercases them and accepts a single letter
 * or digit, four arrow names, or a decimal code up to 255.
 */
#include "tools/sim/KeyScript.h"

#include <cctype>
#include <sstream>

namespace sim {
namespace {

bool AllDigits(const std::string& text) {
  if (text.empty()) return false;
  for (char c : text) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

int ParseKeyName(const std::string& name) {
  std::string key = Upper(name);
  // A single character returns its uppercased character code, so "a" and "A" both give 65 and "7"
  // gives 55, not 7. That is why a numeric code needs two digits or more ("07" gives 7).
  if (key.size() == 1 && ((key[0] >= 'A' && key[0] <= 'Z') || (key[0] >= '0' && key[0] <= '9'))) return key[0];
  if (key == "LEFT") return 0x25;
  if (key == "UP") return 0x26;
  if (key == "RIGHT") return 0x27;
  if (key == "DOWN") return 0x28;
  // The three-digit cap keeps stoi in range; "256" passes this test but fails the 255 check and
  // falls through to -1.
  if (AllDigits(key) && key.size() <= 3) {
    int code = std::stoi(key);
    if (code <= 255) return code;
  }
  return -1;
}

bool ParseKeyScript(const std::string& text, std::vector<platform::ScriptedKey>& keys, std::string& error) {
  std::istringstream lines(text);
  std::string line;
  for (int number = 1; std::getline(lines, line); ++number) {
    std::string content = line.substr(0, line.find('#'));
    std::istringstream fields(content);
    std::string frame, key, direction, extra;
    if (!(fields >> frame)) continue;  // blank or comment only
    fields >> key >> direction;
    // A fourth field on the line makes it malformed, the same as a missing third one.
    const bool hasExtra = static_cast<bool>(fields >> extra);
    std::string where = "line " + std::to_string(number) + ": ";
    if (direction.empty() || hasExtra) {
      error = where + "expected \"FRAME KEY down|up\", got \"" + line + "\"";
      return false;
    }
    // At most nine digits keeps stoi(frame) below the int limit.
    if (!AllDigits(frame) || frame.size() > 9) {
      error = where + "frame \"" + frame + "\" is not a pass number (0 or more)";
      return false;
    }
    int code = ParseKeyName(key);
    if (code < 0) {
      error = where + "unknown key \"" + key + "\" (a code 0..255 of two or more digits, A-Z, 0-9, UP, DOWN, LEFT, RIGHT)";
      return false;
    }
    std::string dir = Upper(direction);
    if (dir != "DOWN" && dir != "UP") {
      error = where + "expected down or up, got \"" + direction + "\"";
      return false;
    }
    // The last value is true only for "down", case-insensitively, so "UP" and "up" both store a
    // release.
    keys.push_back({std::stoi(frame), code, dir == "DOWN"});
  }
  return true;
}

}  // namespace sim
