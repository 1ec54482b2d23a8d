// The game's one dialog window: a black box in which a text of the dialog
// file is typed out character by character with a letter sound, two display
// lines at a time, and which waits for the A button at the end. While it is
// open the actors of the current state are frozen.
#pragma once

#include <memory>
#include <string>

#include "core/Object.h"

class dialogsystem : public Object {
 public:
  dialogsystem();

  // Freezes the current state's actors, flushes the keys and opens dialog
  // `id`; the box goes to y 24 or 96, away from the hero, or to `ypos` when
  // the current state holds no hero.
  int ActivateDialog(int id, int ypos);
  // One frame of the open dialog (nothing while none is open).
  int Update();
  // Loads the text of _stringID, unless a text is loaded already.
  int GetStringID();
  // Closes the box, makes the actors active again and flushes the keys.
  int DeactivateDialog();
  // Queues the black box.
  int DrawBackdrop();
  // Lays out, queues and types the text; waits for A at its end.
  int ParseInput();
  // Stores a colour (kinds 0, 1 and 3); it is not used for drawing.
  int SetTextColor(int kind);

  int _dialogspeed;
  int _stringID = 1;
  std::string _inputstring;
  int _textxpos = 16;
  int _curpos = 0;
  int _curline = 0;
  int _charperline = 16;
  int _numlines = 2;
  int _curdrawred = 0;
  int _curdrawgreen = 0;
  int _curdrawblue = 0;
  int _dialogypos = 24;
  int _waitingonuser = 0;
  int _framecount = 0;
  int _activelines = 0;
};

using DialogPtr = std::shared_ptr<dialogsystem>;

// Opens dialog `id` in the game's dialog box (gDialog's ActivateDialog).
int OpenDialog(int id, int ypos);
