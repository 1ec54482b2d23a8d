// The start-up sequence and the game's main body.
#pragma once

// Runs at most once per process (later calls return 0 at once): the start-up
// sequence, then the frame loop. Returns 0 when the loop ends; a failed
// resource load ends with the fatal error " Error Loading Resources. Aborting Game.".
int GameMain();
