// The story of the first rooms played on the headless runner from a new
// game: the fairies of room 194, the trigger's dialog and Tolvra's music at
// the left edge, the departing fairy, Tolvra's introduction with the book
// drop in between, and the touch of the book that writes "surprise.bin"
// and starts the opening again.
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/RunnerTrace.h"
#include "support/StoryKeys.h"

namespace fs = std::filesystem;

namespace {

using runner_trace::Trace;

// The story's route up to the end of Tolvra's introduction, then straight
// up and right to the book (dialogs 19 and 20) without the try at the
// guarded right edge that StoryKeys() makes: the opening starts on pass
// 3809, where the tests below expect it, and each of the marker test's
// runs takes 3810 passes (the whole route reaches the opening on 4256).
const std::string kStoryKeys = story_keys::StoryKeysThroughHerIntroduction() +
                               "3120 UP down\n3130 UP up\n3133 RIGHT down\n3195 RIGHT up\n3198 UP down\n3215 UP up\n" +
                               story_keys::TapsOf("A", {3478, 3809});

class StoryRunnerTest : public ::testing::Test {
 protected:
  void SetUp() override { runner_trace::CopyRooms(root_.Path()); }

  Trace Play(const std::string& keys, int frames) {
    return runner_trace::PlayThrough(root_.Path(), frames, keys, "--new-game");
  }

  // The first pass from `from` on whose field `key` reads `value`, or -1.
  static int First(const Trace& lines, int from, const std::string& key,
                   const std::string& value) {
    for (size_t i = static_cast<size_t>(from); i < lines.size(); ++i) {
      const auto it = lines[i].find(key);
      if (it != lines[i].end() && it->second == value) return static_cast<int>(i);
    }
    return -1;
  }

  scratch::ScratchFolder root_{"varnholt-story"};
};

TEST_F(StoryRunnerTest, TheStoryPlaysThroughToTheMarkerFileAndTheOpening) {
  const Trace lines = Play(kStoryKeys, 3830);
  ASSERT_EQ(lines.size(), 3830u);

  // The trigger: the dialog opens with the hero at the edge; the music and
  // the scroll start on the pass that closes it.
  const int edge = First(lines, 830, "hero", "-4,66");
  ASSERT_GT(edge, 0);
  EXPECT_EQ(lines[edge].at("dialog"), "1");
  EXPECT_EQ(lines[edge].at("music"), "0");
  const int scroll = First(lines, edge, "scroll", "1");
  EXPECT_EQ(scroll, 1089);
  EXPECT_EQ(lines[scroll].at("music"), "1");
  EXPECT_EQ(lines[scroll].at("room"), "194");
  EXPECT_EQ(First(lines, scroll, "room", "193"), scroll + 48);

  // Tolvra's scene actor appears once the pond fairy has gone (and takes
  // her first step in the pass that places her), and her scene hands the
  // screen to the book drop at its frame 213.
  const int tolvra = First(lines, scroll, "tolvra", "1");
  ASSERT_GT(tolvra, 1994);
  const int drop = First(lines, tolvra, "state", "TolvraDropBookState");
  ASSERT_GT(drop, 0);
  EXPECT_EQ(lines[drop - 1].at("tolvra"), "213");
  EXPECT_EQ(lines[drop].at("fade"), "1");
  const int back = First(lines, drop, "state", "GameState");
  EXPECT_EQ(back - drop, 243);  // slide 192, count 30, wait, resume, 17 up, end, hand back
  const int faded = First(lines, back, "tolvra", "231");
  ASSERT_GT(faded, 0);
  EXPECT_EQ(lines[faded].at("fade"), "-1.56");

  // The touch of the book: full white, two dialogs, then the opening with
  // the marker written and the story music stopped.
  const int white = First(lines, back, "fade", "1.04");
  ASSERT_GT(white, 0);
  EXPECT_EQ(lines[white].at("hero"), "120,88");
  const int opening = First(lines, white, "state", "IntroState");
  EXPECT_EQ(opening, 3809);
  EXPECT_EQ(lines[opening - 1].at("marker"), "0");
  EXPECT_EQ(lines[opening].at("marker"), "1");
  EXPECT_EQ(lines[opening - 1].at("music"), "1");
  EXPECT_EQ(lines[opening].at("music"), "0");
  ASSERT_TRUE(fs::exists(root_ / "surprise.bin"));
  EXPECT_EQ(fs::file_size(root_ / "surprise.bin"), 0u);
}

// The lines of `text` that mention `word`.
std::vector<std::string> LinesWith(const std::string& text, const std::string& word) {
  std::vector<std::string> found;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    if (line.find(word) != std::string::npos) found.push_back(line);
  }
  return found;
}

