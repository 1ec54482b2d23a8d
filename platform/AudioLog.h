// Messages from the audio threads (the decoders that run ahead of
// playback): the reasons of sound loads that failed, "LoadSound: FILE:
// reason". They are kept here and handed on as load failures (the debug log,
// and standard error once per file) on the main thread, by the next sound
// call, so the log's sink only ever runs there.
#pragma once

#include <string>

namespace platform {

// Any thread.
void PostAudioLog(std::string message);
// Main thread: passes the kept messages to LogLoadFailureOnce.
void FlushAudioLog();

}  // namespace platform
