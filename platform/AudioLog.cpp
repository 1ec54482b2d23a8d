#include "platform/AudioLog.h"

#include <atomic>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/DebugLog.h"
#include "platform/ThreadChecks.h"

namespace platform {
namespace {

struct Kept {
  std::mutex mutex;
  std::vector<std::string> messages;
  std::atomic<bool> pending{false};
};

// Never destroyed: a decoder thread may still post while the program ends.
Kept& TheKept() {
  static Kept* const kept = new Kept;
  return *kept;
}

}  // namespace

void PostAudioLog(std::string message) {
  Kept& kept = TheKept();
  std::lock_guard lock(kept.mutex);
  kept.messages.push_back(std::move(message));
  kept.pending.store(true, std::memory_order_release);
}

void FlushAudioLog() {
  ExpectMainThread();
  Kept& kept = TheKept();
  if (!kept.pending.load(std::memory_order_acquire)) return;
  std::vector<std::string> messages;
  {
    std::lock_guard lock(kept.mutex);
    messages.swap(kept.messages);
    kept.pending.store(false, std::memory_order_release);
  }
  for (const std::string& message : messages) DebugLog(message);
}

}  // namespace platform
