/*
 * Turns a note name or a plain number into a frequency in Hz. A letter a to g picks a semitone,
 * any run of accidentals shifts it, and a required octave gives semitone number 12 * (octave + 1)
 * + semitone, which MidiFrequency converts with 440 * 2^((m - 69) / 12). For a4 that is 12 * 5 + 9
 * = 69, or 440 Hz. Any other text must be a positive number that strtod reads to its end.
 */
#include "NoteName.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

namespace audiosynth {

double MidiFrequency(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

bool ParseFrequency(const std::string& text, double* hz) {
  if (text.empty()) return false;
  static const int kSemitone[7] = {9, 11, 0, 2, 4, 5, 7};  // a b c d e f g
  const char first = static_cast<char>(std::tolower(static_cast<unsigned char>(text[0])));
  if (first >= 'a' && first <= 'g') {
    int semitone = kSemitone[first - 'a'];
    size_t i = 1;
    // Accidentals add up, so "c##4" gives the same as "d4". A 'b' after the letter counts as a
    // flat.
    while (i < text.size() && (text[i] == '#' || text[i] == '+' || text[i] == 'b' || text[i] == '-')) {
      semitone += (text[i] == '#' || text[i] == '+') ? 1 : -1;
      ++i;
    }
    // Text that starts with a note letter never falls back to a number, so "e" alone fails.
    if (i >= text.size() || !std::isdigit(static_cast<unsigned char>(text[i]))) return false;
    char* end = nullptr;
    const long octave = std::strtol(text.c_str() + i, &end, 10);
    // Trailing characters after the octave reject the whole text.
    if (*end != '\0') return false;
    *hz = MidiFrequency(12.0 * (static_cast<double>(octave) + 1.0) + semitone);
    return true;
  }
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  if (end == text.c_str() || *end != '\0' || value <= 0.0) return false;
  *hz = value;
  return true;
}

}  // namespace audiosynth
