// The settings file "settings.txt" and the marker-file test.
#pragma once

#include "core/Globals.h"
#include "platform/Stream.h"

struct Settings {
  int renderer = 0;
  int effects = 0;
  int zoom = 0;
  KeyCodes keys;
};

// Reads the twelve lines of a settings stream (a missing line reads as 0).
// The zoom is forced to 1 when the effects value is 0.
Settings ReadSettings(platform::Stream& stream);

// Reads "settings.txt" (the embedded copy when the disk file cannot be
// opened) into the game-wide values, then tests "surprise.bin". Returns 0.
int LoadSettings();
