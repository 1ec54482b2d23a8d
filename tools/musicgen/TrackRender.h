// Renders a track into mono samples at 44100 Hz, normalised to its peak.
#pragma once

#include <vector>

#include "TrackSource.h"

namespace musicgen {

std::vector<float> RenderTrack(const Track& track);

}  // namespace musicgen
