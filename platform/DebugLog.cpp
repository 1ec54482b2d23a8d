// The debug log: messages go to a replaceable sink; without one they are
// discarded or, when asked for, written on standard error. Failed loads are
// written on standard error as well.
#include "platform/DebugLog.h"

#include <cstdlib>
#include <set>
#include <string>
#include <utility>

#include "platform/Warning.h"

namespace platform {
namespace {

// VARNHOLT_DEBUG_LOG set to anything but empty or "0".
bool AskedForByEnvironment() {
  const char* value = std::getenv("VARNHOLT_DEBUG_LOG");
  return value != nullptr && *value != '\0' && std::string_view(value) != "0";
}

struct Log {
  std::function<void(std::string_view)> sink;
  bool debugToStandardError = AskedForByEnvironment();
  bool showLoadFailures = true;
  std::set<std::string, std::less<>> filesReported;  // by LogLoadFailureOnce
};

Log& TheLog() {
  static Log log;
  return log;
}

// `message` to the sink, or to standard error when the debug log goes there
// (or `shown` asks for it anyway), never twice.
void Deliver(std::string_view message, bool shown) {
  Log& log = TheLog();
  if (log.sink) log.sink(message);
  if (shown || (!log.sink && log.debugToStandardError)) WriteWarning(message);
}

}  // namespace

void DebugLog(std::string_view message) { Deliver(message, false); }

void SetDebugLogSink(std::function<void(std::string_view)> sink) { TheLog().sink = std::move(sink); }

void SendDebugLogToStandardError(bool on) { TheLog().debugToStandardError = on; }

void LogLoadFailure(std::string_view line) { Deliver(line, TheLog().showLoadFailures); }

void LogLoadFailureOnce(std::string_view file, std::string_view line) {
  Log& log = TheLog();
  const bool first = log.filesReported.emplace(file).second;
  Deliver(line, log.showLoadFailures && first);
}

void ShowLoadFailures(bool on) { TheLog().showLoadFailures = on; }

void ResetDebugLog() { TheLog() = Log{}; }

}  // namespace platform
