// The drum voice's hits: short synthesised sounds, one per drum letter.
#pragma once

#include <cstdint>
#include <vector>

namespace musicgen {

// The samples of one hit at 44100 Hz, peak about 1 before `velocity`.
// `seed` varies the noise from hit to hit, deterministically.
std::vector<double> RenderDrum(int letter, double velocity, uint32_t seed);

}  // namespace musicgen
