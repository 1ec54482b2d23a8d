// The sine-wave distortion: every pixel row of the frame is shifted sideways
// by amp * sin(angle * row + phase) (degrees), and the wave's amplitude,
// angle, time counter and phase change by fixed steps on every processed
// frame, so that the waves grow or die down. One instance (gSinScreen,
// effects/EffectsValues.h) lives for the whole run; the frame loop runs Process on every frame while
// `active` is 1.
#pragma once

#include <memory>
#include <vector>

#include "effects/ImageProcessor.h"

struct WavePreset;

// A wave: its start values and the steps Process adds on every frame.
struct Wave {
  float phase;
  float amp;
  float angle;
  float phaseinterval;
  float timeinterval;
  float ampinterval;
  float angleinterval;
};

class SinScreen : public ImageProcessor {
 public:
  // Marks the processor initialized. Returns 0.
  int Initialize() override;
  // Distorts `inputimage` into a new 160 x zoom by 144 x zoom buffer, steps
  // the wave and raises the warp flag. No picture without an input.
  platform::PixelBufferPtr Process() override;

  // The presets. Each takes effect only while `initialized` is not 1 and
  // then marks the processor initialized; each clears the warp flag and
  // capture slot 1. Return 0.
  int InitializePhaseIn();    // waves dying down; play clear colour; fade 0
  int InitializePhaseOut();   // waves growing from nothing; play clear colour; fade 0
  int InitializeIntroPhase(); // a steady wave of amplitude 30; fade 1
  // Restores the start values of the leaving wave, whatever `initialized`
  // holds, after writing "resetting?" to standard output. Returns 0.
  int Reset();
  // Sets the wave's values and steps (phase, amp, angle and their
  // intervals, and the time interval), whatever `initialized` holds.
  void SetWave(const Wave& wave);

  float phase = 1.0f;  // degrees added to the sine's argument
  float time = 0.0f;   // counter advanced by Process
  float amp = 4.0f;    // amplitude of the row shift, in pixels
  float angle = 1.0f;  // degrees of sine argument per pixel row
  float xoffset = 0.0f;  // the shift of the last row of the last processed frame
  float phaseinterval = 10.0f;
  float timeinterval = 1.0f;
  float ampinterval = 0.25f;
  float angleinterval = 0.025f;
  // A value steps only while it lies within its bounds (so it steps once
  // past a bound and then stays there).
  float maximumphase = 65535.0f;
  float maximumtime = 180.0f;
  float maximumamp = 65535.0f;
  float maximumangle = 65535.0f;
  float minimumphase = 0.0f;
  float minimumtime = 0.0f;
  float minimumamp = 0.0f;
  float minimumangle = 0.0f;
  // Fade settings carried by the presets; nothing reads them (the scenes and
  // the map warp drive the fade amount themselves).
  int fadestarttime = 0;
  float fadeinterval = 0.075f;
  int _resetpixmap = 1;
  int fadeout = 1;
  int _drawhud = 0;  // 1: the frame loop draws the undistorted status bar over the result
  int _wrap = 0;     // 1: pixels shifted past one edge come back in at the other

 private:
  // The values every preset and Reset share: time and xoffset 0, ready 0,
  // warp flag 0, capture slot 1 emptied.
  void ClearRun();
  // Sets the values of one of the three presets (a row of the table in the source).
  int ApplyPreset(const WavePreset& preset);

  platform::PixelBufferPtr result_;  // the buffer Process returns, written again while nothing else holds it
  std::vector<int> shifts_;          // the shift of each row
};

using SinScreenPtr = std::shared_ptr<SinScreen>;
