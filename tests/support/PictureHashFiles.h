// Files of recorded picture checksums: the runner's picture= field
// (--picture-hash-passes) on chosen passes of a run, kept as text beside
// the tests that play the run again and hold them (tests/scenes for the
// scenes, tests/effects for the zooms).
//
// A file is comment lines that describe it, then one block per section: a
// comment line with the section's title, then lines "PASS HASH", or
// "FIRST-LAST HASH" for consecutive passes that all show one picture. The
// tests say which passes each section holds and how its run is played; the
// file holds only what the runner printed for them.
//
// With VARNHOLT_RECORD_PICTURES=1 in the environment a test records its
// sections into the file in place of comparing (scripts/record-pictures):
// the way to take a deliberate change of the pictures.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "support/RunnerTrace.h"
#include "support/ScratchFolder.h"

namespace picture_files {

// Passes held under one title, in ascending order.
struct Section {
  std::string title;  // the scene, as the file and the failure messages name it
  std::vector<size_t> passes;
};

inline std::vector<size_t> PassesFromTo(size_t first, size_t last) {
  std::vector<size_t> passes;
  for (size_t pass = first; pass <= last; ++pass) passes.push_back(pass);
  return passes;
}

// One run of the runner and the sections of it that a file holds.
struct Recording {
  std::string options;  // runner options besides the root, frames, keys, trace and picture passes
  std::string keys;     // the key script
  int zoom;             // the settings file's zoom line (the other lines: the built-in values)
  std::vector<Section> sections;
};

// The describing line of every file that says what its lines are.
inline const char* const kLineFormat =
    "Lines are \"PASS HASH\" or \"FIRST-LAST HASH\" for passes that all show one picture; scripts/record-pictures "
    "writes them.";

// A file of recorded checksums: its describing lines (without "# ") and its
// recordings, whose sections it holds in this order.
struct PictureFile {
  std::string name;  // its path under tests/ ("scenes/opening_picture_hashes.txt")
  std::vector<std::string> description;
  std::vector<Recording> recordings;
};

inline std::filesystem::path FilePath(const PictureFile& file) {
  return std::filesystem::path(VARNHOLT_SOURCE_DIR) / "tests" / file.name;
}

inline bool RecordingAsked() {
  const char* value = std::getenv("VARNHOLT_RECORD_PICTURES");
  return value && std::string(value) == "1";
}

// The blocks of a file as read: title -> (pass -> hash).
using Blocks = std::map<std::string, std::map<size_t, std::string>>;

inline Blocks ReadBlocks(const std::filesystem::path& path) {
  Blocks blocks;
  std::ifstream in(path);
  std::string title;
  for (std::string line; std::getline(in, line);) {
    if (line.empty()) continue;
    if (line[0] == '#') {
      title = line.substr(std::min(line.size(), line.find_first_not_of("# ")));
      continue;
    }
    std::istringstream fields(line);
    std::string passes, hash;
    fields >> passes >> hash;
    const size_t dash = passes.find('-');
    const size_t first = std::stoul(passes.substr(0, dash));
    const size_t last = dash == std::string::npos ? first : std::stoul(passes.substr(dash + 1));
    for (size_t pass = first; pass <= last; ++pass) blocks[title][pass] = hash;
  }
  return blocks;
}

// The block of one section: a line per run of consecutive passes that
// show the same picture.
inline std::string BlockText(const Section& section, const std::map<size_t, std::string>& hashes) {
  std::string text = "# " + section.title + "\n";
  const std::vector<size_t>& passes = section.passes;
  for (size_t i = 0; i < passes.size();) {
    const auto hash = hashes.find(passes[i]);
    const std::string value = hash == hashes.end() ? "?" : hash->second;
    size_t j = i + 1;
    while (j < passes.size() && passes[j] == passes[j - 1] + 1 && hashes.count(passes[j]) &&
           hashes.at(passes[j]) == value) {
      ++j;
    }
    text += std::to_string(passes[i]);
    if (j - i > 1) text += "-" + std::to_string(passes[j - 1]);
    text += " " + value + "\n";
    i = j;
  }
  return text;
}

// "100,250-300": the passes of the sections as the runner's pass list.
inline std::string PassList(const std::vector<Section>& sections) {
  std::vector<size_t> passes;
  for (const Section& section : sections) passes.insert(passes.end(), section.passes.begin(), section.passes.end());
  std::sort(passes.begin(), passes.end());
  std::string list;
  for (size_t i = 0; i < passes.size();) {
    size_t j = i + 1;
    while (j < passes.size() && passes[j] <= passes[j - 1] + 1) ++j;
    if (!list.empty()) list += ",";
    list += std::to_string(passes[i]);
    if (passes[j - 1] != passes[i]) list += "-" + std::to_string(passes[j - 1]);
    i = j;
  }
  return list;
}

// The built-in settings' values with the zoom line set.
inline std::string SettingsWithZoom(int zoom) {
  return "1\n1\n" + std::to_string(zoom) + "\n65\n83\n70\n68\n38\n40\n37\n39\n81\n";
}

// Plays the recording and returns its trace (a test failure when the run
// does not end normally after its last held pass).
inline runner_trace::Trace Play(const Recording& recording) {
  scratch::ScratchFolder root("varnholt-picture-files");
  runner_trace::CopyRooms(root.Path());
  std::ofstream(root / "settings.txt") << SettingsWithZoom(recording.zoom);
  size_t last = 0;
  for (const Section& section : recording.sections) {
    if (!section.passes.empty()) last = std::max(last, section.passes.back());
  }
  return runner_trace::PlayThrough(root.Path(), static_cast<int>(last) + 1, recording.keys,
                                   recording.options + " --picture-hash-passes " + PassList(recording.sections));
}

inline std::string Picture(const runner_trace::Trace& trace, size_t pass) {
  if (pass >= trace.size()) return "";
  const auto it = trace[pass].find("picture");
  return it == trace[pass].end() ? "" : it->second;
}

// Writes the file anew: its description, then every section of every
// recording, this recording's from `trace` and the others' as the file
// held them.
inline void Record(const PictureFile& file, size_t which, const runner_trace::Trace& trace) {
  const Blocks old = ReadBlocks(FilePath(file));
  std::string text;
  for (const std::string& line : file.description) text += "# " + line + "\n";
  for (size_t r = 0; r < file.recordings.size(); ++r) {
    for (const Section& section : file.recordings[r].sections) {
      std::map<size_t, std::string> hashes;
      if (r == which) {
        for (size_t pass : section.passes) hashes[pass] = Picture(trace, pass);
      } else if (old.count(section.title)) {
        hashes = old.at(section.title);
      }
      text += BlockText(section, hashes);
    }
  }
  std::ofstream(FilePath(file), std::ios::binary) << text;
  for (const Section& section : file.recordings[which].sections) {
    std::printf("%s: recorded \"%s\" (%zu passes)\n", file.name.c_str(), section.title.c_str(), section.passes.size());
  }
}

// Plays recording `which` of `file` and holds every pass of its sections to
// the file (or records them, see above). A mismatch names the section, the
// pass and the zoom; after a few, only their count per section follows.
// Returns the run's trace.
inline runner_trace::Trace HoldOrRecord(const PictureFile& file, size_t which) {
  const Recording& recording = file.recordings[which];
  runner_trace::Trace trace = Play(recording);
  if (::testing::Test::HasFailure()) return trace;
  if (RecordingAsked()) {
    Record(file, which, trace);
    return trace;
  }
  const Blocks blocks = ReadBlocks(FilePath(file));
  constexpr int kShown = 5;
  int wrong = 0;
  std::string counts;
  for (const Section& section : recording.sections) {
    const auto block = blocks.find(section.title);
    if (block == blocks.end()) {
      ADD_FAILURE() << file.name << " holds no section \"" << section.title
                    << "\"; record it with scripts/record-pictures";
      continue;
    }
    int wrongHere = 0;
    size_t firstWrong = 0;
    for (size_t pass : section.passes) {
      const auto recorded = block->second.find(pass);
      const std::string expected = recorded == block->second.end() ? "(none recorded)" : recorded->second;
      const std::string actual = Picture(trace, pass);
      if (actual == expected) continue;
      if (wrongHere++ == 0) firstWrong = pass;
      if (++wrong <= kShown) {
        ADD_FAILURE() << section.title << ": pass " << pass << ", zoom " << recording.zoom << ": picture=" << actual
                      << ", recorded " << expected;
      }
    }
    if (block->second.size() != section.passes.size()) {
      ADD_FAILURE() << file.name << ", \"" << section.title << "\": " << block->second.size()
                    << " passes recorded, the test holds " << section.passes.size()
                    << "; record them with scripts/record-pictures";
    }
    if (wrongHere > 0) {
      counts += "\n  " + section.title + ": " + std::to_string(wrongHere) + (wrongHere == 1 ? " pass" : " passes") +
                ", the first " + std::to_string(firstWrong);
    }
  }
  EXPECT_EQ(wrong, 0) << "passes at zoom " << recording.zoom << " whose picture differs from " << file.name << ":"
                      << counts;
  return trace;
}

// A trace field on a pass where a section begins or ends: the sections hold
// the scenes their titles name only while these hold.
struct Boundary {
  size_t pass;
  std::string field;
  std::string value;  // "" for a field the line does not have
};

inline void ExpectBoundaries(const runner_trace::Trace& trace, const std::vector<Boundary>& boundaries) {
  for (const Boundary& b : boundaries) {
    if (b.pass >= trace.size()) continue;  // a short trace has failed the test already
    const auto it = trace[b.pass].find(b.field);
    EXPECT_EQ(it == trace[b.pass].end() ? "" : it->second, b.value)
        << "pass " << b.pass << ": the scenes no longer begin and end on the passes the test holds";
  }
}

}  // namespace picture_files
