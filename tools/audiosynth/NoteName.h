// Note names ("c5", "f#4", "bb3", "a4" = 440 Hz) and plain frequencies.
#pragma once

#include <string>

namespace audiosynth {

// Frequency of semitone `midi` (69 = a4 = 440 Hz).
double MidiFrequency(double midi);

// "a4", "c#5", "eb3" (also "e-3" and "c+5") or a plain number of Hz.
// False when the text is neither.
bool ParseFrequency(const std::string& text, double* hz);

}  // namespace audiosynth