// What stands at "surprise.bin" when the story ends is never written over
// or through: a link (to a file that holds data, or to nothing) stays as it
// was, and where no marker can be made, one line on standard error names it
// and says why. The flag is set all the same, and the opening starts.
TEST_F(StoryRunnerTest, TheMarkerFileChangesNothingThatStandsInItsPlace) {
  scratch::ScratchFolder elsewhere{"varnholt-story-elsewhere"};
  const fs::path marker = root_ / "surprise.bin";
  const fs::path data = elsewhere / "data.txt";
  const fs::path nowhere = elsewhere / "made-by-the-game";
  struct Case {
    const char* name;
    void (*make)(const fs::path& marker, const fs::path& data, const fs::path& nowhere);
    const char* because;  // the reason in the line on standard error; nullptr: no line
    bool link = false;    // a link stands there, and stays
  } cases[] = {
      {"a file that holds data", [](const fs::path& m, const fs::path&, const fs::path&) { std::ofstream(m) << "abc"; },
       nullptr},
      {"a link to a file that holds data",
       [](const fs::path& m, const fs::path& d, const fs::path&) { fs::create_symlink(d, m); },
       "a symbolic link is in its place, and links are not followed", true},
      {"a dangling link", [](const fs::path& m, const fs::path&, const fs::path& n) { fs::create_symlink(n, m); },
       "a symbolic link is in its place, and links are not followed", true},
      {"a folder", [](const fs::path& m, const fs::path&, const fs::path&) { fs::create_directory(m); },
       "Is a directory"},
      // Also for a superuser, whom the system would let write there.
      {"a read-only folder",
       [](const fs::path& m, const fs::path&, const fs::path&) {
         std::ofstream(m.parent_path() / "keys.txt");  // the one file the runner's helper writes there
         fs::permissions(m.parent_path(), fs::perms::owner_read | fs::perms::owner_exec);
       },
       "Permission denied"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::ofstream(data) << "data of another program";
    c.make(marker, data, nowhere);
    const runner_trace::SimRun run = runner_trace::RunSim(root_.Path(), 3810, kStoryKeys, "--new-game");
    fs::permissions(root_.Path(), fs::perms::owner_all);
    EXPECT_EQ(run.status, 0) << run.otherOutput;
    ASSERT_EQ(run.trace.size(), 3810u) << run.otherOutput;
    EXPECT_EQ(run.trace[3809].at("state"), "IntroState");
    EXPECT_EQ(run.trace[3809].at("marker"), "1");
    EXPECT_EQ(scratch::ReadText(data), "data of another program");
    EXPECT_FALSE(fs::exists(nowhere));
    EXPECT_EQ(fs::is_symlink(fs::symlink_status(marker)), c.link);
    const std::vector<std::string> lines = LinesWith(run.otherOutput, "surprise.bin");
    if (c.because) {
      EXPECT_EQ(lines, std::vector<std::string>{std::string("surprise.bin: cannot be written (") + c.because + ")"});
    } else {
      EXPECT_EQ(lines, std::vector<std::string>{}) << run.otherOutput;
      EXPECT_EQ(scratch::ReadText(marker), "abc");
    }
    fs::remove_all(marker);
  }
}

}  // namespace
