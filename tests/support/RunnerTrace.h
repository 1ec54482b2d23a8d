// Helpers for tests that run varnholt-sim: running it (through RunCommand)
// in a root folder of the test's own, and reading its trace lines
// ("pass=3 state=GameState ...") into fields.
//
// Only lines that begin with "pass=" are trace lines; whatever else the
// program prints (on standard output or standard error) is kept apart for
// failure messages and never counted or parsed. A trace that is shorter
// than a test expects fails the test with a message; asking for a pass the
// trace does not hold never reads past its end.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "support/RunCommand.h"
#include "support/ScratchFolder.h"

namespace runner_trace {

using run_command::Quote;
using scratch::ReadText;

// The key=value fields of one trace line, by key.
using TraceLine = std::map<std::string, std::string>;

inline TraceLine ParseLine(const std::string& line) {
  TraceLine fields;
  std::istringstream in(line);
  for (std::string token; in >> token;) {
    const size_t equals = token.find('=');
    if (equals != std::string::npos) fields[token.substr(0, equals)] = token.substr(equals + 1);
  }
  return fields;
}

inline bool IsTraceLine(const std::string& line) { return line.rfind("pass=", 0) == 0; }

// The trace lines of one run, one per pass. Indexing past the end adds a
// test failure and gives an empty line (whose fields `at` then refuses).
class Trace {
 public:
  void Add(const std::string& line) {
    text_.push_back(line);
    lines_.push_back(ParseLine(line));
  }
  size_t size() const { return lines_.size(); }
  bool empty() const { return lines_.empty(); }
  const TraceLine& operator[](size_t pass) const {
    if (pass < lines_.size()) return lines_[pass];
    ADD_FAILURE() << "the trace holds " << lines_.size() << " passes; pass " << pass << " was asked for";
    static const TraceLine kNone;
    return kNone;
  }
  // The line of `pass` as the program printed it ("" past the end, with a failure).
  const std::string& Text(size_t pass) const {
    if (pass < text_.size()) return text_[pass];
    (void)operator[](pass);
    static const std::string kNone;
    return kNone;
  }
  std::vector<TraceLine>::const_iterator begin() const { return lines_.begin(); }
  std::vector<TraceLine>::const_iterator end() const { return lines_.end(); }
  const std::vector<TraceLine>& Lines() const { return lines_; }

 private:
  std::vector<std::string> text_;
  std::vector<TraceLine> lines_;
};

// One entry of a trace line's `playing` field, "CHANNEL:NAME:VOLUME:RATE",
// each part as printed.
struct PlayingChannel {
  std::string channel;
  std::string name;
  std::string volume;
  std::string rate;
};

// The channels playing at the end of a pass, in the order listed (none when
// the line has no `playing` field).
inline std::vector<PlayingChannel> Playing(const TraceLine& line) {
  std::vector<PlayingChannel> channels;
  const auto field = line.find("playing");
  if (field == line.end()) return channels;
  std::istringstream entries(field->second);
  for (std::string entry; std::getline(entries, entry, ',');) {
    // NAME may hold colons (a disk path): the channel is before the first,
    // volume and rate after the last two.
    const size_t first = entry.find(':');
    const size_t last = entry.rfind(':');
    const size_t middle = last == std::string::npos || last == 0 ? std::string::npos : entry.rfind(':', last - 1);
    if (first == std::string::npos || middle == std::string::npos || middle <= first) {
      ADD_FAILURE() << "not CHANNEL:NAME:VOLUME:RATE: \"" << entry << "\"";
      continue;
    }
    channels.push_back({entry.substr(0, first), entry.substr(first + 1, middle - first - 1),
                        entry.substr(middle + 1, last - middle - 1), entry.substr(last + 1)});
  }
  return channels;
}

// A channel's time of playing one sound: the passes from `first` to `last`
// on which `playing` lists channel `channel` with `name`.
struct PlayedSpan {
  std::string channel;
  std::string name;
  size_t first;
  size_t last;
};

// Every span of a trace, in the order they begin. A channel that is listed
// again after a pass without it, or with another name, begins a new span.
template <typename Lines>
std::vector<PlayedSpan> PlayedSpans(const Lines& lines) {
  std::vector<PlayedSpan> spans;
  std::map<std::string, size_t> open;  // channel -> index in `spans`, listed on the pass before
  size_t pass = 0;
  for (const TraceLine& line : lines) {
    std::map<std::string, size_t> now;
    for (const PlayingChannel& channel : Playing(line)) {
      const auto it = open.find(channel.channel);
      if (it != open.end() && spans[it->second].name == channel.name) {
        spans[it->second].last = pass;
        now[channel.channel] = it->second;
      } else {
        now[channel.channel] = spans.size();
        spans.push_back({channel.channel, channel.name, pass, pass});
      }
    }
    open = std::move(now);
    ++pass;
  }
  return spans;
}

struct SimRun {
  int status = -1;          // the runner's exit status (-1: it could not be started)
  Trace trace;              // the "pass=" lines of its standard output
  std::string otherOutput;  // everything else it printed, standard error last
};

// Copies the built room files into `root` (the runner reads "Rooms/" there).
inline void CopyRooms(const std::filesystem::path& root) {
  std::filesystem::copy(std::filesystem::path(VARNHOLT_BIN_DIR) / "Rooms", root / "Rooms",
                        std::filesystem::copy_options::recursive);
}

// Runs varnholt-sim with `root` as its root folder for `frames` passes with
// the key script `keys` and the trace on; `options` are further runner
// options, already quoted ("--new-game --shot 5:'/tmp/x/a.png'"). The key
// script is written into `root` as keys.txt; the program's output goes
// through files of RunCommand's own.
inline SimRun RunSim(const std::filesystem::path& root, int frames, const std::string& keys,
                     const std::string& options = "") {
  std::ofstream(root / "keys.txt", std::ios::binary) << keys;
  const run_command::CommandResult result =
      run_command::RunCommand(Quote(run_command::BinPath("varnholt-sim")) + " --root " + Quote(root.string()) +
                              " --trace --frames " + std::to_string(frames) + " --keys " +
                              Quote((root / "keys.txt").string()) + " " + options);
  SimRun run;
  run.status = result.status;
  std::istringstream lines(result.out);
  for (std::string line; std::getline(lines, line);) {
    if (IsTraceLine(line)) {
      run.trace.Add(line);
    } else {
      run.otherOutput += line + "\n";
    }
  }
  run.otherOutput += result.err;
  return run;
}

// RunSim for a run that must end normally after all its passes: a test
// failure with the program's other output unless it exits with status 0
// and traced exactly `frames` passes.
inline Trace PlayThrough(const std::filesystem::path& root, int frames, const std::string& keys,
                         const std::string& options = "") {
  SimRun run = RunSim(root, frames, keys, options);
  EXPECT_EQ(run.status, 0) << "varnholt-sim failed:\n" << run.otherOutput;
  EXPECT_EQ(run.trace.size(), static_cast<size_t>(frames))
      << "the trace is not one line per pass; the program printed:\n"
      << run.otherOutput;
  return std::move(run.trace);
}

}  // namespace runner_trace
