// A track's note data: tempo, length, loop and mix settings, the voices
// with their sound, and each voice's notes.
//
//   tempo 96                 quarter notes per minute
//   beats 4                  beats per bar (for "bars")
//   bars 8 | seconds 11.5    the length of the track
//   loop yes|no              a loop wraps every tail around to its start
//   fadein 0.5  fadeout 1.5  seconds (not for loops)
//   peak 0.55                the loudest sample after normalising
//   gain 0.3                 a fixed gain instead (tracks that follow each
//                            other keep their balance); the peak must stay
//                            below 1
//   echo delay=0.75 feedback=0.35     delay in beats, for voices with echo=
//   voice NAME wave=... vol= attack= decay= sustain= release= duty=
//         vibrato=rate:semitones vibdelay= detune=cents lowpass= echo=
//   NAME: <notes>            (lines of one voice are joined)
#pragma once

#include <map>
#include <string>
#include <vector>

#include "Mml.h"
#include "Oscillator.h"

namespace musicgen {

struct Voice {
  std::string name;
  bool drums = false;
  audiosynth::Wave wave = audiosynth::Wave::kSquare;
  double volume = 0.5;
  double attack = 0.005, decay = 0.1, sustain = 0.7, release = 0.05;  // seconds, level
  double duty = 0.5;
  double vibratoRate = 0.0, vibratoDepth = 0.0, vibratoDelay = 0.0;
  double detuneCents = 0.0;
  double lowpass = 0.0;  // Hz, 0 = open
  double echoSend = 0.0;
  std::string notes;
  MmlResult parsed;
};

struct Track {
  std::string name;
  double tempo = 120.0;
  double beatsPerBar = 4.0;
  double lengthBeats = 0.0;    // from "bars"
  double lengthSeconds = 0.0;  // from "seconds" (takes precedence)
  bool loop = false;
  double fadeIn = 0.0, fadeOut = 0.0;
  double peak = 0.55;
  double gain = 0.0;  // when above 0, used in place of normalising to `peak`
  double echoDelayBeats = 0.0, echoFeedback = 0.0;
  std::vector<Voice> voices;

  double SecondsPerBeat() const { return 60.0 / tempo; }
  double TotalSeconds() const { return lengthSeconds > 0.0 ? lengthSeconds : lengthBeats * SecondsPerBeat(); }
};

// Parses the text and every voice's notes. A loop's voices must each last
// exactly the loop; no voice may run past the track's end. Throws
// std::runtime_error naming the line or voice.
Track ParseTrack(const std::string& name, const std::string& text);

}  // namespace musicgen
