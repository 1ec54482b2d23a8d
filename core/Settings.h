// The settings file "settings.txt" and the marker-file test.
#pragma once

#include <string>
#include <vector>

#include "core/Globals.h"
#include "platform/Stream.h"

struct Settings {
  int renderer = 0;
  int effects = 0;
  int zoom = 0;
  KeyCodes keys;
  // The lines (1 to 12) that held a NUL byte, which no text file of
  // ours has: the file was most likely saved as UTF-16.
  std::vector<int> linesWithNul;
};

// Reads the twelve lines of a settings stream (a missing line reads as 0).
// The zoom is forced to 1 when the effects value is 0. Only the characters
// a value needs are kept of each line.
Settings ReadSettings(platform::Stream& stream);

// The one-line warning for settings that leave the game hard to use: lines
// with NUL bytes, and key lines whose code no key has (code 0 included).
// Empty when there is nothing to say.
std::string SettingsWarning(const Settings& settings);

// Reads "settings.txt" (the embedded copy when the disk file cannot be
// opened) into the game-wide values, then tests "surprise.bin". A disk file
// that SettingsWarning finds fault with is still used as read, and the
// warning goes to standard error. Returns 0.
int LoadSettings();
