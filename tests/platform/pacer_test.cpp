/*
 * Checks FramePacer against a fake clock. FakeTime gives the pacer a clock reading and a sleep
 * callback, and each sleep is recorded and moves the clock forward by exactly its length, so
 * nothing waits in real time. Each test sets a rate, calls WaitForDeadline a number of times,
 * moving the clock by hand between calls, and compares the recorded sleeps and the pacer's
 * Deadline with whole-millisecond values worked out from 1000 ms split by the rate.
 */
#include <vector>

#include <gtest/gtest.h>

#include "platform/FramePacer.h"

namespace {

// A clock that only moves when the pacer sleeps or the test says so.
struct FakeTime {
  // Starts at 1000, so every expected deadline is 1000 plus the sleeps; the pacer reads it through
  // the lambda, so changes a test makes between calls are seen.
  int64_t now = 1000;
  std::vector<int64_t> sleeps;

  // The lambdas capture this, so the pacer must not outlive the FakeTime that made it.
  platform::FramePacer MakePacer() {
    return platform::FramePacer([this] { return now; },
                                [this](int64_t ms) {
                                  sleeps.push_back(ms);
                                  now += ms;
                                });
  }
};

TEST(FramePacerTest, FrameLengthsCarryTheRemainder) {
  struct Case {
    int rate;
    std::vector<int64_t> waits;
  };
  // At 60 per second, 1000 / 60 is 16 with 40 left over; the leftover adds up to 80 (one extra ms,
  // 20 kept), then 60 (one extra, 0 kept), giving 16, 17, 17 and then the same again.
  const Case cases[] = {
      {60, {16, 17, 17, 16, 17, 17}},
      {30, {33, 33, 34, 33, 33, 34}},
      {50, {20, 20, 20}},
      {1000, {1, 1, 1}},
  };
  for (const Case& c : cases) {
    FakeTime time;
    auto pacer = time.MakePacer();
    pacer.SetRate(c.rate);
    for (size_t i = 0; i < c.waits.size(); ++i) pacer.WaitForDeadline();
    EXPECT_EQ(time.sleeps, c.waits) << "rate " << c.rate;
    int64_t total = 0;
    for (int64_t w : c.waits) total += w;
    EXPECT_EQ(pacer.Deadline(), 1000 + total) << "rate " << c.rate;
  }
}

TEST(FramePacerTest, WaitsOnlyForWhatTheFrameLeftOver) {
  FakeTime time;
  auto pacer = time.MakePacer();
  pacer.SetRate(60);
  time.now += 10;  // the frame took 10 ms of its 16
  pacer.WaitForDeadline();
  EXPECT_EQ(time.sleeps, std::vector<int64_t>{6});
  EXPECT_EQ(pacer.Deadline(), 1016);
}

TEST(FramePacerTest, LateFrameCountsTheNextDeadlineFromThePresent) {
  FakeTime time;
  auto pacer = time.MakePacer();
  pacer.SetRate(60);
  time.now += 40;  // far past the 16 ms deadline
  pacer.WaitForDeadline();
  EXPECT_TRUE(time.sleeps.empty());
  // The missed deadline of 1016 is dropped rather than made up: the new one is the present, 1040.
  EXPECT_EQ(pacer.Deadline(), 1040);
  pacer.WaitForDeadline();  // the next frame gets its full 17 ms from there
  EXPECT_EQ(time.sleeps, std::vector<int64_t>{17});
  EXPECT_EQ(pacer.Deadline(), 1057);
}

TEST(FramePacerTest, UnpacedRateNeverWaits) {
  FakeTime time;
  auto pacer = time.MakePacer();
  pacer.SetRate(65535);
  for (int i = 0; i < 5; ++i) {
    pacer.WaitForDeadline();
    time.now += 1;
  }
  EXPECT_TRUE(time.sleeps.empty());
}

TEST(FramePacerTest, SetRateRestartsFromNow) {
  FakeTime time;
  auto pacer = time.MakePacer();
  pacer.SetRate(60);
  pacer.WaitForDeadline();  // 16, remainder 40 carried
  time.now += 500;
  pacer.SetRate(60);  // the reopened window starts afresh
  pacer.WaitForDeadline();
  // Had the remainder of 40 survived SetRate, the second wait would be 17; 16 shows it was reset,
  // and 1516 + 16 gives 1532.
  EXPECT_EQ(time.sleeps, (std::vector<int64_t>{16, 16}));
  EXPECT_EQ(pacer.Deadline(), 1532);
}

}  // namespace
