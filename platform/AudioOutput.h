// Where the mixer's output goes. The window backend mixes on an SDL audio
// device; the headless backend drives the mixer with a clock of frames.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

namespace platform {

// Starts mixing. With useDevice, opens an SDL audio device and mixes on its
// callback; when no device opens (not even SDL's dummy driver) the game goes
// on silently with the frame clock below. Without useDevice, only the clock,
// and the mixer waits for sounds being loaded and decoded (see Mixer.h), so
// that a run depends only on its passes.
void StartAudio(bool useDevice);
void StopAudio();

// Advances every playing channel by `seconds` of sound (mixed and
// discarded). The headless backend calls it with 1/60 after every present,
// so whether a channel still plays depends only on the frames shown.
void AdvanceAudio(double seconds);

// Receives every buffer that the frame clock mixes, in order: `frames`
// frames of two values each (left, then right) at 44100 Hz. The headless
// runner records them. An empty sink (the default) receives nothing.
using MixedFramesSink = std::function<void(const int16_t* samples, size_t frames)>;
void SetMixedFramesSink(MixedFramesSink sink);

}  // namespace platform
