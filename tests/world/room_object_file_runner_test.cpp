// A new game on the headless runner in a root where the start room's object
// file (Rooms\2\C2O.Bin, which places its fairies and the story trigger)
// cannot be read. Something that stands in its place and cannot be opened
// gets one line on standard error naming the file and the reason; a missing
// file is a room without characters and gets no word. Either way the room is
// built without its characters and the game goes on: the hero walks up to
// where the fairy stands, talks, and no dialog opens.
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "support/RunnerTrace.h"
#include "support/StoryKeys.h"

namespace {

namespace fs = std::filesystem;

// The story's first steps: up to the fairy and a word with her on pass 203
// (dialog 12 opens on that pass when she stands there).
const std::string kToTheFairy =
    "130 RIGHT down\n180 RIGHT up\n183 UP down\n198 UP up\n" + story_keys::TapsOf("A", {203});
constexpr int kPasses = 260;
constexpr size_t kTalked = 203;

struct Case {
  const char* name;
  std::function<void(const fs::path&)> make;  // puts it in the object file's place
  const char* because;                        // the reason on standard error; nullptr: no word
};

bool AnyDialog(const runner_trace::Trace& trace) {
  for (const auto& line : trace) {
    if (line.count("dialog") && line.at("dialog") == "1") return true;
  }
  return false;
}

TEST(RoomObjectFileRunnerTest, TheStartRoomsCharactersAnswerWithTheirFile) {
  const scratch::ScratchFolder root("varnholt-room-objects-intact");
  runner_trace::CopyRooms(root.Path());
  const runner_trace::SimRun run = runner_trace::RunSim(root.Path(), kPasses, kToTheFairy, "--new-game");
  EXPECT_EQ(run.status, 0) << run.otherOutput;
  ASSERT_EQ(run.trace.size(), static_cast<size_t>(kPasses)) << run.otherOutput;
  EXPECT_EQ(run.trace[kTalked].at("dialog"), "1");
  EXPECT_EQ(run.otherOutput, "");
}

TEST(RoomObjectFileRunnerTest, AnUnreadableObjectFileIsNamedAndTheRoomHasNoCharacters) {
  const Case cases[] = {
      {"a folder", [](const fs::path& file) { fs::create_directory(file); }, "Is a directory"},
      {"a pipe nobody writes",
       [](const fs::path& file) { ASSERT_EQ(std::system(("mkfifo '" + file.string() + "'").c_str()), 0); },
       "not a regular file"},
      {"a link to itself", [](const fs::path& file) { fs::create_symlink(file.filename(), file); },
       "Too many levels of symbolic links"},
      {"a link that leads nowhere", [](const fs::path& file) { fs::create_symlink("nowhere.Bin", file); },
       "No such file or directory"},
      {"nothing", [](const fs::path&) {}, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const scratch::ScratchFolder root("varnholt-room-objects");
    runner_trace::CopyRooms(root.Path());
    const fs::path file = root / "Rooms" / "2" / "C2O.Bin";
    ASSERT_TRUE(fs::remove(file));
    c.make(file);
    const runner_trace::SimRun run = runner_trace::RunSim(root.Path(), kPasses, kToTheFairy, "--new-game");
    EXPECT_EQ(run.status, 0) << run.otherOutput;
    EXPECT_EQ(run.trace.size(), static_cast<size_t>(kPasses)) << run.otherOutput;
    EXPECT_FALSE(AnyDialog(run.trace)) << "a character of room 194 answered";
    EXPECT_EQ(run.otherOutput, c.because ? std::string("Rooms\\2\\C2O.Bin: cannot be opened (") + c.because +
                                               "); room 194 is built without its characters\n"
                                         : "");
  }
}

}  // namespace
