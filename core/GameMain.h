// The start-up sequence and the game's main body.
#pragma once

// Runs at most once per process (later calls return 0 at once): the start-up
// sequence, then the frame loop. Returns 0 when the loop ends; a failed
// resource load ends with the fatal error " Error Loading Resources. Aborting Game.".
int GameMain();

// The start-up steps after the embedded files are registered: every
// game-wide value at its start (ResetGameValues), the singletons in their
// order, the settings, the display, the managers, the clear colour. Every
// part of the game relies on what it creates being there, and none tests
// for it.
void StartUp();
// Start-up's singletons, in their order: the layer manager, the resource
// manager, the doubling scaler, the camera, a placeholder current state, the
// story music channel, the distortion processor, the current tileset (the
// resource manager's first, empty until the resources load), the map and the
// dialog box. (The capture slots and the list of states are values that
// ResetGameValues leaves empty.)
void CreateSingletons();
// Start-up's managers, made once the display is open: the typed-record
// writer, the game manager and the scaler's target picture.
void CreateManagers();
// Loads the resource tables; stops with the fatal error when a sprite sheet
// or tileset is missing.
void LoadResourcesOrAbort();
