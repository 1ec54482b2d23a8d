// varnholt-sim: runs the real program (the same start-up and frame loop) on
// the headless backend, with keys from a script, a per-pass trace and
// screenshots, and optionally a recording of the mixed sound and a checksum
// of every picture (or of the pictures of chosen passes). Exit status: the program's own; 2 for a bad command
// line or key script, or a screenshot or recording that could not be written.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <set>
#include <span>
#include <string>

#include "core/ProgramEntry.h"
#include "core/RunnerHooks.h"
#include "platform/AudioOutput.h"
#include "platform/Backend.h"
#include "platform/DebugLog.h"
#include "platform/OggDecoder.h"
#include "platform/PixelBuffer.h"
#include "platform/Sound.h"
#include "platform/SoundData.h"
#include "platform/Startup.h"
#include "platform/Stream.h"
#include "tools/sim/KeyScript.h"
#include "tools/sim/SimOptions.h"
#include "tools/sim/TraceLine.h"
#include "tools/sim/WavRecorder.h"

namespace {

constexpr int kUsageError = 2;

int Usage(const std::string& error) {
  std::cerr << "varnholt-sim: " << error << "\n" << sim::kSimUsage;
  return kUsageError;
}

// A key script is read whole before the run starts; a larger file is no key
// script, and reading it would only cost memory.
constexpr size_t kKeyScriptLimit = size_t{4} << 20;

// The key script's text, or false with the reason in `why`. Only a regular
// file is opened: a folder, a device or a pipe is refused before anything
// reads from it (or waits for a writer).
bool ReadKeyScript(const std::string& path, std::string& text, std::string& why) {
  platform::OpenFailure failure;
  platform::StreamPtr stream = platform::OpenDiskStream(path, platform::StreamMode::kRead, failure);
  if (!stream) {
    why = "cannot be opened (" + failure.why + ")";
    return false;
  }
  text.clear();
  for (std::span<const unsigned char> bytes = stream->Peek(); !bytes.empty(); bytes = stream->Peek()) {
    if (bytes.size() > kKeyScriptLimit - text.size()) {
      why = "larger than " + std::to_string(kKeyScriptLimit >> 20) + " MiB";
      return false;
    }
    text.append(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    stream->Skip(bytes.size());
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  sim::SimOptions options;
  bool help = false;
  std::string error;
  if (!sim::ParseSimOptions(std::vector<std::string>(argv + 1, argv + argc), options, help, error)) return Usage(error);
  if (help) {
    std::cout << sim::kSimUsage;
    return 0;
  }

  platform::HeadlessOptions headless;
  headless.maxFrames = options.frames;
  if (!options.keysFile.empty()) {
    std::string text;
    if (!ReadKeyScript(options.keysFile, text, error)) {
      std::cerr << "varnholt-sim: key script \"" << options.keysFile << "\": " << error << "\n";
      return kUsageError;
    }
    if (!sim::ParseKeyScript(text, headless.keys, error)) return Usage(options.keysFile + ": " + error);
  }
  // Screenshot paths are taken from the launch directory, before the
  // program moves into its root.
  std::error_code ignored;
  for (sim::Shot& shot : options.shots) shot.path = std::filesystem::absolute(shot.path, ignored).string();
  sim::WavRecorder audio;
  if (!options.audioFile.empty()) {
    if (!audio.Open(std::filesystem::absolute(options.audioFile, ignored).string())) {
      std::cerr << "varnholt-sim: cannot write \"" << options.audioFile << "\"\n";
      return kUsageError;
    }
    platform::SetMixedFramesSink([&audio](const int16_t* samples, size_t frames) { audio.Append(samples, frames); });
  }

  std::string root = options.root.empty() ? platform::ExecutableFolder() : options.root;
  if (!platform::SetWorkingDirectory(root)) return Usage("cannot enter root folder \"" + root + "\"");

  std::set<int> shotsTaken;
  bool shotFailed = false;
  headless.afterPresent = [&](int pass, const platform::PixelBuffer& picture) {
    if (options.trace) {
      std::string line = sim::TraceLine(pass, sim::HashesPicture(options, pass) ? &picture : nullptr) + "\n";
      std::fwrite(line.data(), 1, line.size(), stdout);
      std::fflush(stdout);
    }
    if (options.soundMemory && pass + 1 == options.frames) {
      // Read once every decoder has finished: the figure of a track still
      // decoding ahead would depend on the decoder's speed.
      platform::WaitForSoundProducers();
      std::cerr << "varnholt-sim: decoded sound alive after pass " << pass << ": " << platform::SoundSampleBytes()
                << " bytes\n";
    }
    for (const sim::Warp& warp : options.warps) {
      if (warp.pass == pass + 1) RequestMapWarp(warp.map, warp.room);
    }
    for (const sim::Shot& shot : options.shots) {
      if (shot.pass != pass) continue;
      shotsTaken.insert(pass);
      if (!platform::SavePixelBufferPNG(picture, shot.path)) {
        std::cerr << "varnholt-sim: cannot write \"" << shot.path << "\"\n";
        shotFailed = true;
      }
    }
  };

  if (options.debugLog) platform::SendDebugLogToStandardError(true);
  platform::RecordSoundStarts(options.trace);
  platform::SetOggDecoderDelay(std::chrono::microseconds(options.decoderDelayMicroseconds));
  platform::SetBackend(platform::CreateHeadlessBackend(std::move(headless)));
  if (options.newGame) SetStartWithNewGame(true);
  int status = platform::RunProgram(ProgramEntry);
  platform::SetMixedFramesSink(nullptr);

  bool audioFailed = false;
  if (!options.audioFile.empty() && !audio.Finish()) {
    std::cerr << "varnholt-sim: cannot write \"" << audio.Path() << "\" (the recorded sound is incomplete)\n";
    audioFailed = true;
  }

  for (const sim::Shot& shot : options.shots) {
    if (!shotsTaken.count(shot.pass)) {
      std::cerr << "varnholt-sim: the run ended before pass " << shot.pass << "; \"" << shot.path << "\" not written\n";
      shotFailed = true;
    }
  }
  if (status == 0 && (shotFailed || audioFailed)) return kUsageError;
  return status;
}
