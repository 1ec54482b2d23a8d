#include <gtest/gtest.h>

#include "platform/Random.h"

namespace {

class RandomTest : public ::testing::Test {
 protected:
  void SetUp() override { saved_ = platform::RandomState(); }
  void TearDown() override { platform::SetRandomState(saved_); }
  uint32_t saved_ = 0;
};

// The sequence every run draws from the start state 0x1234.
TEST_F(RandomTest, FirstValuesFromTheStartState) {
  platform::SetRandomState(0x1234);
  const uint32_t states[] = {224942860u, 539475828u, 650989866u, 1951098782u, 1446483090u};
  for (uint32_t state : states) {
    EXPECT_DOUBLE_EQ(platform::RndUnit(), state / 2147483647.0);
    EXPECT_EQ(platform::RandomState(), state);
  }
}

// Tests that draw restore the state, so the program's start state shows.
TEST(RandomStartTest, StateStartsAt0x1234) { EXPECT_EQ(platform::RandomState(), 0x1234u); }

TEST_F(RandomTest, LargeStatesDoNotOverflow) {
  platform::SetRandomState(2147483646u);  // the largest state
  EXPECT_EQ(platform::RndUnit(), 2147435376.0 / 2147483647.0);  // 64-bit product, then mod
}

TEST_F(RandomTest, RangeScalesTheUnitDraw) {
  platform::SetRandomState(0x1234);
  EXPECT_DOUBLE_EQ(platform::Rnd(10.0, 20.0), 10.0 + 10.0 * (224942860.0 / 2147483647.0));
  EXPECT_DOUBLE_EQ(platform::Rnd(-1.0, 1.0), -1.0 + 2.0 * (539475828.0 / 2147483647.0));
}

}  // namespace
