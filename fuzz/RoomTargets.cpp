// The room files, read from disk as play reads them: the game is started
// once on the headless backend (every singleton and resource in place) in a
// scratch folder of its own, and each input becomes one file of room C2 of
// map 2 before the room is built on a fresh map.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "core/GameMain.h"
#include "core/Globals.h"
#include "fuzz/FuzzTargets.h"
#include "platform/Backend.h"
#include "platform/Embedded.h"
#include "platform/Stream.h"
#include "world/Map.h"
#include "world/RoomFiles.h"
#include "world/WorldValues.h"

namespace fuzz {
namespace {

namespace fs = std::filesystem;

constexpr int kMap = 2;
constexpr int kRoom = 0xC2;

fs::path& Folder() {
  static fs::path folder;
  return folder;
}

void RemoveFolder() {
  std::error_code ignored;
  fs::current_path(fs::temp_directory_path(), ignored);
  fs::remove_all(Folder(), ignored);
}

// Starts the game once per process in its own scratch folder, which is
// removed when the process ends.
void StartOnce() {
  static bool started = false;
  if (started) return;
  started = true;
  Folder() = fs::temp_directory_path() / ("varnholt-fuzz-rooms-" + std::to_string(std::random_device{}()));
  fs::create_directories(Folder() / "Rooms" / std::to_string(kMap));
  std::atexit(RemoveFolder);
  const fs::path back = fs::current_path();
  fs::current_path(Folder());
  platform::RegisterEmbeddedFiles();
  platform::SetBackend(platform::CreateHeadlessBackend({}));
  StartUp();
  LoadResourcesOrAbort();
  fs::current_path(back);
}

// The game's folder while one input runs: the room files lie there. The
// process goes back to the folder it was in afterwards, so that the corpus
// and findings paths the fuzzer was given, absolute or not, still lead
// where they did between inputs. (A crash, a time-out or running out of
// memory is written while the input runs: give an absolute -artifact_prefix.)
class InGameFolder {
 public:
  InGameFolder() : back_(fs::current_path()) { fs::current_path(Folder()); }
  ~InGameFolder() {
    std::error_code ignored;
    fs::current_path(back_, ignored);
  }
  InGameFolder(const InGameFolder&) = delete;
  InGameFolder& operator=(const InGameFolder&) = delete;

 private:
  fs::path back_;
};

void WriteFile(const std::string& location, const uint8_t* data, size_t size) {
  std::ofstream out(platform::HostPath(location), std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

// Loaded when the fresh map then holds the room, built.
Outcome BuildRoom() {
  const auto startUpMap = gCurrentMap;
  auto map = std::make_shared<Map>();
  map->_mapid = kMap;
  gCurrentMap = map;
  map->oreCreateTiles(kRoom, kRoomFileColumns - 1, kRoomFileRows - 1, 0, 0);
  gCurrentMap = startUpMap;
  const Room* room = map->RoomAt(kRoom);
  return room && room->_initialized == 1 ? Outcome::kLoaded : Outcome::kRefused;
}

}  // namespace

Outcome RoomTiles(const uint8_t* data, size_t size) {
  StartOnce();
  const InGameFolder inside;
  WriteFile(RoomTileFileName(kMap, kRoom), data, size);
  fs::remove(platform::HostPath(RoomObjectFileName(kMap, kRoom)));
  return BuildRoom();
}

Outcome RoomObjects(const uint8_t* data, size_t size) {
  StartOnce();
  const InGameFolder inside;
  // A plain tile file: tile 0 with collision code 0 everywhere.
  static const std::string kTiles(static_cast<size_t>(kRoomFileColumns * kRoomFileRows * 4), '\0');
  WriteFile(RoomTileFileName(kMap, kRoom), reinterpret_cast<const uint8_t*>(kTiles.data()), kTiles.size());
  WriteFile(RoomObjectFileName(kMap, kRoom), data, size);
  return BuildRoom();
}

}  // namespace fuzz
