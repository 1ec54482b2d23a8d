#include "TrackRender.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

#include "Drums.h"
#include "NoteName.h"
#include "Oscillator.h"

namespace musicgen {

namespace {

using audiosynth::kSampleRate;

// Adds `sound` into `bus` from sample `at`; a loop wraps what runs past its
// end around to its start, so every tail continues across the seam.
void MixAt(std::vector<double>& bus, const std::vector<double>& sound, long at, bool loop, double gain) {
  const long n = static_cast<long>(bus.size());
  for (size_t i = 0; i < sound.size(); ++i) {
    long k = at + static_cast<long>(i);
    if (loop) {
      k %= n;
      if (k < 0) k += n;
    } else if (k < 0 || k >= n) {
      continue;
    }
    bus[static_cast<size_t>(k)] += sound[i] * gain;
  }
}

// One note: attack to full, decay to the sustain level, held to the end of
// the gate, then released to silence.
std::vector<double> RenderNote(const Voice& v, int midi, double gateSeconds, double velocity) {
  const double sounding = std::fmax(gateSeconds, v.attack);
  const size_t n = static_cast<size_t>((sounding + v.release) * kSampleRate);
  std::vector<double> out(n, 0.0);
  const double hz = audiosynth::MidiFrequency(midi);
  const double detune = std::pow(2.0, v.detuneCents / 1200.0);
  audiosynth::Oscillator a(static_cast<uint32_t>(midi) * 97u + 1u);
  audiosynth::Oscillator b(static_cast<uint32_t>(midi) * 89u + 3u);
  audiosynth::LowPass lp;
  double level = 0.0;
  double releaseFrom = -1.0;
  for (size_t i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    if (t < v.attack) {
      level = t / v.attack;
    } else if (t < sounding) {
      const double d = t - v.attack;
      level = v.sustain + (1.0 - v.sustain) * (v.decay > 0.0 ? std::exp(-d / v.decay) : 0.0);
    } else {
      if (releaseFrom < 0.0) releaseFrom = level;
      const double r = (t - sounding) / std::fmax(v.release, 1e-4);
      level = releaseFrom * std::pow(std::fmax(0.0, 1.0 - r), 2.0);
    }
    double f = hz;
    if (v.vibratoRate > 0.0 && t > v.vibratoDelay) {
      const double ramp = std::fmin(1.0, (t - v.vibratoDelay) / 0.2);
      f *= std::pow(2.0, ramp * v.vibratoDepth * std::sin(2.0 * std::numbers::pi * v.vibratoRate * t) / 12.0);
    }
    double s = a.Next(v.wave, f, v.duty);
    if (v.detuneCents != 0.0) s = 0.5 * (s + b.Next(v.wave, f * detune, v.duty));
    if (v.lowpass > 0.0) s = lp.Next(s, v.lowpass);
    out[i] = s * level * velocity;
  }
  return out;
}

// A loop is circular, so it may start anywhere without a seam. Starting it
// up to 2 ms before its first beat, at the quietest sample there, lets it
// begin from silence without a click; its timing moves by no more than that.
void StartNearZero(std::vector<double>& loop) {
  const size_t n = loop.size();
  const size_t search = std::min(n - 1, static_cast<size_t>(0.002 * kSampleRate));
  size_t best = 0;
  for (size_t k = 1; k <= search; ++k) {
    if (std::fabs(loop[n - k]) < std::fabs(loop[(n - best) % n])) best = k;
  }
  std::rotate(loop.begin(), loop.begin() + static_cast<long>((n - best) % n), loop.end());
}

}  // namespace

std::vector<float> RenderTrack(const Track& track) {
  const size_t total = static_cast<size_t>(std::lround(track.TotalSeconds() * kSampleRate));
  std::vector<double> dry(total, 0.0);
  std::vector<double> send(total, 0.0);
  const double spb = track.SecondsPerBeat();
  uint32_t hitSeed = 1;
  for (const Voice& v : track.voices) {
    for (const NoteEvent& e : v.parsed.events) {
      const long at = std::lround(e.startBeat * spb * kSampleRate);
      for (int pitch : e.pitches) {
        const std::vector<double> sound = v.drums ? RenderDrum(pitch, e.velocity, hitSeed++)
                                                  : RenderNote(v, pitch, e.beats * e.gate * spb, e.velocity);
        MixAt(dry, sound, at, track.loop, v.volume);
        if (v.echoSend > 0.0) MixAt(send, sound, at, track.loop, v.volume * v.echoSend);
      }
    }
  }
  // Echo: repeats of the send bus, each `feedback` times the one before.
  if (track.echoDelayBeats > 0.0 && track.echoFeedback > 0.0) {
    const long delay = std::lround(track.echoDelayBeats * spb * kSampleRate);
    double gain = track.echoFeedback;
    for (long tap = delay; gain > 0.004; tap += delay, gain *= track.echoFeedback) {
      MixAt(dry, send, tap, track.loop, gain);
    }
  }
  if (track.loop) StartNearZero(dry);
  double peak = 0.0;
  for (double s : dry) peak = std::fmax(peak, std::fabs(s));
  double norm = peak > 0.0 ? track.peak / peak : 0.0;
  if (track.gain > 0.0) {
    norm = track.gain;
    if (peak * norm >= 0.99) {
      throw std::runtime_error("gain " + std::to_string(norm) + " clips: the peak would be " + std::to_string(peak * norm));
    }
  }
  std::vector<float> out(total);
  const double seconds = static_cast<double>(total) / kSampleRate;
  for (size_t i = 0; i < total; ++i) {
    const double t = static_cast<double>(i) / kSampleRate;
    double g = norm;
    if (!track.loop) {
      if (track.fadeIn > 0.0 && t < track.fadeIn) g *= t / track.fadeIn;
      const double left = seconds - t;
      const double fade = std::fmax(track.fadeOut, 0.01);  // never end on a click
      if (left < fade) g *= left / fade;
    }
    out[i] = static_cast<float>(dry[i] * g);
  }
  return out;
}

}  // namespace musicgen
