#include "objects/NPC.h"

// The kinds of character (the fairies and the story characters) are made
// here by their type code as they join the game; until then every code
// places a plain character, which blocks and answers with nothing.
NPCPtr CreateNPC(int type, int x, int y) {
  (void)type;
  auto npc = std::make_shared<objNPC>();
  npc->_x = static_cast<float>(x);
  npc->_y = static_cast<float>(y);
  npc->Initialize();
  return npc;
}
