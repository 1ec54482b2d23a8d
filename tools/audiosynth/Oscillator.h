// Band-limited chip-style oscillators and a seeded noise source, used by the
// sound-effect and music tools. Every output is deterministic.
#pragma once

#include <cstdint>
#include <string>

namespace audiosynth {

constexpr int kSampleRate = 44100;

enum class Wave { kSquare, kTriangle, kSine, kSaw, kNoise };

// Parses "square", "pulse", "triangle", "sine", "saw" or "noise".
bool ParseWave(const std::string& name, Wave* wave);

class Oscillator {
 public:
  explicit Oscillator(uint32_t seed = 1) : rng_(seed ? seed : 1) {}

  // One sample in -1..1 at `freq` Hz. `duty` is the high part of a square
  // wave (0..1). For noise, `freq` is how often a new random level is drawn.
  double Next(Wave wave, double freq, double duty);

  double Phase() const { return phase_; }

 private:
  double Random();  // -1..1

  double phase_ = 0.0;
  double triangle_ = -1.0;  // the rising half starts at the bottom, centred on 0
  double noise_ = 0.0;
  uint32_t rng_;
};

// A one-pole low-pass filter with its cutoff given per sample.
class LowPass {
 public:
  double Next(double in, double cutoffHz);

 private:
  double state_ = 0.0;
};

}  // namespace audiosynth
