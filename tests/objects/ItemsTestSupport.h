// Shared set-up for the item, pickup, status-bar and interaction tests: the
// hero of HeroTest in an in-game state (with its status), the sheets of the
// status bar, the pickups and the items as small distinct images, the item
// table filled at start-up, room 194 built and current, and the debug log
// captured.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/GameState.h"
#include "core/ResourceManager.h"
#include "objects/HeroStatus.h"
#include "objects/HeroTestSupport.h"
#include "objects/Item.h"
#include "objects/PickupKinds.h"
#include "platform/DebugLog.h"
#include "platform/Image.h"
#include "platform/Random.h"
#include "support/Sheet.h"

namespace itemstest {

class ItemsTest : public herotest::HeroTest {
 protected:
  void SetUp() override {
    HeroTest::SetUp();
    platform::SetRandomState(0x1234);
    for (int index : {kSprBrem, kSprHudHearts, kSprHudMark, kSprInvNum, kSprPickups, kSprShadow,
                      kSprItems, kSprItemProperties, kSprSword, kSprHudBar}) {
      gResources->_sprites[static_cast<size_t>(index)] = testsupport::Sheet(16);
    }
    gResources->LoadItems();
    game_ = std::make_shared<GameState>();
    game_->_objects->AddLast(hero_);
    gCurrentState = game_;
    status_ = game_->_herostatus;
    room_ = &Rooms({});
    // The game's own messages; the sound loader's are left out (the tests
    // embed no sounds).
    log_.clear();
    platform::SetDebugLogSink([this](std::string_view message) {
      if (message.substr(0, 9) != "LoadSound") log_.emplace_back(message);
    });
  }
  void TearDown() override {
    platform::ResetDebugLog();
    HeroTest::TearDown();
  }

  // Equips the two buttons (item ids; 0 empty), as the game start does.
  void Equip(int a, int b) {
    status_->_inventory[0] = a;
    status_->_inventory[1] = b;
    game_->CastStatusToHero();
  }

  // One frame of the hero with A and/or B held.
  void Step(bool a, bool b) {
    a ? Press(gKeys.a) : Release(gKeys.a);
    b ? Press(gKeys.b) : Release(gKeys.b);
    hero_->Update();
  }

  static ItemPtr ItemOf(int id) { return gResources->_items[static_cast<size_t>(id)]; }

  // A pickup placed in room 194's list at (x, y), height z.
  PickupPtr Lay(PickupPtr pickup) {
    room_->_objects->AddLast(pickup);
    return pickup;
  }

  std::vector<std::shared_ptr<Pickup>> RoomPickups() const {
    return room_->_objects->All<Pickup>();
  }

  // Layer records that draw `image`.
  static std::vector<std::shared_ptr<LayerImage>> RecordsOf(int layer,
                                                            const platform::ImagePtr& image) {
    std::vector<std::shared_ptr<LayerImage>> found;
    for (const auto& record : Layer(layer)) {
      if (record->image == image) found.push_back(record);
    }
    return found;
  }

  static void ClearLayers() {
    for (auto& layer : gImageManager->_layerlist) layer->Clear();
  }

  std::shared_ptr<GameState> game_;
  std::shared_ptr<HeroStatusManager> status_;
  Room* room_ = nullptr;
  std::vector<std::string> log_;
};

}  // namespace itemstest
