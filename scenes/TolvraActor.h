// Tolvra as the actor of her introduction: she owns the scene and runs it
// from her own update, taking her position, height, pose and surprise mark
// from it. Once the scene has reached its last dialog she guards the right
// edge of the room: a hero who touches it hears a tap, is shown dialog 18
// and is pushed back. Talking to her gives dialog 17.
#pragma once

#include <memory>

#include "objects/NPC.h"

class TolvraIntroEvent;

class objIntroTolvra2 : public objNPC {
 public:
  objIntroTolvra2();
  ~objIntroTolvra2() override;

  int DrawOffset(float xoff, float yoff) override;
  int Update() override;
  // Sheet 37, the surprise mark's animation, and her scene switched on at her place.
  int LoadNPC() override;
  int Talk() override;
  // Her flickering shadow while she is in the air.
  int DrawShadow2(float xoff, float yoff) override;

  std::shared_ptr<TolvraIntroEvent> _event;
  int _frame = 1;  // never read
  int _mode = 0;   // the scene's _returnmode: 1 arms the right-edge guard
};

// The book-drop state's handover: for every objIntroTolvra2 of `objects`
// (the current room's objects), its paused scene runs again
// (_timelinepaused of its _event := 0).
void ResumeIntroTolvraScenes(ObjectList& objects);
