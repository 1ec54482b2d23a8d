/*
 * Picks a waveform by name and generates it one sample at a time. Each Oscillator keeps a phase in
 * 0..1 that advances by freq / 44100 per call, so one instance should serve one voice and be
 * called in sample order. Square and saw get PolyBLEP corrections at their jumps. The triangle
 * integrates a corrected square into a leaky state. Noise holds a random level that changes each
 * time the phase wraps. LowPass is a separate one-pole filter whose state also persists between
 * calls.
 */
#include "Oscillator.h"

#include <cmath>
#include <numbers>

namespace audiosynth {

namespace {

// Smooths the jump of a step discontinuity at phase t (0..1) with a
// polynomial band-limited step, which keeps high notes free of aliasing.
double PolyBlep(double t, double dt) {
  // Within one sample step after a jump, t is rescaled to 0..1 and the correction runs from -1 to
  // 0. Within one step before a jump it runs from 0 to 1.
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

}  // namespace

bool ParseWave(const std::string& name, Wave* wave) {
  if (name == "square" || name == "pulse") {
    *wave = Wave::kSquare;
  } else if (name == "triangle") {
    *wave = Wave::kTriangle;
  } else if (name == "sine") {
    *wave = Wave::kSine;
  } else if (name == "saw") {
    *wave = Wave::kSaw;
  } else if (name == "noise") {
    *wave = Wave::kNoise;
  } else {
    return false;
  }
  return true;
}

double Oscillator::Random() {
  // Xorshift with shifts 13, 17 and 5 on a 32-bit state. The constructor never lets the state be
  // zero, which would stay zero.
  rng_ ^= rng_ << 13;
  rng_ ^= rng_ >> 17;
  rng_ ^= rng_ << 5;
  // Dividing by 2^31 and subtracting 1 maps 0..2^32-1 onto -1 to just under 1.
  return static_cast<double>(rng_) / 2147483648.0 - 1.0;
}

double Oscillator::Next(Wave wave, double freq, double duty) {
  // Capping the step at half a cycle keeps the PolyBLEP windows from overlapping at very high
  // frequencies.
  const double dt = std::fmin(freq / kSampleRate, 0.5);
  double out = 0.0;
  switch (wave) {
    case Wave::kSquare: {
      duty = std::fmin(std::fmax(duty, 0.02), 0.98);
      out = phase_ < duty ? 1.0 : -1.0;
      out += PolyBlep(phase_, dt);
      // The falling edge sits at phase == duty, so its correction is measured from there, wrapped
      // into 0..1.
      double t = phase_ - duty;
      if (t < 0.0) t += 1.0;
      out -= PolyBlep(t, dt);
      out -= 2.0 * duty - 1.0;  // centred: a narrow pulse has no offset either
      break;
    }
    case Wave::kTriangle: {
      // Integrated band-limited square, with a slow leak so it stays centred.
      double sq = phase_ < 0.5 ? 1.0 : -1.0;
      sq += PolyBlep(phase_, dt);
      double t = phase_ + 0.5;
      if (t >= 1.0) t -= 1.0;
      sq -= PolyBlep(t, dt);
      // Scaling by 4 * dt lets half a cycle of a ±1 square, 0.5 / dt samples, swing the state by
      // 2, from -1 to 1. The 0.9995 factor bleeds off drift.
      triangle_ = dt * 4.0 * sq + (1.0 - 0.0005) * triangle_;
      out = triangle_;
      break;
    }
    case Wave::kSine:
      out = std::sin(2.0 * std::numbers::pi * phase_);
      break;
    case Wave::kSaw:
      out = 2.0 * phase_ - 1.0 - PolyBlep(phase_, dt);
      break;
    case Wave::kNoise:
      break;
  }
  // Noise uses the uncapped step, and the loop lets several wraps happen in one sample; only the
  // last random level drawn is kept.
  if (wave == Wave::kNoise) {
    phase_ += freq / kSampleRate;
    while (phase_ >= 1.0) {
      phase_ -= 1.0;
      noise_ = Random();
    }
    return noise_;
  }
  phase_ += dt;
  if (phase_ >= 1.0) phase_ -= 1.0;
  return out;
}

double LowPass::Next(double in, double cutoffHz) {
  // The coefficient a = 1 - exp(-2π * cutoff / 44100) lies in 0..1. A cutoff of 0 gives a = 0, so
  // the output holds its last value.
  const double a = 1.0 - std::exp(-2.0 * std::numbers::pi * cutoffHz / kSampleRate);
  state_ += a * (in - state_);
  return state_;
}

}  // namespace audiosynth
