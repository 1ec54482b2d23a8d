// Renders one sound effect into samples at 44100 Hz, normalised to its peak.
#pragma once

#include <vector>

#include "SfxSource.h"

namespace sfxgen {

// Throws std::runtime_error for an unknown wave or an unused parameter.
std::vector<float> RenderSfx(const SfxSound& sound);

}  // namespace sfxgen
