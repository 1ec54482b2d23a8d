/*
 * Parses music macro text into note events timed in beats. ExpandRepeats first rewrites repeat
 * groups into plain text. Parser then reads that text once, left to right. Commands change its
 * octave, default length, velocity and gate, and each note or chord copies them into an event at
 * the current beat before advancing it; rests only advance. In drum mode the drum letters replace
 * a to g and the pitch is the lowercase letter itself. Every syntax error throws
 * std::runtime_error with a position in the expanded text.
 */
#include "Mml.h"

#include <cctype>
#include <stdexcept>

namespace musicgen {

namespace {

// Replaces every "(...)N" by N copies of its inside, innermost first.
std::string ExpandRepeats(std::string text) {
  for (;;) {
    // The first ')' closes an innermost group, and the last '(' before it opens that group.
    // "(a(b)3)2" expands "(b)3" first, then the outer group twice.
    const size_t close = text.find(')');
    if (close == std::string::npos) {
      if (text.find('(') != std::string::npos) throw std::runtime_error("unclosed '('");
      return text;
    }
    const size_t open = text.rfind('(', close);
    if (open == std::string::npos) throw std::runtime_error("')' without '('");
    size_t end = close + 1;
    while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
    // A group without a count repeats twice; "(cd)0" removes it.
    const int times = end > close + 1 ? std::stoi(text.substr(close + 1, end - close - 1)) : 2;
    const std::string inside = text.substr(open + 1, close - open - 1);
    std::string repeated;
    // The padding spaces keep a copy's trailing length from merging with the next copy or the
    // following digits.
    for (int i = 0; i < times; ++i) repeated += " " + inside + " ";
    text = text.substr(0, open) + repeated + text.substr(end);
  }
}

class Parser {
 public:
  Parser(std::string text, bool drums) : text_(std::move(text)), drums_(drums) {}

  MmlResult Run() {
    while (Skip()) {
      // Commands and notes are case-insensitive.
      const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(text_[pos_])));
      ++pos_;
      if (c == 'o') {
        octave_ = Number();
      } else if (c == '>') {
        ++octave_;
      } else if (c == '<') {
        --octave_;
      } else if (c == 'l') {
        // An 'l' without digits fails, because Length is called with required set.
        defaultBeats_ = Length(true);
      } else if (c == 'v') {
        // v0 to v15 maps to 0..1; the default v12 gives 0.8.
        velocity_ = Number() / 15.0;
      } else if (c == 'q') {
        // q8 is a full gate of 1.0; smaller values give a fraction of the note length.
        gate_ = Number() / 8.0;
      } else if (c == 'r') {
        // A rest without digits lasts the current default length.
        beat_ += Length(false);
      } else if (c == '[') {
        Chord();
      } else if (IsNote(c)) {
        const int pitch = Pitch(c);
        Emit({pitch}, Length(false));
      } else {
        Fail(std::string("unexpected '") + c + "'");
      }
    }
    result_.totalBeats = beat_;
    return result_;
  }

 private:
  bool IsNote(char c) const {
    // Command letters are checked before notes in Run, and none of them is a note letter in either
    // mode.
    if (drums_) return c == 'k' || c == 's' || c == 'h' || c == 'x' || c == 't' || c == 'p';
    return c >= 'a' && c <= 'g';
  }

  [[noreturn]] void Fail(const std::string& why) const {
    throw std::runtime_error(why + " at character " + std::to_string(pos_));
  }

  // Skips blanks and bar lines; false at the end.
  bool Skip() {
    while (pos_ < text_.size() && (std::isspace(static_cast<unsigned char>(text_[pos_])) || text_[pos_] == '|')) ++pos_;
    return pos_ < text_.size();
  }

  int Number() {
    size_t end = pos_;
    while (end < text_.size() && std::isdigit(static_cast<unsigned char>(text_[end]))) ++end;
    // Only digits are read, so lengths and octaves can never be negative.
    if (end == pos_) Fail("number expected");
    const int n = std::stoi(text_.substr(pos_, end - pos_));
    pos_ = end;
    return n;
  }

  // A length with dots and ties, in beats (a quarter note is one beat).
  double Length(bool required) {
    double beats = 0.0;
    do {
      double one = defaultBeats_;
      if (pos_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[pos_]))) {
        const int n = Number();
        if (n <= 0) Fail("length 0");
        // A length n lasts 4 / n beats, so "8" is half a beat. Each dot adds half of the previous
        // addition: "4." is 1.5 beats and "4.." is 1.75. Each '^' ties on another length: "4^8" is
        // 1.5.
        one = 4.0 / n;
      } else if (required) {
        Fail("length expected");
      }
      double add = one / 2.0;
      while (pos_ < text_.size() && text_[pos_] == '.') {
        one += add;
        add /= 2.0;
        ++pos_;
      }
      beats += one;
    } while (pos_ < text_.size() && text_[pos_] == '^' && ++pos_);
    return beats;
  }

  int Pitch(char c) {
    if (drums_) return c;
    static const int kSemitone[7] = {9, 11, 0, 2, 4, 5, 7};  // a b c d e f g
    // Octave 4 puts c at 60 and a at 69. Here 'b' is a note, so only '-' lowers a pitch.
    int pitch = 12 * (octave_ + 1) + kSemitone[c - 'a'];
    while (pos_ < text_.size() && (text_[pos_] == '+' || text_[pos_] == '#' || text_[pos_] == '-')) {
      pitch += text_[pos_] == '-' ? -1 : 1;
      ++pos_;
    }
    return pitch;
  }

  void Chord() {
    // Octave shifts inside a chord are undone after ']'.
    const int savedOctave = octave_;
    std::vector<int> pitches;
    while (Skip() && text_[pos_] != ']') {
      const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(text_[pos_])));
      ++pos_;
      if (c == '>') {
        ++octave_;
      } else if (c == '<') {
        --octave_;
      } else if (IsNote(c)) {
        pitches.push_back(Pitch(c));
      } else {
        Fail(std::string("unexpected '") + c + "' in a chord");
      }
    }
    // Skip returns false at the end of the text, so a missing ']' lands here.
    if (pos_ >= text_.size()) Fail("unclosed '['");
    ++pos_;
    octave_ = savedOctave;
    if (pitches.empty()) Fail("empty chord");
    // The length follows ']': "[ceg]2" is one event of two beats holding all three pitches.
    Emit(pitches, Length(false));
  }

  void Emit(std::vector<int> pitches, double beats) {
    NoteEvent e;
    e.startBeat = beat_;
    e.beats = beats;
    e.gate = gate_;
    e.velocity = velocity_;
    e.pitches = std::move(pitches);
    result_.events.push_back(e);
    beat_ += beats;
  }

  std::string text_;
  bool drums_;
  size_t pos_ = 0;
  int octave_ = 4;
  double defaultBeats_ = 1.0;
  double velocity_ = 12.0 / 15.0;
  double gate_ = 1.0;
  double beat_ = 0.0;
  MmlResult result_;
};

}  // namespace

// Repeats are expanded before parsing, so a parse error's position counts characters of the
// expanded text.
MmlResult ParseMml(const std::string& text, bool drums) { return Parser(ExpandRepeats(text), drums).Run(); }

}  // namespace musicgen
