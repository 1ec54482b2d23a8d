// The debug log. The shipped game discards its messages; tests may capture them.
#pragma once

#include <functional>
#include <string_view>

namespace platform {

void DebugLog(std::string_view message);
// Replaces the sink (an empty function restores discarding).
void SetDebugLogSink(std::function<void(std::string_view)> sink);

}  // namespace platform
