// The debug log: messages go to a replaceable sink that discards by default.
#include "platform/DebugLog.h"

#include <utility>

namespace platform {
namespace {

std::function<void(std::string_view)>& Sink() {
  static std::function<void(std::string_view)> sink;
  return sink;
}

}  // namespace

void DebugLog(std::string_view message) {
  if (Sink()) Sink()(message);
}

void SetDebugLogSink(std::function<void(std::string_view)> sink) { Sink() = std::move(sink); }

}  // namespace platform
