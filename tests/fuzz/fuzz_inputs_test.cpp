// Every fuzz target over its seed corpus and over the inputs kept from
// earlier fuzzing (fuzz/regressions/<target>/): each comes back cleanly,
// every seed loads, and every kept input gets the outcome recorded for it
// in the outcomes.txt of its folder. Under the sanitizer build of CI a
// memory or undefined-behaviour fault in any of them fails the test, as it
// did in the fuzzer.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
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

constexpr const char* kOutcomesFile = "outcomes.txt";

// The word for the outcome of `target` on the file `input`.
std::string RunOn(const fuzz::Target& target, const fs::path& input) {
  const std::vector<uint8_t> bytes = ReadBytes(input);
  return std::string(fuzz::OutcomeName(target.run(bytes.data(), bytes.size())));
}

// The outcomes recorded in a folder's outcomes.txt: file name, then the
// outcome's word; "#" starts a comment. A line that does not read so is
// kept under its text with the outcome "?", which no target gives.
std::map<std::string, std::string> RecordedOutcomes(const fs::path& folder) {
  std::map<std::string, std::string> outcomes;
  std::ifstream list(folder / kOutcomesFile);
  for (std::string line; std::getline(list, line);) {
    line = line.substr(0, line.find('#'));
    std::istringstream fields(line);
    std::string name, outcome, extra;
    if (!(fields >> name)) continue;
    if (!(fields >> outcome) || (fields >> extra)) {
      outcomes[line] = "?";
      continue;
    }
    outcomes[name] = outcome;
  }
  return outcomes;
}

TEST(FuzzInputs, EveryTargetHasSeedsAndEverySeedLoads) {
  for (const fuzz::Target& target : fuzz::kTargets) {
    SCOPED_TRACE(std::string(target.name));
    const std::vector<fs::path> seeds = Seeds(target.name);
    EXPECT_FALSE(seeds.empty()) << "fuzz/seeds.txt gives this target no seed";
    for (const fs::path& seed : seeds) {
      EXPECT_EQ(RunOn(target, seed), "loaded") << seed.string();
    }
  }
}

// Each folder of fuzz/regressions/ is a target's, and each file in it (but
// a README) has a line in its outcomes.txt (and each line a file).
TEST(FuzzInputs, KeptInputsGetTheirRecordedOutcomes) {
  const fs::path kept = kSource / "fuzz" / "regressions";
  for (const auto& entry : fs::directory_iterator(kept)) {
    if (!entry.is_directory()) continue;
    const std::string name = entry.path().filename().string();
    EXPECT_TRUE(std::any_of(std::begin(fuzz::kTargets), std::end(fuzz::kTargets),
                            [&](const fuzz::Target& target) { return target.name == name; }))
        << "fuzz/regressions/" << name << "/ is no target's folder";
  }
  for (const fuzz::Target& target : fuzz::kTargets) {
    const fs::path folder = kept / std::string(target.name);
    std::map<std::string, std::string> recorded = RecordedOutcomes(folder);
    for (const fs::path& input : FilesIn(folder, "")) {
      const std::string name = fs::relative(input, folder).generic_string();
      if (name == kOutcomesFile || name.starts_with("README")) continue;
      SCOPED_TRACE("fuzz/regressions/" + std::string(target.name) + "/" + name);
      const auto row = recorded.find(name);
      const std::string outcome = RunOn(target, input);
      if (row == recorded.end()) {
        ADD_FAILURE() << "no outcome recorded: add the line \"" << name << "  " << outcome << "\" to "
                      << (folder / kOutcomesFile).string() << " if that is what it should get";
        continue;
      }
      EXPECT_EQ(outcome, row->second);
      recorded.erase(row);
    }
    for (const auto& [name, outcome] : recorded) {
      ADD_FAILURE() << (folder / kOutcomesFile).string() << ": \"" << name
                    << "\" is no file of the folder, or the line is not NAME OUTCOME";
    }
  }
}

// Inputs far from any real file, for every target: nothing, one byte, and a
// run of zeroes. No picture or sound is made of them; a room file reads
// what it lacks as zeroes (tile 0, no object); settings without key codes
// are used with a warning.
TEST(FuzzInputs, TinyInputsGetTheirLoadersAnswer) {
  const std::vector<std::vector<uint8_t>> inputs = {{}, {0}, {0xFF}, std::vector<uint8_t>(4096, 0)};
  const std::map<std::string_view, fuzz::Outcome> expected = {
      {"png", fuzz::Outcome::kRefused},          {"wav", fuzz::Outcome::kRefused},
      {"ogg", fuzz::Outcome::kRefused},          {"room_tiles", fuzz::Outcome::kLoaded},
      {"room_objects", fuzz::Outcome::kLoaded},  {"settings", fuzz::Outcome::kWarned},
  };
  for (const fuzz::Target& target : fuzz::kTargets) {
    ASSERT_TRUE(expected.count(target.name)) << target.name;
    for (const std::vector<uint8_t>& bytes : inputs) {
      SCOPED_TRACE(std::string(target.name) + ", " + std::to_string(bytes.size()) + " bytes");
      EXPECT_EQ(std::string(fuzz::OutcomeName(target.run(bytes.data(), bytes.size()))),
                std::string(fuzz::OutcomeName(expected.at(target.name))));
    }
  }
}

}  // namespace
