// The program-wide Park-Miller generator.
#include "platform/Random.h"

namespace platform {
namespace {

// A prime modulus, as Park-Miller requires.
constexpr uint64_t kModulus = 2147483647;  // 2^31 - 1
constexpr uint64_t kMultiplier = 48271;
uint32_t state = 0x1234;

}  // namespace

double RndUnit() {
  // The 64-bit product cannot overflow. A state of 0 stays 0, and RndUnit then always returns 0.
  state = static_cast<uint32_t>(static_cast<uint64_t>(state) * kMultiplier % kModulus);
  return static_cast<double>(state) / static_cast<double>(kModulus);
}

// For example, Rnd(2, 4) with RndUnit at 0.25 gives 2.5.
double Rnd(double low, double high) { return low + (high - low) * RndUnit(); }

uint32_t RandomState() { return state; }
void SetRandomState(uint32_t value) { state = value; }

}  // namespace platform
