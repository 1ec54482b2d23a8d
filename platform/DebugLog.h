// The debug log and the reasons of failed loads.
//
// Debug-log messages are routine notes for developers: discarded unless
// asked for (VARNHOLT_DEBUG_LOG=1 in the environment, or
// SendDebugLogToStandardError: the runner's --debug-log), when each is one
// line on standard error. A test may capture them with a sink.
//
// A load that failed or was refused is different: its line, which names the
// file and the reason, goes to the debug log like any message and also, for
// the user, to standard error.
#pragma once

#include <functional>
#include <string_view>

namespace platform {

// Main thread only (the audio threads post theirs through AudioLog).
void DebugLog(std::string_view message);
// Replaces the sink (an empty function restores the default: discarded, or
// standard error when asked for). While a sink is set, debug-log messages
// go to it only.
void SetDebugLogSink(std::function<void(std::string_view)> sink);
void SendDebugLogToStandardError(bool on);

// A failed or refused load: `line` names the file and the reason.
void LogLoadFailure(std::string_view line);
// The same for a file that may be loaded again and again (a sound opened at
// every play): standard error gets the first line about `file` only; the
// debug log gets every one.
void LogLoadFailureOnce(std::string_view file, std::string_view line);
// Whether load failures are written on standard error (on by default; the
// fuzz targets, which refuse nearly every input, turn it off).
void ShowLoadFailures(bool on);

// The log as the process began: no sink, debug-log messages on standard
// error only as the environment asks, load failures shown, and no file
// counted as reported yet (so its next failure is written again). For
// tests, so that what one test set or reported does not reach the next.
void ResetDebugLog();

}  // namespace platform
