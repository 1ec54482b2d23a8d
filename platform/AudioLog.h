// Debug-log messages from the audio threads (the decoders that run ahead of
// playback). They are kept here and handed to the debug log on the main
// thread, by the next sound call, so the log's sink only ever runs there.
#pragma once

#include <string>

namespace platform {

// Any thread.
void PostAudioLog(std::string message);
// Main thread: passes the kept messages to DebugLog.
void FlushAudioLog();

}  // namespace platform
