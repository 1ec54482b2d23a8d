// The book lying on the ground where Tolvra dropped it. Touching it ends the
// story: the screen flashes white with a sound, dialogs 19 and 20 follow,
// then the story music stops, the marker file "surprise.bin" is written and
// the opening starts again.
#pragma once

#include "objects/NPC.h"

class objIntroTolvraBook2 : public objNPC {
 public:
  // Under everything on layer 1: no height, no shadow.
  int DrawOffset(float xoff, float yoff) override;
  int Update() override;
  // Sheet 37 and a 4 x 4 blocking box in the middle of its 16 x 16 cell.
  int LoadNPC() override;

  int _mode = 0;          // 0 waiting, 1 white flash, 2 first dialog, 3 second dialog
  int _soundplaying = 0;  // 1 once the flash sound has started
};

// The marker file that the end of the story writes (empty; only its
// existence counts), beside the executable.
inline const char* const kMarkerFileName = "surprise.bin";
