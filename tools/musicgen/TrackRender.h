// Renders a track into mono samples at 44100 Hz, normalised to its peak or
// scaled by its fixed gain.
#pragma once

#include <vector>

#include "TrackSource.h"

namespace musicgen {

// Throws std::runtime_error when a fixed gain would clip.
std::vector<float> RenderTrack(const Track& track);

}  // namespace musicgen
