// Note data in a small music macro language, one string per voice:
//   c d e f g a b   notes, followed by + or # (sharp) or - (flat), a length
//                   (4 = quarter, 8 = eighth, 3/6/12 = triplets), dots and
//                   ties ^8 that add further lengths; without a length the
//                   current default applies
//   r               rest, with a length like a note
//   [ceg]4          a chord: the notes sound together (octave changes
//                   inside the brackets stay inside)
//   o4 > <          set the octave, one octave up, one down
//   l8              default length
//   v12             loudness 0..15 of the following notes
//   q6              gate: a note sounds for 6/8 of its length (q8 = full)
//   (...)3          the part inside, three times
//   |               a bar line, only for the reader
// In a drum voice the notes are k (kick), s (snare), h (closed hat),
// p (open hat), x (crash) and t (low tom) instead of a to g.
#pragma once

#include <string>
#include <vector>

namespace musicgen {

struct NoteEvent {
  double startBeat = 0.0;
  double beats = 0.0;         // written length
  double gate = 1.0;          // part of the length that sounds before release
  double velocity = 1.0;      // 0..1
  std::vector<int> pitches;   // MIDI notes; for drums the drum letter
};

struct MmlResult {
  std::vector<NoteEvent> events;
  double totalBeats = 0.0;
};

// Throws std::runtime_error naming the position of a malformed text.
MmlResult ParseMml(const std::string& text, bool drums);

}  // namespace musicgen
