// Hooks used by the headless runner (tools/sim), not by the game itself.
#pragma once

#include <string>

// Appends the game's own trace fields for the pass just presented
// (" state=IntroState fade=0 zoom=3 ..."), each with a leading space.
void AppendGameTrace(std::string& line);

// Appends the fields of play (room, hero position, state and facing,
// scroll...), or nothing / "hero=none" when the current state holds no hero.
void AppendPlayTrace(std::string& line);

// Appends the status of play (" hearts=H/M glimms=N counter=NNN pickups=P":
// hearts and containers, the real currency count, the counter as shown and
// the pickups lying in the current room), or nothing outside the in-game state.
void AppendStatusTrace(std::string& line);

// Appends the sine-wave distortion's state (" distort=0|1": its active
// flag) and the warp flag (" warpflag=0|1").
void AppendEffectsTrace(std::string& line);

// Appends the dialog-open flag (" dialog=0" or " dialog=1").
void AppendDialogTrace(std::string& line);

// Appends the frame counter of the running scene (" scene=N"), or nothing
// when the current state runs none.
void AppendSceneTrace(std::string& line);

// Appends the story's state (" music=0|1": Tolvra's music playing on the
// story music channel; " tolvra=N": the frame of her introduction while
// her scene actor stands in the current room).
void AppendStoryTrace(std::string& line);

// When set before the frame loop starts, the loop begins a new game
// (GameManager.BeginGame) in place of the opening.
void SetStartWithNewGame(bool enabled);

// Asks for a map warp to room `room` of map `map`, as a caller of the warp
// does (the runner's --warp); the warp starts in the next pass that draws a
// room.
void RequestMapWarp(int map, int room);
