// The game-wide values of the dialog box: the box itself, the typing delay
// chosen in the file select, and the flag that tells everybody a dialog is
// open.
#pragma once

#include <memory>

class dialogsystem;

// The values, each with its start-of-program value; ResetDialogValues
// (core/Links.h) puts them back by assigning a fresh DialogValues.
struct DialogValues {
  // The game's one dialog box; start-up creates it (CreateDialogBox).
  std::shared_ptr<dialogsystem> dialog;
  // Frames per typing step when A is not held: 3 at start, 2 to 6 as chosen
  // in the file select.
  int messageSpeed = 3;
  // 1 while a dialog is open (characters, scenes and fairies wait on it).
  int dialogOpen = 0;
};

extern DialogValues gDialogValues;

// The names the game reads and writes the values by.
inline std::shared_ptr<dialogsystem>& gDialog = gDialogValues.dialog;
inline int& gMessageSpeed = gDialogValues.messageSpeed;
inline int& gDialogOpen = gDialogValues.dialogOpen;
