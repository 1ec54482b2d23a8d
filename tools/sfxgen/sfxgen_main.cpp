// sfxgen <source.txt> <output folder>: renders every sound of the source
// into <output folder>/<name>.wav and prints its length and peak.
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "Oscillator.h"
#include "SfxRender.h"
#include "SfxSource.h"
#include "WavFile.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: sfxgen <source.txt> <output folder>\n");
    return 2;
  }
  // Reading in binary mode keeps the text exactly as stored before it is parsed.
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "sfxgen: cannot read %s\n", argv[1]);
    return 1;
  }
  std::stringstream text;
  text << in.rdbuf();
  try {
    // A parse or render error anywhere ends the run; wav files already written for earlier sounds
    // stay.
    for (const sfxgen::SfxSound& sound : sfxgen::ParseSfxSource(text.str())) {
      const std::vector<float> samples = sfxgen::RenderSfx(sound);
      const std::vector<int16_t> pcm = audiosynth::ToPcm16(samples);
      const std::string path = std::string(argv[2]) + "/" + sound.name + ".wav";
      if (!audiosynth::WriteFile(path, audiosynth::EncodeWav(pcm, audiosynth::kSampleRate))) {
        std::fprintf(stderr, "sfxgen: cannot write %s\n", path.c_str());
        return 1;
      }
      int peak = 0;
      // The printed peak is taken from the 16-bit samples, after conversion.
      for (int16_t s : pcm) peak = std::max(peak, std::abs(static_cast<int>(s)));
      // max(1, peak) keeps log10 away from zero; a peak of 32767 prints 0 dBFS and 16384 about
      // -6.0.
      std::printf("%-22s %6.3f s  peak %5.1f dBFS\n", sound.name.c_str(),
                  static_cast<double>(pcm.size()) / audiosynth::kSampleRate,
                  20.0 * std::log10(std::max(1, peak) / 32767.0));
    }
  } catch (const std::exception& e) {
    std::fprintf(stderr, "sfxgen: %s: %s\n", argv[1], e.what());
    return 1;
  }
  return 0;
}
