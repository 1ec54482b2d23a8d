#include "platform/MainThread.h"

#include <thread>

namespace platform {
namespace {

// Set while the program's static objects are made, before main and before
// any other thread exists.
const std::thread::id gMainThread = std::this_thread::get_id();

}  // namespace

bool OnMainThread() { return std::this_thread::get_id() == gMainThread; }

}  // namespace platform
