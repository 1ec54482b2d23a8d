// Shared set-up for the world and object tests: the game values as start-up
// leaves them (an empty layer manager, a plain current state, an empty map)
// with the map made map 2, rooms built from rows of characters, room files
// written into a temporary folder of the test's own that is the current
// directory, and the game's keys.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/Globals.h"
#include "core/ImageManager.h"
#include "core/LayerImage.h"
#include "core/State.h"
#include "platform/Keyboard.h"
#include "support/ScratchFolder.h"
#include "support/StartUpValues.h"
#include "world/Map.h"
#include "world/WorldValues.h"

namespace worldtest {

// One record of a room file: two unsigned 16-bit values.
using Record = std::pair<uint16_t, uint16_t>;

inline std::string RecordBytes(const std::vector<Record>& records) {
  std::string bytes;
  for (const auto& [first, second] : records) {
    for (uint16_t value : {first, second}) {
      bytes.push_back(static_cast<char>(value & 0xFF));
      bytes.push_back(static_cast<char>(value >> 8));
    }
  }
  return bytes;
}

// 165 records (a whole grid) all holding the same two values.
inline std::vector<Record> FullGrid(uint16_t first, uint16_t second) {
  return std::vector<Record>(165, Record{first, second});
}

class WorldTest : public ::testing::Test, private testsupport::StartedUp {
 protected:
  // The start-up values come once with the fixture's construction
  // (StartedUp), so that the members of derived fixtures are built with
  // them, and again with every SetUp.
  void SetUp() override {
    testsupport::StartUpValues();
    gCurrentMap->_mapid = 2;
    platform::FlushKeys();

    previous_ = std::filesystem::current_path();
    scratch_ = std::make_unique<scratch::ScratchFolder>("varnholt-world");
    folder_ = scratch_->Path();
    std::filesystem::create_directories(folder_ / "Rooms" / "2");
    std::filesystem::current_path(folder_);
  }

  void TearDown() override {
    platform::FlushKeys();
    std::filesystem::current_path(previous_);
    scratch_.reset();
    ResetGameValues();
  }

  // Writes Rooms/2/<name> with the given bytes.
  void WriteRoomFile(const std::string& name, const std::string& bytes) const {
    std::ofstream(folder_ / "Rooms" / "2" / name, std::ios::binary) << bytes;
  }

  // Builds room `number` of the current map from 11 rows of 15 characters,
  // one tile of id 0 per cell with the code that `codes` gives its
  // character (cells beyond a short row or missing rows get code 0).
  Room& BuildRoom(int number, const std::vector<std::string>& rows,
                  const std::map<char, int>& codes = DefaultCodes()) {
    auto room = std::make_shared<Room>();
    room->_roomnumber = number;
    for (int r = 0; r <= 10; ++r) {
      for (int c = 0; c <= 14; ++c) {
        int code = 0;
        if (r < static_cast<int>(rows.size()) && c < static_cast<int>(rows[r].size())) {
          auto it = codes.find(rows[r][c]);
          if (it != codes.end()) code = it->second;
        }
        room->AddTiles(0, c * 16, r * 16 + 16, code);
      }
    }
    room->Initialize();
    gCurrentMap->_rooms[static_cast<size_t>(number)] = room;
    return *room;
  }

  // '.' nothing, '#' blocking 1, 'g' grass, 'w' walkable 14, '5' an
  // unnamed code (5), '3' and '4' and 'h' (17) the other blocking codes.
  static std::map<char, int> DefaultCodes() {
    return {{'.', 0}, {'#', 1}, {'g', 2}, {'w', 14}, {'5', 5}, {'3', 3}, {'4', 4}, {'h', 17}};
  }

  // The records queued on a layer so far.
  static std::vector<std::shared_ptr<LayerImage>> Layer(int layer) {
    return gImageManager->_layerlist[static_cast<size_t>(layer)]->All<LayerImage>();
  }

  static void Press(int key) { platform::OnKeyEvent(key, true, false); }
  static void Release(int key) { platform::OnKeyEvent(key, false, false); }

  std::unique_ptr<scratch::ScratchFolder> scratch_;
  std::filesystem::path folder_;  // the scratch folder, the current directory during the test
  std::filesystem::path previous_;
};

}  // namespace worldtest
