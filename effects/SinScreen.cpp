#include "effects/SinScreen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "core/DisplaySetup.h"
#include "core/Globals.h"
#include "core/Links.h"
#include "effects/EffectsValues.h"
#include "platform/MathDeg.h"

namespace {

// Shifts beyond this many pixels move every pixel off the picture anyway;
// the bound keeps the conversion to int defined for any wave values.
constexpr double kLargestShift = 1.0e6;

int RowShift(float amp, float angle, float phase, int row) {
  const float argument = angle * static_cast<float>(row) + phase;
  const double shift = static_cast<double>(amp) * platform::SinDeg(argument);
  if (std::isnan(shift)) return 0;
  return static_cast<int>(std::clamp(shift, -kLargestShift, kLargestShift));
}

void Step(float& value, float interval, float minimum, float maximum) {
  if (minimum <= value && value <= maximum) value += interval;
}

}  // namespace

int SinScreen::Initialize() {
  initialized = 1;
  return 0;
}

platform::PixelBufferPtr SinScreen::Process() {
  gWarpFlag = 1;
  if (!inputimage) return nullptr;
  const platform::PixelBuffer& input = *inputimage;
  const int width = input.Width();
  const int height = input.Height();
  // A buffer still held from an earlier result is left alone; otherwise the
  // last one is written again.
  platform::PixelBuffer& output = platform::ReusePixelBuffer(
      result_, kScreenWidth * std::max(1, gZoomX), kScreenHeight * std::max(1, gZoomY));
  output.Fill(input.ReadPixel(0, 0));

  // The shift depends on the row only.
  shifts_.resize(static_cast<size_t>(std::max(0, height)));
  std::vector<int>& shifts = shifts_;
  for (int y = 0; y < height; ++y) shifts[static_cast<size_t>(y)] = RowShift(amp, angle, phase, y);

  // Rows below the output's last are not written.
  const int outWidth = output.Width();
  for (int y = 0; y < std::min(height, output.Height()); ++y) {
    const int d = shifts[static_cast<size_t>(y)];
    const uint32_t* from = input.Data() + static_cast<size_t>(y) * width;
    uint32_t* to = output.Data() + static_cast<size_t>(y) * outWidth;
    for (int x = 0; x < width; ++x) {
      int n = x + d;
      if (n < 0 || n >= width) {
        if (_wrap != 1) continue;
        n += n < 0 ? kScreenWidth : -kScreenWidth;
      }
      if (n >= 0 && n < outWidth) to[n] = from[x];
    }
  }
  if (width > 0 && height > 0) xoffset = static_cast<float>(shifts.back());

  Step(amp, ampinterval, minimumamp, maximumamp);
  Step(angle, angleinterval, minimumangle, maximumangle);
  Step(time, timeinterval, minimumtime, maximumtime);
  Step(phase, phaseinterval, minimumphase, maximumphase);
  ready = 1;
  return result_;
}

void SinScreen::ClearRun() {
  time = 0.0f;
  xoffset = 0.0f;
  ready = 0;
  gWarpFlag = 0;
  gCaptures[1].reset();
}

// One wave preset: the wave it sets, the fade settings it carries and the
// status-bar flag. Every preset also clears the run (ClearRun), turns
// wrapping off and marks the processor initialized, and takes effect only
// while it is not.
struct WavePreset {
  Wave wave;
  int fadestarttime;
  float fadeinterval;
  int fadeout;
  int drawhud;
  float fade;            // the fade amount it sets
  bool playClearColour;  // whether it sets the play clear colour
};

namespace {

// Waves dying down: the amplitude falls from 38, the phase turns back.
constexpr WavePreset kPhaseIn{
    .wave = {.phase = 1530.0f, .amp = 38.0f, .angle = 4.0f, .phaseinterval = -10.0f,
             .timeinterval = 1.0f, .ampinterval = -0.25f, .angleinterval = -0.025f},
    .fadestarttime = 100,
    .fadeinterval = -0.075f,
    .fadeout = 0,
    .drawhud = 1,
    .fade = 0.0f,
    .playClearColour = true,
};
// Waves growing from nothing.
constexpr WavePreset kPhaseOut{
    .wave = {.phase = 10.0f, .amp = 0.0f, .angle = 0.5f, .phaseinterval = 10.0f,
             .timeinterval = 1.0f, .ampinterval = 0.25f, .angleinterval = 0.025f},
    .fadestarttime = 100,
    .fadeinterval = -0.075f,
    .fadeout = 1,
    .drawhud = 1,
    .fade = 0.0f,
    .playClearColour = true,
};
// A steady wave of amplitude 30 and angle 5 whose phase turns 10 degrees a frame.
constexpr WavePreset kIntroPhase{
    .wave = {.phase = 16.0f, .amp = 30.0f, .angle = 5.0f, .phaseinterval = 10.0f,
             .timeinterval = 0.125f, .ampinterval = 0.0f, .angleinterval = 0.0f},
    .fadestarttime = 1,
    .fadeinterval = -0.04f,
    .fadeout = 0,
    .drawhud = 0,
    .fade = 1.0f,
    .playClearColour = false,
};

}  // namespace

void SinScreen::SetWave(const Wave& wave) {
  phase = wave.phase;
  amp = wave.amp;
  angle = wave.angle;
  phaseinterval = wave.phaseinterval;
  timeinterval = wave.timeinterval;
  ampinterval = wave.ampinterval;
  angleinterval = wave.angleinterval;
}

int SinScreen::ApplyPreset(const WavePreset& preset) {
  if (initialized == 1) return 0;
  ClearRun();
  SetWave(preset.wave);
  fadestarttime = preset.fadestarttime;
  fadeinterval = preset.fadeinterval;
  fadeout = preset.fadeout;
  _drawhud = preset.drawhud;
  _wrap = 0;
  initialized = 1;
  gFade = preset.fade;
  if (preset.playClearColour) SetEffectClearColor();
  return 0;
}

int SinScreen::InitializePhaseIn() { return ApplyPreset(kPhaseIn); }

int SinScreen::InitializePhaseOut() { return ApplyPreset(kPhaseOut); }

int SinScreen::InitializeIntroPhase() { return ApplyPreset(kIntroPhase); }

int SinScreen::Reset() {
  std::printf("resetting?\n");  // meant: the game's own line on standard output
  std::fflush(stdout);
  ClearRun();
  // The phase-out preset's start; its steps are left as they are.
  phase = kPhaseOut.wave.phase;
  amp = kPhaseOut.wave.amp;
  angle = kPhaseOut.wave.angle;
  fadestarttime = kPhaseOut.fadestarttime;
  gFade = 0.0f;
  SetEffectClearColor();
  return 0;
}

// --- called by the core (core/Links.h) ---

void CreateSinScreen() { gSinScreen = std::make_shared<SinScreen>(); }

void SinScreenInitialize() { gSinScreen->Initialize(); }

bool SinScreenActive() { return gSinScreen->active == 1; }

bool SinScreenDrawHud() { return gSinScreen->_drawhud == 1; }

platform::PixelBufferPtr SinScreenProcess(const platform::PixelBufferPtr& input) {
  gSinScreen->inputimage = input;
  return gSinScreen->Process();
}
