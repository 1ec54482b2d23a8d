#include "platform/AudioLog.h"

#include <atomic>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/DebugLog.h"

namespace platform {
namespace {

std::mutex gMutex;
std::vector<std::string> gMessages;
std::atomic<bool> gPending{false};

}  // namespace

void PostAudioLog(std::string message) {
  std::lock_guard lock(gMutex);
  gMessages.push_back(std::move(message));
  gPending.store(true, std::memory_order_release);
}

void FlushAudioLog() {
  if (!gPending.load(std::memory_order_acquire)) return;
  std::vector<std::string> messages;
  {
    std::lock_guard lock(gMutex);
    messages.swap(gMessages);
    gPending.store(false, std::memory_order_release);
  }
  for (const std::string& message : messages) DebugLog(message);
}

}  // namespace platform
