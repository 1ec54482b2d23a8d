// Shared set-up for the character tests: room 194 of map 2 as the current
// room, start-up's dialog box, and the fairy sheets as distinct small images.
#pragma once

#include <memory>
#include <vector>

#include "core/ResourceManager.h"
#include "dialog/DialogSystem.h"
#include "dialog/DialogValues.h"
#include "objects/FairyTalk.h"
#include "objects/NPC.h"
#include "platform/Image.h"
#include "scenes/CreateNPC.h"
#include "support/Sheet.h"
#include "world/WorldTestSupport.h"

namespace fairytest {

class FairyTest : public worldtest::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    for (int index : {kSprShadow, kSprNPCfairy, kSprNPCfairy2}) {
      gResources->_sprites[static_cast<size_t>(index)] = testsupport::Sheet(8);
    }
    gCurrentRoom = 194;
    room_ = &BuildRoom(194, {});
  }

  // A character of type `type` at (x, y), in the current room's list.
  NPCPtr Place(int type, int x = 48, int y = 80) {
    NPCPtr npc = CreateNPC(type, x, y);
    room_->_objects->AddLast(npc);
    return npc;
  }

  // Talks to the character; the dialog it opened (-1 for none), which is
  // then closed again.
  static int TalkTo(objNPC& npc) {
    gDialog->_stringID = -1;
    gDialogOpen = 0;
    npc.Talk();
    const int opened = gDialogOpen == 1 ? gDialog->_stringID : -1;
    gDialog->DeactivateDialog();
    return opened;
  }

  Room* room_ = nullptr;
};

}  // namespace fairytest
