// The fairy that waits for the hero to meet the other fairies, then flies
// away and so begins Tolvra's introduction.
#pragma once

#include "objects/NPC.h"

class ObjectList;

class objNPCFairy2 : public objNPC {
 public:
  int Update() override;
  int LoadNPC() override;
  // Dialog 11 (counting its first talk) until three fairies have been spoken
  // to; then dialog 14 and the departure.
  int Talk() override;
  int DrawShadow2(float xoff, float yoff) override;
  // Turns the waiting fairy into the departing one.
  virtual int Reinitialize();

  int _mode = 0;  // 0 waiting, 1 departing
};

// Called once the departing fairy has risen out of sight, before it leaves
// the room: Tolvra's introduction begins for the characters of the room
// (`roomObjects`, the current room's object list).
void OnFairyDeparted(ObjectList& roomObjects);
