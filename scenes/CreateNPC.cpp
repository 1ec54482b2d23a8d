#include "scenes/CreateNPC.h"

#include "objects/Fairy.h"
#include "objects/Fairy2.h"
#include "scenes/StoryTrigger.h"
#include "scenes/TolvraWaiting.h"

namespace {

// The character of a type code. Codes the table does not list place the
// floating fairy.
NPCPtr NewCharacter(int type) {
  switch (type) {
    case 1: return std::make_shared<objNPCFairy>();
    case 3: return std::make_shared<objNPCFairy2>();
    case 6: return std::make_shared<objNPCFairy4>();
    case 7: return std::make_shared<objNPCFairy3>();
    // The story characters of the first rooms: 2 the dummy text, 4 Tolvra.
    case 2: return std::make_shared<objNPCintrodummytext>();
    case 4: return std::make_shared<objNPCIntroTolvra>();
    default: return std::make_shared<objNPCFairy>();
  }
}

}  // namespace

NPCPtr CreateNPC(int type, int x, int y) {
  NPCPtr npc = NewCharacter(type);
  npc->_x = static_cast<float>(x);
  npc->_y = static_cast<float>(y);
  npc->Initialize();
  return npc;
}
