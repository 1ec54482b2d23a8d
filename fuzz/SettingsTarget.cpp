// "settings.txt" read through both kinds of stream: an embedded entry over
// the input, and a disk file holding it (the block-buffered reader).
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "core/Settings.h"
#include "fuzz/FuzzTargets.h"
#include "platform/Embedded.h"
#include "platform/Stream.h"

namespace fuzz {
namespace {

namespace fs = std::filesystem;

// A scratch file of this process, removed when the process ends.
class ScratchFile {
 public:
  ScratchFile()
      : path_(fs::temp_directory_path() / ("varnholt-fuzz-settings-" + std::to_string(std::random_device{}()))) {}
  ~ScratchFile() {
    std::error_code ignored;
    fs::remove(path_, ignored);
  }
  const fs::path& Path() const { return path_; }

 private:
  fs::path path_;
};

// Where the warning's length goes, so that it is not optimised away.
volatile size_t gSink = 0;

// Warned when the settings read have something to warn about.
Outcome ReadAndWarn(platform::Stream& stream) {
  const ::Settings settings = ReadSettings(stream);
  const std::string warning = SettingsWarning(settings);
  gSink = warning.size();
  return warning.empty() ? Outcome::kLoaded : Outcome::kWarned;
}

// The outcome of two reads of the same bytes: the worse of the two.
Outcome Worse(Outcome a, Outcome b) { return static_cast<int>(a) > static_cast<int>(b) ? a : b; }

}  // namespace

Outcome Settings(const uint8_t* data, size_t size) {
  // A stream that does not open reads nothing: refused.
  Outcome fromMemory = Outcome::kRefused, fromDisk = Outcome::kRefused;
  static const unsigned char kEmpty = 0;
  platform::RegisterEmbeddedFile("fuzz/settings.txt", size ? data : &kEmpty, size);
  if (platform::StreamPtr stream = platform::OpenStream("incbin::fuzz/settings.txt", platform::StreamMode::kRead)) {
    fromMemory = ReadAndWarn(*stream);
  }
  platform::UnregisterEmbeddedFile("fuzz/settings.txt");

  static const ScratchFile file;
  std::ofstream(file.Path(), std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  if (platform::StreamPtr stream = platform::OpenStream(file.Path().string(), platform::StreamMode::kRead)) {
    fromDisk = ReadAndWarn(*stream);
  }
  return Worse(fromMemory, fromDisk);
}

}  // namespace fuzz
