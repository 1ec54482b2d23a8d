/*
 * Renders one drum hit from a fixed shape per letter. An optional sine body glides from bodyFrom
 * to bodyTo with a 30 ms time constant. A noise level is redrawn at noiseRate and can be
 * low-passed and high-passed. Each part decays exponentially on its own time constant. The sum
 * then gets a short attack, a tail fade and the velocity. The same letter, velocity and seed
 * always give the same samples.
 */
#include "Drums.h"

#include <cmath>
#include <numbers>

#include "Oscillator.h"

namespace musicgen {

namespace {

using audiosynth::kSampleRate;

// A hit of `seconds`: a pitch-dropping body plus filtered noise, each
// decaying exponentially with its own time constant.
struct HitShape {
  double seconds;
  double bodyFrom, bodyTo, bodyDecay, bodyLevel;
  double noiseRate, noiseDecay, noiseLevel, noiseLowpass, noiseHighpass;
};

// An unknown letter gets a 10 ms shape with zero body and noise levels, so its samples are all
// zero.
HitShape ShapeOf(int letter) {
  switch (letter) {
    case 'k': return {0.28, 140.0, 45.0, 0.09, 1.0, 6000.0, 0.01, 0.25, 3000.0, 0.0};
    case 's': return {0.22, 220.0, 160.0, 0.04, 0.45, 14000.0, 0.06, 0.8, 7000.0, 600.0};
    case 'h': return {0.05, 0.0, 0.0, 1.0, 0.0, 22050.0, 0.012, 0.5, 0.0, 6000.0};
    case 'p': return {0.3, 0.0, 0.0, 1.0, 0.0, 22050.0, 0.09, 0.45, 0.0, 5000.0};
    case 'x': return {1.4, 0.0, 0.0, 1.0, 0.0, 22050.0, 0.45, 0.55, 12000.0, 2500.0};
    case 't': return {0.35, 160.0, 90.0, 0.12, 0.9, 5000.0, 0.02, 0.2, 2500.0, 0.0};
    default: return {0.01, 0.0, 0.0, 1.0, 0.0, 1.0, 1.0, 0.0, 0.0, 0.0};
  }
}

}  // namespace

std::vector<double> RenderDrum(int letter, double velocity, uint32_t seed) {
  const HitShape h = ShapeOf(letter);
  // For example, the kick's 0.28 s gives 0.28 * 44100 = 12348 samples.
  const size_t n = static_cast<size_t>(h.seconds * kSampleRate);
  std::vector<double> out(n, 0.0);
  // The multiply wraps modulo 2^32. Seed 0 gives 7, so the noise seed never depends on the
  // constructor's zero guard.
  audiosynth::Oscillator noise(seed * 2246822519u + 7u);
  audiosynth::LowPass lp;
  audiosynth::LowPass hp;
  double phase = 0.0;
  for (size_t i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    double s = 0.0;
    if (h.bodyLevel > 0.0) {
      // At t = 0 the pitch is bodyFrom. After about three time constants (90 ms) it is within 5 %
      // of the way to bodyTo.
      const double hz = h.bodyTo + (h.bodyFrom - h.bodyTo) * std::exp(-t / 0.03);
      phase += hz / kSampleRate;
      s += h.bodyLevel * std::sin(2.0 * std::numbers::pi * phase) * std::exp(-t / h.bodyDecay);
    }
    double z = noise.Next(audiosynth::Wave::kNoise, h.noiseRate, 0.5);
    if (h.noiseLowpass > 0.0) z = lp.Next(z, h.noiseLowpass);
    // Subtracting a low-passed copy leaves the part above the high-pass cutoff; the high-pass sees
    // the already low-passed noise.
    if (h.noiseHighpass > 0.0) z -= hp.Next(z, h.noiseHighpass);
    s += h.noiseLevel * z * std::exp(-t / h.noiseDecay);
    // A 1 ms attack and a fade over the last 10 ms keep the hit click-free.
    const double tail = (static_cast<double>(n - i)) / (0.01 * kSampleRate);
    out[i] = s * velocity * std::fmin(1.0, t / 0.001) * std::fmin(1.0, tail);
  }
  return out;
}

}  // namespace musicgen
