// The game-wide values of the dialog box: the typing delay chosen in the
// file select, and the flag that tells everybody a dialog is open.
#pragma once

// Frames per typing step when A is not held: 3 at start, 2 to 6 as chosen
// in the file select.
extern int gMessageSpeed;
// 1 while a dialog is open (characters, scenes and fairies wait on it).
extern int gDialogOpen;

// Puts both back to their start-of-program values. For tests.
void ResetDialogValues();
