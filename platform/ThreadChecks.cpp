#include "platform/ThreadChecks.h"

#include <thread>

namespace platform {
namespace {

// Set while the program's static objects are made, before main and before
// any other thread exists.
const std::thread::id gMainThread = std::this_thread::get_id();

thread_local int tNoWaitDepth = 0;

}  // namespace

bool OnMainThread() { return std::this_thread::get_id() == gMainThread; }

bool InNoWaitScope() { return tNoWaitDepth > 0; }

#ifndef NDEBUG
NoWaitScope::NoWaitScope() { ++tNoWaitDepth; }
NoWaitScope::~NoWaitScope() { --tNoWaitDepth; }
#endif

}  // namespace platform
