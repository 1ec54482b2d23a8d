// Reading "settings.txt" from disk: the shipped twelve lines, and a file
// whose first line is 100 MB long (the rest of that line is passed over
// through the stream's block buffer; none of it is kept). The resident
// memory stays flat however long the line: the stream buffer is 16 kB.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "core/Settings.h"
#include "platform/Stream.h"

namespace {

namespace fs = std::filesystem;

const std::string kRest = "1\n3\n65\n83\n70\n68\n38\n40\n37\n39\n81\n";

// A settings file in the temporary folder, removed at the end of the run.
class SettingsFile {
 public:
  explicit SettingsFile(size_t firstLineBytes)
      : path_(fs::temp_directory_path() / ("varnholt-bench-settings-" + std::to_string(std::random_device{}()))) {
    std::ofstream out(path_, std::ios::binary);
    out << '1';
    const std::string block(1 << 20, 'x');
    for (size_t left = firstLineBytes; left > 0;) {
      const size_t n = std::min(left, block.size());
      out.write(block.data(), static_cast<std::streamsize>(n));
      left -= n;
    }
    out << '\n' << kRest;
  }
  ~SettingsFile() { fs::remove(path_); }
  std::string Path() const { return path_.string(); }

 private:
  fs::path path_;
};

void Read(benchmark::State& state, size_t firstLineBytes) {
  const SettingsFile file(firstLineBytes);
  for (auto _ : state) {
    platform::StreamPtr stream = platform::OpenStream(file.Path(), platform::StreamMode::kRead);
    Settings settings = ReadSettings(*stream);
    benchmark::DoNotOptimize(settings.keys.speed);
    if (settings.keys.speed != 81) state.SkipWithError("the file was misread");
  }
}

void BM_ReadShippedSettings(benchmark::State& state) { Read(state, 0); }
void BM_ReadSettingsWith100MBLine(benchmark::State& state) { Read(state, size_t{100} << 20); }

BENCHMARK(BM_ReadShippedSettings)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadSettingsWith100MBLine)->Unit(benchmark::kMillisecond);

}  // namespace
