// Software frame pacing: each present waits until 1000 div R milliseconds
// after the previous deadline, carrying the remainder 1000 mod R from frame
// to frame (at 60: 16, 17, 17 ms). A late frame counts its next deadline
// from the present. At 65535 nothing is held back.
#pragma once

#include <cstdint>
#include <functional>

namespace platform {

class FramePacer {
 public:
  using Clock = std::function<int64_t()>;       // milliseconds, monotonic
  using Sleeper = std::function<void(int64_t)>;  // sleeps the given milliseconds

  FramePacer(Clock clock, Sleeper sleeper);

  void SetRate(int refreshRate);  // restarts the pacing from now
  // Waits (by sleeping) until the current frame's deadline, then sets the next.
  void WaitForDeadline();

  int64_t Deadline() const { return deadline_; }

 private:
  Clock clock_;
  Sleeper sleeper_;
  int rate_ = 60;
  int64_t deadline_ = 0;
  int remainder_ = 0;  // accumulated 1000 mod R
};

}  // namespace platform
