// Software frame pacing in whole milliseconds.
#include "platform/FramePacer.h"

#include <utility>

namespace platform {
namespace {

constexpr int kUnpaced = 65535;

}  // namespace

FramePacer::FramePacer(Clock clock, Sleeper sleeper)
    : clock_(std::move(clock)), sleeper_(std::move(sleeper)), deadline_(clock_()) {}

void FramePacer::SetRate(int refreshRate) {
  rate_ = refreshRate;
  remainder_ = 0;
  deadline_ = clock_();
}

void FramePacer::WaitForDeadline() {
  int64_t now = clock_();
  if (rate_ <= 0 || rate_ >= kUnpaced) {
    deadline_ = now;
    return;
  }
  int64_t target = deadline_ + 1000 / rate_;
  remainder_ += 1000 % rate_;
  if (remainder_ >= rate_) {
    remainder_ -= rate_;
    ++target;
  }
  if (now < target) {
    sleeper_(target - now);
    deadline_ = target;
  } else {
    deadline_ = now;  // late: the next frame counts from this present
  }
}

}  // namespace platform
