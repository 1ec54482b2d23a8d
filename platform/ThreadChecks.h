// Checks of which thread makes a call and what it holds, made in debug
// builds only (release builds compile them away).
//
// The main thread is the one that ran the program's static initialisation
// and runs main. The game, the sound functions and the mixer's channel
// calls belong to it.
//
// A no-wait scope marks code that holds a lock another thread needs (the
// mixer's table mutex, which the audio device's thread takes for every
// buffer): nothing in it may wait for a decoder, run a load or join a
// thread.
#pragma once

#include <cassert>

namespace platform {

bool OnMainThread();
// Whether the calling thread is inside a no-wait scope.
bool InNoWaitScope();

// Stops a debug build at a call made on another thread than the main one.
inline void ExpectMainThread() { assert(OnMainThread() && "a main-thread-only call made on another thread"); }

// Stops a debug build at a wait (for a decoder, a load or a thread) made
// inside a no-wait scope.
inline void ExpectMayWait() { assert(!InNoWaitScope() && "a wait made while holding a lock others need"); }

class NoWaitScope {
 public:
#ifdef NDEBUG
  NoWaitScope() = default;
#else
  NoWaitScope();
  ~NoWaitScope();
#endif
  NoWaitScope(const NoWaitScope&) = delete;
  NoWaitScope& operator=(const NoWaitScope&) = delete;
};

}  // namespace platform
