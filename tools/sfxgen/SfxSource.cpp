/*
 * Parses the sound-effect text line by line: a "sound" line opens a new sound, and the length,
 * peak and voice lines after it fill in the most recent one. Any malformed line throws with its
 * line number through fail, and a last pass rejects sounds without a positive length or without a
 * voice.
 */
#include "SfxSource.h"

#include <sstream>
#include <stdexcept>

namespace sfxgen {

std::vector<SfxSound> ParseSfxSource(const std::string& text) {
  std::vector<SfxSound> sounds;
  std::istringstream in(text);
  std::string line;
  int number = 0;
  auto fail = [&](const std::string& why) {
    throw std::runtime_error("line " + std::to_string(number) + ": " + why);
  };
  while (std::getline(in, line)) {
    ++number;
    std::vector<std::string> words = audiosynth::SplitWords(line);
    if (words.empty()) continue;
    const std::string key = words[0];
    if (key == "sound") {
      if (words.size() != 2) fail("sound needs one name");
      SfxSound s;
      s.name = words[1];
      s.line = number;
      sounds.push_back(s);
      continue;
    }
    // Only "sound" may come before the first sound, since every other key fills sounds.back().
    if (sounds.empty()) fail("'" + key + "' before the first sound");
    SfxSound& s = sounds.back();
    if (key == "length" || key == "peak") {
      if (words.size() != 2) fail(key + " needs one number");
      double v = 0.0;
      try {
        v = std::stod(words[1]);
      } catch (const std::exception&) {
        fail("bad number " + words[1]);
      }
      (key == "length" ? s.length : s.peak) = v;
    } else if (key == "voice") {
      SfxVoice v;
      v.line = number;
      v.params = audiosynth::Params(std::vector<std::string>(words.begin() + 1, words.end()));
      // Only the first word that is not key=value is named in the error.
      if (!v.params.Plain().empty()) fail("voice words must be key=value: " + v.params.Plain()[0]);
      s.voices.push_back(v);
    } else {
      fail("unknown key '" + key + "'");
    }
  }
  // Length defaults to zero, so a sound with no length line fails here.
  for (const SfxSound& s : sounds) {
    if (s.length <= 0.0) throw std::runtime_error("sound " + s.name + " has no length");
    if (s.voices.empty()) throw std::runtime_error("sound " + s.name + " has no voice");
  }
  return sounds;
}

}  // namespace sfxgen
