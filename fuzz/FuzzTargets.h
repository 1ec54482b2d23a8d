// The fuzz targets: one per loader that a file reaches. Each takes one input
// as the whole file its loader reads and must come back, whatever the
// bytes, without a crash, a hang or a sanitizer report. The libFuzzer
// programs (FuzzMain.cpp) and the replay test (tests/fuzz) share them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace fuzz {

using TargetFunction = int (*)(const uint8_t* data, size_t size);

// A picture, as the sprite sheets and tilesets are loaded.
int Png(const uint8_t* data, size_t size);
// A sound effect or a music track, through the sound loader (which tells
// WAV from Ogg by the first bytes; the two targets differ in their seeds).
int Wav(const uint8_t* data, size_t size);
int Ogg(const uint8_t* data, size_t size);
// A room's tile file (with no object file beside it), and a room's object
// file (beside a plain tile file); the room is built as play builds it.
int RoomTiles(const uint8_t* data, size_t size);
int RoomObjects(const uint8_t* data, size_t size);
// "settings.txt", read from memory and from a disk file, and its warning.
int Settings(const uint8_t* data, size_t size);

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
