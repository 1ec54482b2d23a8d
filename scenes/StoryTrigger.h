// The invisible trigger of the first room: when the hero reaches the left
// edge it opens dialog 10; once that dialog has closed it starts Tolvra's
// music (looping, on the story music channel) and scrolls the view to the
// room on the left. After that it does nothing.
#pragma once

#include "objects/NPC.h"

class objNPCintrodummytext : public objNPC {
 public:
  // Actor's _active is the trigger's waiting flag: 1 while it waits for the
  // hero. The trigger lies in its room's object list, which the freezing
  // walks over the current state's objects never visit, so only the trigger
  // itself changes it.
  objNPCintrodummytext() { _active = 1; }

  int Update() override;
  // Dialog 10. The hero's talk test can reach it too: the dialog shows
  // again and nothing starts.
  int Talk() override;

  int _musicplaying = 0;     // 1 once the music is on and the scroll requested
  int _finallycomplete = 0;  // never read nor changed
};
