// The room scroll: after 8 still frames the current room and its neighbour
// slide 4 pixels per frame until the neighbour fills the playfield, while
// the heroes are carried to the edge they enter by.
#pragma once

// Starts a scroll to `target`, one of the four neighbours of the current
// room (ignored while one runs, for a number with no room slot and for any
// other room). Freezes the actors and builds the target room.
int BeginRoomTransition(int target);
// Finishes the scroll: the target becomes the current room.
int EndRoomTransition();
// Queues the incoming room's tiles and characters at its offsets.
int DrawTransitionRoom();
