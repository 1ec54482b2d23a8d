// The characters the room object files place: the fairies of objects/ and
// the story characters of the first rooms, which live here with the scenes
// that move them, so the one table that knows every kind stands here too.
#pragma once

#include "objects/NPC.h"

// The character for a type code of the room object files, placed at (x, y)
// and initialized.
NPCPtr CreateNPC(int type, int x, int y);
