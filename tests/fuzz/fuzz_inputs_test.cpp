// Every fuzz target over its seed corpus and over the inputs kept from
// earlier fuzzing (fuzz/regressions/<target>/): each comes back cleanly.
// Under the sanitizer build of CI a memory or undefined-behaviour fault in
// any of them fails the test, as it did in the fuzzer.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "fuzz/FuzzTargets.h"

namespace {

namespace fs = std::filesystem;

const fs::path kSource = VARNHOLT_SOURCE_DIR;

std::vector<uint8_t> ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The files of `folder` (searched recursively) whose names end in `end`, sorted.
std::vector<fs::path> FilesIn(const fs::path& folder, const std::string& end) {
  std::vector<fs::path> files;
  if (!fs::is_directory(folder)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file() && EndsWith(entry.path().filename().string(), end)) files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  return files;
}

// The seed files of `target` as fuzz/seeds.txt lists them.
std::vector<fs::path> Seeds(std::string_view target) {
  std::ifstream list(kSource / "fuzz" / "seeds.txt");
  std::vector<fs::path> seeds;
  for (std::string line; std::getline(list, line);) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    std::string name, folder, end;
    fields >> name >> folder >> end;
    if (name != target) continue;
    for (const fs::path& file : FilesIn(kSource / folder, end)) seeds.push_back(file);
  }
  return seeds;
}

void RunAll(const fuzz::Target& target, const std::vector<fs::path>& inputs) {
  for (const fs::path& input : inputs) {
    SCOPED_TRACE(input.string());
    const std::vector<uint8_t> bytes = ReadBytes(input);
    EXPECT_EQ(target.run(bytes.data(), bytes.size()), 0);
  }
}

TEST(FuzzInputs, EveryTargetHasSeedsAndRunsThemCleanly) {
  for (const fuzz::Target& target : fuzz::kTargets) {
    SCOPED_TRACE(std::string(target.name));
    const std::vector<fs::path> seeds = Seeds(target.name);
    EXPECT_FALSE(seeds.empty()) << "fuzz/seeds.txt gives this target no seed";
    RunAll(target, seeds);
  }
}

TEST(FuzzInputs, KeptInputsRunCleanly) {
  for (const fuzz::Target& target : fuzz::kTargets) {
    SCOPED_TRACE(std::string(target.name));
    RunAll(target, FilesIn(kSource / "fuzz" / "regressions" / std::string(target.name), ""));
  }
}

// Inputs no loader should choke on, for every target: nothing, one byte,
// and a run of zeroes.
TEST(FuzzInputs, TinyInputsRunCleanly) {
  const std::vector<std::vector<uint8_t>> inputs = {{}, {0}, {0xFF}, std::vector<uint8_t>(4096, 0)};
  for (const fuzz::Target& target : fuzz::kTargets) {
    for (const std::vector<uint8_t>& bytes : inputs) {
      SCOPED_TRACE(std::string(target.name) + ", " + std::to_string(bytes.size()) + " bytes");
      EXPECT_EQ(target.run(bytes.data(), bytes.size()), 0);
    }
  }
}

}  // namespace
