// musicgen <output folder> <track.txt>... [--wav]: renders every track into
// <output folder>/<track>.ogg (and, with --wav, a WAV copy for listening)
// and prints its length and peak.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "Oscillator.h"
#include "TrackRender.h"
#include "TrackSource.h"
#include "WavFile.h"
#include "platform/OggEncoder.h"

namespace {

// A fixed serial number per track name, so the output never changes.
int SerialFor(const std::string& name) {
  // Mixes each byte of the name into a 32-bit hash by xor and then multiply; the mask clears the
  // top bit so the serial is a non-negative int.
  uint32_t h = 2166136261u;
  for (char c : name) h = (h ^ static_cast<uint8_t>(c)) * 16777619u;
  return static_cast<int>(h & 0x7fffffff);
}

}  // namespace

// Exits with 2 on a usage error and with 1 at the first track that fails; tracks rendered before
// it keep their files.
int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: musicgen <output folder> <track.txt>... [--wav]\n");
    return 2;
  }
  bool wav = false;
  // Found in a first pass, so --wav also applies to tracks listed before it.
  for (int i = 2; i < argc; ++i) wav = wav || std::string(argv[i]) == "--wav";
  for (int i = 2; i < argc; ++i) {
    const std::string path = argv[i];
    if (path == "--wav") continue;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
      std::fprintf(stderr, "musicgen: cannot read %s\n", path.c_str());
      return 1;
    }
    std::stringstream text;
    text << in.rdbuf();
    // "music/town.txt" becomes "town", which names the output files and seeds the serial.
    const std::string name = std::filesystem::path(path).stem().string();
    try {
      const musicgen::Track track = musicgen::ParseTrack(name, text.str());
      const std::vector<float> samples = musicgen::RenderTrack(track);
      // Mono at the renderer's sample rate, with quality 0.4.
      const std::vector<uint8_t> ogg =
          platform::EncodeOggVorbis(samples, 1, audiosynth::kSampleRate, 0.4f, SerialFor(name), "varnholt musicgen");
      const std::string out = std::string(argv[1]) + "/" + name + ".ogg";
      if (ogg.empty() || !audiosynth::WriteFile(out, ogg)) throw std::runtime_error("cannot encode " + out);
      if (wav) {
        const std::string wavPath = std::string(argv[1]) + "/" + name + ".wav";
        audiosynth::WriteFile(wavPath, audiosynth::EncodeWav(audiosynth::ToPcm16(samples), audiosynth::kSampleRate));
      }
      float peak = 0.0f;
      for (float s : samples) peak = std::fmax(peak, std::fabs(s));
      // The level in dBFS is 20·log10 of the peak: 0.55 prints -5.2, and the 1e-6 floor prints
      // -120 for silence.
      std::printf("%-22s %7.3f s (%zu samples)%s  peak %5.1f dBFS  %zu bytes\n", name.c_str(),
                  static_cast<double>(samples.size()) / audiosynth::kSampleRate, samples.size(),
                  track.loop ? " loop" : "", 20.0 * std::log10(std::fmax(peak, 1e-6f)), ogg.size());
    } catch (const std::exception& e) {
      std::fprintf(stderr, "musicgen: %s: %s\n", path.c_str(), e.what());
      return 1;
    }
  }
  return 0;
}
