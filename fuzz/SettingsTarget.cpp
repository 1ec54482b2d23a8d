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

void ReadAndWarn(platform::Stream& stream) {
  const ::Settings settings = ReadSettings(stream);
  gSink = SettingsWarning(settings).size();
}

}  // namespace

int Settings(const uint8_t* data, size_t size) {
  static const unsigned char kEmpty = 0;
  platform::RegisterEmbeddedFile("fuzz/settings.txt", size ? data : &kEmpty, size);
  if (platform::StreamPtr stream = platform::OpenStream("incbin::fuzz/settings.txt", platform::StreamMode::kRead)) {
    ReadAndWarn(*stream);
  }
  platform::UnregisterEmbeddedFile("fuzz/settings.txt");

  static const ScratchFile file;
  std::ofstream(file.Path(), std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  if (platform::StreamPtr stream = platform::OpenStream(file.Path().string(), platform::StreamMode::kRead)) {
    ReadAndWarn(*stream);
  }
  return 0;
}

}  // namespace fuzz
