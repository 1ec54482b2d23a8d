/*
 * Renders a parsed sound by adding each voice into one shared mix buffer of doubles, then scaling
 * the whole mix to the sound's peak and fading its two ends into float samples. Each voice first
 * reads all its parameters by key with defaults, and rejects an unknown wave, a bad note or a
 * leftover key before it draws anything. It then builds each sample in turn: a frequency sweep or
 * note sequence, vibrato, the oscillator, low-pass and high-pass filters, tremolo and the
 * envelope. Voices sum before normalising, so their relative volumes carry into the result.
 */
#include "SfxRender.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

#include "NoteName.h"
#include "Oscillator.h"

namespace sfxgen {

namespace {

using audiosynth::kSampleRate;

// Moves from a to b as u goes 0..1, evenly in pitch (exponential) or
// evenly in value (linear).
double Sweep(double a, double b, double u, bool exponential) {
  // Exponential needs both ends above zero, otherwise it falls back to linear; for a=100, b=400,
  // u=0.5 it gives 200, where linear gives 250.
  if (exponential && a > 0.0 && b > 0.0) return a * std::pow(b / a, u);
  return a + (b - a) * u;
}

// Attack ramp, optional flat hold, then a fall to silence at the end whose
// shape is (1 - u)^curve; curve 0 keeps the level and ends with a 5 ms ramp.
double Envelope(double t, double len, double attack, double hold, double curve) {
  if (t < 0.0 || t >= len) return 0.0;
  // A zero attack never takes this branch, so the level starts at full.
  if (t < attack) return t / attack;
  if (t < attack + hold) return 1.0;
  const double rest = len - attack - hold;
  if (rest <= 0.0) return 1.0;
  // For len 1, attack 0.1, hold 0.2 and curve 2, at t=0.65 u is 0.5 and the level is 0.25.
  const double u = (t - attack - hold) / rest;
  if (curve <= 0.0) {
    const double tail = len - t;
    // Only the last 5 ms ramp down, so 2.5 ms before the end the level is 0.5.
    return tail < 0.005 ? tail / 0.005 : 1.0;
  }
  return std::pow(1.0 - u, curve);
}

void RenderVoice(const SfxVoice& v, std::vector<double>& mix) {
  const audiosynth::Params& p = v.params;
  audiosynth::Wave wave;
  const std::string waveName = p.Text("wave", "square");
  if (!audiosynth::ParseWave(waveName, &wave)) {
    throw std::runtime_error("line " + std::to_string(v.line) + ": unknown wave " + waveName);
  }
  const double start = p.Number("start", 0.0);
  // With no len the voice runs from its start to the end of the mix.
  const double len = p.Number("len", static_cast<double>(mix.size()) / kSampleRate - start);
  const audiosynth::Range freq = p.Span("freq", {440.0, 440.0});
  // Any sweep word other than "exp" gives a linear sweep.
  const bool exponential = p.Text("sweep", "exp") == "exp";
  const audiosynth::Range duty = p.Span("duty", {0.5, 0.5});
  const audiosynth::Range lowpass = p.Span("lowpass", {0.0, 0.0});
  const double highpass = p.Number("highpass", 0.0);
  const double vol = p.Number("vol", 1.0);
  const double attack = p.Number("attack", 0.002);
  const double hold = p.Number("hold", 0.0);
  const double curve = p.Number("curve", 1.0);
  const audiosynth::Range vibrato = p.Span("vibrato", {0.0, 0.0});  // rate Hz : depth semitones
  const audiosynth::Range tremolo = p.Span("tremolo", {0.0, 0.0});  // rate Hz : depth 0..1
  const std::vector<std::string> notes = p.List("notes");
  const double step = p.Number("step", 0.05);
  const bool retrigger = p.Number("retrig", 0.0) != 0.0;
  // The seed defaults to the voice's source line, so two voices of one sound draw different noise.
  const double seed = p.Number("seed", static_cast<double>(v.line));
  std::vector<double> noteHz;
  for (const std::string& n : notes) {
    double hz = 0.0;
    if (!audiosynth::ParseFrequency(n, &hz)) {
      throw std::runtime_error("line " + std::to_string(v.line) + ": bad note " + n);
    }
    noteHz.push_back(hz);
  }
  // Unused must come after the last parameter read, or keys read later would be reported as
  // unknown.
  const std::vector<std::string> unused = p.Unused();
  if (!unused.empty()) {
    throw std::runtime_error("line " + std::to_string(v.line) + ": unknown parameter " + unused[0]);
  }

  audiosynth::Oscillator osc(static_cast<uint32_t>(seed) * 2654435761u);
  audiosynth::LowPass lp;
  audiosynth::LowPass hp;
  const long first = std::lround(start * kSampleRate);
  const long count = std::lround(len * kSampleRate);
  for (long i = 0; i < count; ++i) {
    const long at = first + i;
    // Samples before the mix or past its end are dropped, so a negative start or an overlong len
    // is clipped.
    if (at < 0 || at >= static_cast<long>(mix.size())) continue;
    const double t = static_cast<double>(i) / kSampleRate;
    const double u = len > 0.0 ? t / len : 0.0;
    double hz = Sweep(freq.from, freq.to, u, exponential);
    double env = Envelope(t, len, attack, hold, curve);
    if (!noteHz.empty()) {
      // The note index is clamped to the last note, which then holds to the end; with step 0.05,
      // t=0.12 plays note 2.
      const size_t k = std::min(noteHz.size() - 1, static_cast<size_t>(t / step));
      hz = noteHz[k];
      if (retrigger) {
        const double noteStart = static_cast<double>(k) * step;
        // Retriggering restarts the envelope at each note; the last note takes all the remaining
        // length.
        const double noteLen = k + 1 == noteHz.size() ? len - noteStart : step;
        env = Envelope(t - noteStart, noteLen, attack, hold, curve);
      }
    }
    // Depth is in semitones, so depth 1 at the top of the swing multiplies the pitch by about
    // 1.059.
    if (vibrato.from > 0.0) hz *= std::pow(2.0, vibrato.to * std::sin(2.0 * std::numbers::pi * vibrato.from * t) / 12.0);
    double s = osc.Next(wave, hz, Sweep(duty.from, duty.to, u, false));
    // The low-pass cutoff always sweeps exponentially, whatever the sweep setting.
    if (lowpass.from > 0.0) s = lp.Next(s, Sweep(lowpass.from, lowpass.to, u, true));
    // The high-pass is the signal minus a low-passed copy of itself at the highpass cutoff.
    if (highpass > 0.0) s -= hp.Next(s, highpass);
    // Tremolo swings the level between 1 and 1 minus depth; depth 0.5 dips it to half.
    if (tremolo.from > 0.0) s *= 1.0 - tremolo.to * 0.5 * (1.0 - std::cos(2.0 * std::numbers::pi * tremolo.from * t));
    mix[static_cast<size_t>(at)] += s * env * vol;
  }
}

}  // namespace

std::vector<float> RenderSfx(const SfxSound& sound) {
  std::vector<double> mix(static_cast<size_t>(std::lround(sound.length * kSampleRate)), 0.0);
  for (const SfxVoice& v : sound.voices) RenderVoice(v, mix);
  double peak = 0.0;
  for (double s : mix) peak = std::fmax(peak, std::fabs(s));
  // A silent mix gets gain zero instead of a division by zero.
  const double gain = peak > 0.0 ? sound.peak / peak : 0.0;
  std::vector<float> out;
  out.reserve(mix.size());
  for (size_t i = 0; i < mix.size(); ++i) {
    // A 2 ms fade at each end, so no sound starts or stops with a click.
    const double edge = std::fmin(static_cast<double>(i + 1), static_cast<double>(mix.size() - i)) /
                        (0.002 * kSampleRate);
    // At 44100 Hz the 2 ms fade spans 88.2 samples, so the first sample is scaled by about 0.011.
    out.push_back(static_cast<float>(mix[i] * gain * std::fmin(1.0, edge)));
  }
  return out;
}

}  // namespace sfxgen
