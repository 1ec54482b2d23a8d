// The start-up sequence and the game's main body.
#pragma once

// Runs at most once per process (later calls return 0 at once): the start-up
// sequence, then the frame loop. Returns 0 when the loop ends; a failed
// resource load ends with the fatal error " Error Loading Resources. Aborting Game.".
int GameMain();

// The start-up steps after the embedded files are registered: the
// singletons in their order, the settings, the display, the clear colour.
void StartUp();
// Loads the resource tables; stops with the fatal error when a sprite sheet
// or tileset is missing.
void LoadResourcesOrAbort();
