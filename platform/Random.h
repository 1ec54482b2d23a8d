// The program-wide random generator: Park-Miller minimal standard
// (multiplier 48271, modulus 2^31 - 1), state 0x1234 at start and never
// reseeded, so every run draws the same sequence.
#pragma once

#include <cstdint>

namespace platform {

// Advances the state and returns state / (2^31 - 1), in (0, 1).
double RndUnit();
// A real in [low, high): low + (high - low) * RndUnit().
double Rnd(double low, double high);

// For tests: read or restore the generator state.
uint32_t RandomState();
void SetRandomState(uint32_t state);

}  // namespace platform
