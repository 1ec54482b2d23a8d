/*
 * Reads a track description line by line into a Track, then parses each voice's note text and
 * checks its length. Each line loses its comment and is split into words. A first word ending in
 * ':' appends the rest of the line to a voice declared earlier, and "voice" lines become a Voice
 * through MakeVoice. Any other first word sets a track setting. Length and notes are checked only
 * after the last line, so settings may come in any order, except that a voice must precede its
 * notes and "beats" must precede "bars" to count.
 */
#include "TrackSource.h"

#include <cctype>
#include <cmath>
#include <sstream>
#include <stdexcept>

#include "Params.h"

namespace musicgen {

namespace {

// Accepts only text that stod consumes entirely: "96bpm" stops after 2 of 5 characters and throws.
// Empty text gives used 0, which equals its size, hence the separate empty check.
double ToNumber(const std::string& text, int line) {
  size_t used = 0;
  double v = 0.0;
  try {
    v = std::stod(text, &used);
  } catch (const std::exception&) {
    used = 0;
  }
  if (used != text.size() || text.empty()) {
    throw std::runtime_error("line " + std::to_string(line) + ": bad number " + text);
  }
  return v;
}

// The line up to its comment: a '#' that starts a word ("c#4" is a note).
std::string StripComment(const std::string& line) {
  for (size_t i = 0; i < line.size(); ++i) {
    // In "e4 # melody" the '#' at index 3 follows a space, so the line is cut to "e4 ".
    if (line[i] == '#' && (i == 0 || std::isspace(static_cast<unsigned char>(line[i - 1])))) return line.substr(0, i);
  }
  return line;
}

Voice MakeVoice(const std::string& name, const audiosynth::Params& p, int line) {
  Voice v;
  v.name = name;
  const std::string wave = p.Text("wave", "square");
  // "drums" leaves wave at its default and switches the voice to drum letters.
  v.drums = wave == "drums";
  if (!v.drums && !audiosynth::ParseWave(wave, &v.wave)) {
    throw std::runtime_error("line " + std::to_string(line) + ": unknown wave " + wave);
  }
  // Each key that is absent keeps the default from Voice's field initialisers.
  v.volume = p.Number("vol", v.volume);
  v.attack = p.Number("attack", v.attack);
  v.decay = p.Number("decay", v.decay);
  v.sustain = p.Number("sustain", v.sustain);
  v.release = p.Number("release", v.release);
  v.duty = p.Number("duty", v.duty);
  // vibrato=5:0.3 gives rate 5 and depth 0.3; when absent both stay 0, and RenderNote then skips
  // vibrato.
  const audiosynth::Range vib = p.Span("vibrato", {0.0, 0.0});
  v.vibratoRate = vib.from;
  v.vibratoDepth = vib.to;
  v.vibratoDelay = p.Number("vibdelay", 0.0);
  v.detuneCents = p.Number("detune", 0.0);
  v.lowpass = p.Number("lowpass", 0.0);
  v.echoSend = p.Number("echo", 0.0);
  // Any key left unread is an error, though only the first one is reported.
  const std::vector<std::string> unused = p.Unused();
  if (!unused.empty()) {
    throw std::runtime_error("line " + std::to_string(line) + ": unknown parameter " + unused[0]);
  }
  return v;
}

}  // namespace

Track ParseTrack(const std::string& name, const std::string& text) {
  Track t;
  t.name = name;
  std::istringstream in(text);
  std::string line;
  int number = 0;
  auto fail = [&](const std::string& why) {
    throw std::runtime_error("line " + std::to_string(number) + ": " + why);
  };
  while (std::getline(in, line)) {
    // Counted before the line is handled, so every message names the 1-based line.
    ++number;
    const std::string content = StripComment(line);
    const std::vector<std::string> words = audiosynth::SplitWords(content);
    if (words.empty()) continue;
    if (words[0].back() == ':') {
      // Notes: everything after the colon.
      const std::string voice = words[0].substr(0, words[0].size() - 1);
      const std::string notes = content.substr(content.find(':') + 1);
      bool found = false;
      for (Voice& v : t.voices) {
        if (v.name == voice) {
          // The leading space keeps the last token of one line from merging with the first token
          // of the next.
          v.notes += " " + notes;
          found = true;
        }
      }
      if (!found) fail("notes for an unknown voice " + voice);
      continue;
    }
    const std::string& key = words[0];
    auto one = [&]() {
      if (words.size() != 2) fail(key + " needs one value");
      return words[1];
    };
    if (key == "tempo") {
      t.tempo = ToNumber(one(), number);
    } else if (key == "beats") {
      t.beatsPerBar = ToNumber(one(), number);
    } else if (key == "bars") {
      // Uses beatsPerBar as set so far: bars 8 with the default 4 gives 32 beats, and a later
      // "beats 3" does not change it.
      t.lengthBeats = ToNumber(one(), number) * t.beatsPerBar;
    } else if (key == "seconds") {
      t.lengthSeconds = ToNumber(one(), number);
    } else if (key == "loop") {
      // Any value but "yes" turns looping off.
      t.loop = one() == "yes";
    } else if (key == "fadein") {
      t.fadeIn = ToNumber(one(), number);
    } else if (key == "fadeout") {
      t.fadeOut = ToNumber(one(), number);
    } else if (key == "peak") {
      t.peak = ToNumber(one(), number);
    } else if (key == "gain") {
      t.gain = ToNumber(one(), number);
    } else if (key == "echo") {
      const audiosynth::Params p(std::vector<std::string>(words.begin() + 1, words.end()));
      t.echoDelayBeats = p.Number("delay", 0.0);
      t.echoFeedback = p.Number("feedback", 0.0);
      if (!p.Unused().empty()) fail("unknown echo parameter " + p.Unused()[0]);
    } else if (key == "voice") {
      if (words.size() < 2) fail("voice needs a name");
      // The words after the name are the voice's key=value settings; the size check above keeps
      // begin() + 2 inside words.
      const audiosynth::Params p(std::vector<std::string>(words.begin() + 2, words.end()));
      if (!p.Plain().empty()) fail("voice words must be key=value: " + p.Plain()[0]);
      t.voices.push_back(MakeVoice(words[1], p, number));
    } else {
      fail("unknown key '" + key + "'");
    }
  }
  // A track with neither bars nor seconds has length 0 and ends here.
  if (t.TotalSeconds() <= 0.0) throw std::runtime_error("the track has no length");
  // With seconds 11.5 and tempo 96 (0.625 s per beat) this is 18.4 beats.
  const double totalBeats = t.TotalSeconds() / t.SecondsPerBeat();
  for (Voice& v : t.voices) {
    try {
      v.parsed = ParseMml(v.notes, v.drums);
    } catch (const std::exception& e) {
      throw std::runtime_error("voice " + v.name + ": " + e.what());
    }
    // A loop voice must fill the loop to within 1e-6 beats; voices of other tracks may stop early
    // but not run past the end.
    if (t.loop && std::fabs(v.parsed.totalBeats - totalBeats) > 1e-6) {
      throw std::runtime_error("voice " + v.name + " lasts " + std::to_string(v.parsed.totalBeats) +
                               " beats, the loop " + std::to_string(totalBeats));
    }
    if (v.parsed.totalBeats > totalBeats + 1e-6) {
      throw std::runtime_error("voice " + v.name + " runs past the end (" + std::to_string(v.parsed.totalBeats) +
                               " of " + std::to_string(totalBeats) + " beats)");
    }
  }
  return t;
}

}  // namespace musicgen
