// The fuzz targets: one per loader that a file reaches. Each takes one input
// as the whole file its loader reads and must come back, whatever the
// bytes, without a crash, a hang or a sanitizer report, telling what the
// loader made of it. The libFuzzer programs (FuzzMain.cpp) ignore that
// outcome; the replay test (tests/fuzz) checks it against the outcome
// recorded for each kept input and expects every seed to load.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace fuzz {

// What a loader made of one input.
enum class Outcome {
  kLoaded,   // it was taken in full and is used as it reads
  kWarned,   // it is used as read, with a warning (settings only)
  kRefused,  // the loader turned it down: no picture, no sound
};

// The word for an outcome in the kept inputs' lists: "loaded", "warned",
// "refused".
constexpr std::string_view OutcomeName(Outcome outcome) {
  switch (outcome) {
    case Outcome::kLoaded:
      return "loaded";
    case Outcome::kWarned:
      return "warned";
    case Outcome::kRefused:
      return "refused";
  }
  return "?";
}

using TargetFunction = Outcome (*)(const uint8_t* data, size_t size);

// A picture, as the sprite sheets and tilesets are loaded: loaded when the
// whole picture loads (its 16 x 16 cells are asked for as well).
Outcome Png(const uint8_t* data, size_t size);
// A sound effect or a music track, through the sound loader (which tells
// WAV from Ogg by the first bytes; the two targets differ in their seeds):
// loaded when the sound is ready to play (every frame is then read).
Outcome Wav(const uint8_t* data, size_t size);
Outcome Ogg(const uint8_t* data, size_t size);
// A room's tile file (with no object file beside it), and a room's object
// file (beside a plain tile file); the room is built as play builds it:
// loaded when the map then holds the room, built.
Outcome RoomTiles(const uint8_t* data, size_t size);
Outcome RoomObjects(const uint8_t* data, size_t size);
// "settings.txt", read from memory and from a disk file, and its warning:
// loaded when both reads give settings without a warning, warned when
// either gives one (refused only when a stream does not open).
Outcome Settings(const uint8_t* data, size_t size);

struct Target {
  std::string_view name;  // also the folder of its kept inputs, fuzz/regressions/<name>/
  TargetFunction run;
};

inline constexpr Target kTargets[] = {
    {"png", Png},         {"wav", Wav},
    {"ogg", Ogg},         {"room_tiles", RoomTiles},
    {"room_objects", RoomObjects}, {"settings", Settings},
};

}  // namespace fuzz
