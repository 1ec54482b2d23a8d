// The game's entry: start-up, the frame loop, and the exit status.
#pragma once

// The program's top-level entry: performs the start-up sequence, runs the
// frame loop and returns 0 when the window is closed. It runs at most once per
// process, as the GameMain it calls does (a repeated call returns 0 at once).
// Fatal errors propagate as platform::FatalError.
int ProgramEntry();
