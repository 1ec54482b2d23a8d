// Shared set-up for the story tests: room 193 (and 194) of map 2 with open
// floor, a hero in the current state's object list, start-up's dialog box,
// marked pictures for the story's sprite sheets, and a record of the sounds
// played (each play tries to load a file that does not exist and leaves a
// debug-log line naming it).
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/ResourceManager.h"
#include "dialog/DialogSystem.h"
#include "dialog/DialogValues.h"
#include "objects/HeroTestSupport.h"
#include "platform/DebugLog.h"
#include "platform/Image.h"
#include "support/Sheet.h"

namespace storytest {

class StoryTest : public herotest::HeroTest {
 protected:
  void SetUp() override {
    HeroTest::SetUp();
    BuildRoom(193, {});
    BuildRoom(194, {});
    gCurrentRoom = 193;
    for (int sheet : {kSprShadow, kSprTolvra, kSprSurprise, kSprTolvraTrip}) {
      gResources->_sprites[static_cast<size_t>(sheet)] = testsupport::Sheet(16);
    }
    for (int i = 0; i < kSfxCount; ++i) {
      gResources->_sfx[static_cast<size_t>(i)] = "test/sfx" + std::to_string(i) + ".wav";
    }
    platform::SetDebugLogSink([this](std::string_view message) {
      constexpr std::string_view kPrefix = "LoadSound: ", kEnd = ": cannot be opened";
      const size_t end = message.find(kEnd);
      if (message.substr(0, kPrefix.size()) == kPrefix && end != std::string_view::npos) {
        sounds_.emplace_back(message.substr(kPrefix.size(), end - kPrefix.size()));
      }
    });
  }

  void TearDown() override {
    // The sink goes, and so does the log's memory of the files it reported.
    platform::ResetDebugLog();
    HeroTest::TearDown();
  }

  static ObjectList& RoomObjects(int room = 193) {
    return *gCurrentMap->_rooms[static_cast<size_t>(room)]->_objects;
  }

  // Closes the open dialog as the A button would.
  static void CloseDialog() { gDialog->DeactivateDialog(); }

  static platform::ImagePtr Sheet(int index) {
    return gResources->_sprites[static_cast<size_t>(index)];
  }

  // The sounds played since the last call.
  std::vector<std::string> TakeSounds() {
    std::vector<std::string> played;
    played.swap(sounds_);
    return played;
  }

  std::vector<std::string> sounds_;
};

inline const std::string kTap = "incbin::sounds/qmxSwordTap.wav";
inline const std::string kJump = "incbin::sounds/qmxEnemyJump.wav";

}  // namespace storytest
