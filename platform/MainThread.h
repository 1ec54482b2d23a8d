// The program's main thread: the one that ran its static initialisation and
// runs main. The game, the sound functions and the mixer's channel calls
// belong to it; debug builds check every such call.
#pragma once

#include <cassert>

namespace platform {

bool OnMainThread();

// Stops a debug build at a call made on another thread than the main one.
inline void ExpectMainThread() { assert(OnMainThread() && "a main-thread-only call made on another thread"); }

}  // namespace platform
