#include "platform/AudioLog.h"

#include <atomic>
#include <mutex>
#include <string_view>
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

// The file a message of the sound loaders names: "LoadSound: FILE: reason".
// A message of any other form counts as its own file.
std::string_view SoundFileOf(std::string_view message) {
  constexpr std::string_view kPrefix = "LoadSound: ";
  if (message.substr(0, kPrefix.size()) != kPrefix) return message;
  const std::string_view rest = message.substr(kPrefix.size());
  return rest.substr(0, rest.find(": "));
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
  for (const std::string& message : messages) LogLoadFailureOnce(SoundFileOf(message), message);
}

}  // namespace platform
