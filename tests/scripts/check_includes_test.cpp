// scripts/check-includes over a copy of the game's folders: the tree as it
// stands passes, and each include planted in it fails with its message (or
// passes, where the rules allow it).
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/RunCommand.h"
#include "support/ScratchFolder.h"

namespace {

namespace fs = std::filesystem;
using run_command::CommandResult;
using run_command::Quote;
using run_command::RunCommand;

// Only these folders are copied into the scratch tree; plants under tools/ or tests/ create their
// folders as they go.
const char* const kGameFolders[] = {"platform", "core", "effects", "world", "dialog", "objects", "scenes"};
// The order as the check prints it: world/ and dialog/ share a floor, so neither may include the
// other.
const char* const kOrder = "(platform < core < effects < world, dialog < objects < scenes):";

struct Plant {
  const char* file;      // from the tree's root
  const char* line;      // added at its end
  const char* headline;  // what the check says after "FILE:LINE includes "; nullptr: it passes
  const char* detail;    // a line of the explanation that follows; nullptr: none checked
};

class CheckIncludesTest : public ::testing::Test {
 protected:
  // Each fixture gets a fresh copy of the game folders from the source tree, so a test may change
  // or remove files without touching the others.
  CheckIncludesTest() {
    fs::create_directory(tree_);
    for (const char* folder : kGameFolders) {
      fs::copy(fs::path(VARNHOLT_SOURCE_DIR) / folder, tree_ / folder, fs::copy_options::recursive);
    }
  }

  CommandResult Check() const {
    const std::string script = std::string(VARNHOLT_SOURCE_DIR) + "/scripts/check-includes";
    // Both paths are quoted so a source or scratch path with spaces reaches the script as one
    // argument.
    return RunCommand("bash " + Quote(script) + " " + Quote(tree_.string()));
  }

  // Runs the check with the plant's line added to its file, then puts the
  // file back as it was (or removes it when it was not there).
  void ExpectOutcome(const Plant& plant) const {
    SCOPED_TRACE(std::string(plant.file) + ": " + plant.line);
    const fs::path path = tree_ / plant.file;
    const bool existed = fs::exists(path);
    // kept holds the file's text before the plant and is written back once the check has run.
    const std::string kept = scratch::ReadText(path);
    const std::string planted = plant.line;
    const auto lines = std::count(kept.begin(), kept.end(), '\n') + std::count(planted.begin(), planted.end(), '\n');
    const std::string where = std::string(plant.file) + ":" + std::to_string(lines + 1);  // the plant's last line
    // Needed for plants in folders the copy lacks, such as tools/sim or tests/core.
    fs::create_directories(path.parent_path());
    // The trailing newline closes the plant's last line, so the file stays newline-terminated.
    WriteFile(path, kept + planted + "\n");
    const CommandResult result = Check();
    // The tree is restored before any expectation is checked, so each plant is judged against the
    // original tree plus that one plant.
    if (existed) {
      WriteFile(path, kept);
    } else {
      fs::remove(path);
    }
    if (!plant.headline) {
      EXPECT_EQ(result.status, 0) << result.out << result.err;
      return;
    }
    EXPECT_EQ(result.status, 1) << result.out << result.err;
    // The headline must appear as a whole line: the script's prefix, the file and line, then the
    // text after "includes ".
    EXPECT_NE(result.out.find("check-includes: " + where + " includes " + plant.headline + "\n"), std::string::npos)
        << result.out;
    if (plant.detail) {
      // Explanation lines are indented by two spaces; matching the full line keeps a detail from
      // matching inside a longer line.
      EXPECT_NE(result.out.find(std::string("\n  ") + plant.detail + "\n"), std::string::npos) << result.out;
    }
  }

  void ExpectOutcomes(const std::vector<Plant>& plants) const {
    for (const Plant& plant : plants) ExpectOutcome(plant);
    // A final clean run shows every plant was undone, since ExpectOutcome restores each file
    // whatever the check returned.
    ASSERT_EQ(Check().status, 0) << "the tree was not put back";
  }

  static void WriteFile(const fs::path& path, const std::string& text) {
    // Binary mode writes the text byte for byte, so no newline translation shifts the line numbers
    // the check reports.
    std::ofstream(path, std::ios::binary) << text;
  }

  // The tree sits one folder down, so that a path can lead out of it to a file.
  const scratch::ScratchFolder scratch_{"varnholt-check-includes"};
  // From world/Camera.cpp, "../../outside.h" climbs past world/ and tree/ to scratch_/outside.h, a
  // real file outside the tree.
  const fs::path tree_ = scratch_ / "tree";
};

TEST_F(CheckIncludesTest, TheTreeAsItStandsPasses) {
  const CommandResult result = Check();
  EXPECT_EQ(result.status, 0) << result.out << result.err;
  EXPECT_TRUE(result.out.starts_with("check-includes: only platform/ includes system headers")) << result.out;
}

// Each include is resolved as a compiler would before it is judged: relative to the including
// file, from the tree root, in angle brackets, or after the %: digraph.
TEST_F(CheckIncludesTest, AnIncludeIsCheckedAsTheCompilerFindsIt) {
  // Both files exist so the outside and tests/ includes resolve to real files.
  scratch_.Write("outside.h", "");
  scratch_.Write("tree/tests/support/Helper.h", "");
  const std::string crossing = std::string(" against the floor order ") + kOrder;
  // From world/Camera.cpp the parent step leads to objects/Obj.h, which the message names after
  // "that is".
  const std::string up = "\"../objects/Obj.h\" (that is objects/Obj.h)" + crossing;
  const std::string viaWorld = "\"world/../objects/Obj.h\" (that is objects/Obj.h)" + crossing;
  const std::string angled = "<objects/Obj.h>" + crossing;
  const std::string outside =
      "\"../../outside.h\", which leads out of the source tree (" + (scratch_ / "outside.h").string() + "):";
  const char* const mayInclude = "world/ may include only its own headers and those of platform/, core/ and effects/.";
  // A name that matches a header only when case is ignored fails, whether the folder, the file or,
  // as with camera.h beside Camera.cpp, a neighbour of the including file differs; a path built by
  // a macro fails as uncheckable.
  ExpectOutcomes({
      {"world/Camera.cpp", "#include \"../objects/Obj.h\"", up.c_str(), mayInclude},
      {"world/Camera.cpp", "#include \"world/../objects/Obj.h\"", viaWorld.c_str(), mayInclude},
      {"world/Camera.cpp", "#include <objects/Obj.h>", angled.c_str(), mayInclude},
      {"world/Camera.cpp", "%:  include \"../objects/Obj.h\"", up.c_str(), mayInclude},
      // A pair of allowed_crossings, however it is spelled, is the same pair.
      {"world/Room.cpp", "#include \"../objects/Obj.h\"", nullptr, nullptr},
      {"world/Camera.cpp", "#include \"Objects/Obj.h\"",
       "\"Objects/Obj.h\", which matches objects/Obj.h only when case is ignored:", nullptr},
      {"world/Camera.cpp", "#include \"objects/obj.h\"",
       "\"objects/obj.h\", which matches objects/Obj.h only when case is ignored:", nullptr},
      {"world/Camera.cpp", "#include \"Objects/Later.h\"",
       "\"Objects/Later.h\", which matches objects/ only when case is ignored:", nullptr},
      {"world/Camera.cpp", "#include \"camera.h\"",
       "\"camera.h\", which matches world/Camera.h only when case is ignored:", nullptr},
      {"world/Camera.cpp", "#include \"../../outside.h\"", outside.c_str(),
       "the game's folders include only the game's own headers."},
      {"world/Camera.cpp", "#include \"tests/support/Helper.h\"",
       "\"tests/support/Helper.h\", which is no header of the game's folders (platform/, core/, effects/, world/, "
       "dialog/, objects/ or scenes/):",
       "tools/, tests/, bench/ and fuzz/ stand above the game and may include it, never the other way round;"},
      {"world/Camera.cpp", "#define OBJ \"objects/Obj.h\"\n#include OBJ",
       "a path made by a macro (OBJ), which cannot be checked:", "write the header's path in quotes."},
  });
}

// The standard clock, thread and file headers fail in any game folder however the name is written,
// in quotes, with a space after # or behind ./; platform/, tools/ and tests/ may include them.
TEST_F(CheckIncludesTest, ClockThreadAndFileHeadersStayOutOfTheGamesFolders) {
  const char* const detail = "the game reads no clock, starts no thread and opens no file of its own; platform/ does that";
  ExpectOutcomes({
      {"core/Globals.cpp", "#include <chrono>", "<chrono>, a clock, thread or file header of the standard library:", detail},
      {"effects/SinScreen.cpp", "#include <ctime>", "<ctime>, a clock, thread or file header of the standard library:",
       detail},
      {"world/Camera.cpp", "#include <thread>", "<thread>, a clock, thread or file header of the standard library:", detail},
      {"dialog/DialogText.cpp", "# include <mutex>", "<mutex>, a clock, thread or file header of the standard library:",
       detail},
      {"objects/Obj.cpp", "#include \"future\"", "\"future\", a clock, thread or file header of the standard library:",
       detail},
      {"scenes/SceneState.cpp", "#include <condition_variable>",
       "<condition_variable>, a clock, thread or file header of the standard library:", detail},
      {"scenes/SceneState.cpp", "#include <filesystem>",
       "<filesystem>, a clock, thread or file header of the standard library:", detail},
      {"world/Room.cpp", "#include <./fstream>", "<./fstream>, a clock, thread or file header of the standard library:",
       detail},
      {"platform/Random.cpp", "#include <fstream>", nullptr, nullptr},
      {"tools/sim/Reader.cpp", "#include <chrono>", nullptr, nullptr},
      {"tests/core/reader_test.cpp", "#include <thread>", nullptr, nullptr},
  });
}

// A folder that includes a higher floor, or its neighbour on the same floor, is told which floors
// it may include; scenes/ on top may include objects/.
TEST_F(CheckIncludesTest, AFolderIsToldWhichFloorsItMayInclude) {
  const std::string crossing = std::string(" against the floor order ") + kOrder;
  const std::string core = "\"core/Globals.h\"" + crossing;
  const std::string world = "\"world/Camera.h\"" + crossing;
  const std::string objects = "\"objects/Obj.h\"" + crossing;
  const std::string scenes = "\"scenes/CreateNPC.h\"" + crossing;
  const std::string dialog = "\"dialog/DialogText.h\"" + crossing;
  // The core/ include is planted twice to check two lines of the same explanation, the second
  // pointing to core/Links.h and core/RunnerHooks.h.
  ExpectOutcomes({
      {"platform/Random.cpp", "#include \"core/Globals.h\"", core.c_str(), "platform/ may include only its own headers."},
      {"core/Globals.cpp", "#include \"objects/Obj.h\"", objects.c_str(),
       "core/ may include only its own headers and those of platform/."},
      {"core/Globals.cpp", "#include \"objects/Obj.h\"", objects.c_str(),
       "core/ reaches the parts above it only through core/Links.h and core/RunnerHooks.h: declare the function"},
      {"effects/SinScreen.cpp", "#include \"world/Camera.h\"", world.c_str(),
       "effects/ may include only its own headers and those of platform/ and core/."},
      {"world/Camera.cpp", "#include \"objects/Obj.h\"", objects.c_str(),
       "world/ may include only its own headers and those of platform/, core/ and effects/."},
      {"world/Camera.cpp", "#include \"dialog/DialogText.h\"", dialog.c_str(),
       "world/ and dialog/ stand on the same floor and do not include each other: move what both use down"},
      {"dialog/DialogText.cpp", "#include \"world/Camera.h\"", world.c_str(),
       "dialog/ may include only its own headers and those of platform/, core/ and effects/."},
      {"objects/Obj.cpp", "#include \"scenes/CreateNPC.h\"", scenes.c_str(),
       "objects/ may include only its own headers and those of platform/, core/, effects/, world/ and dialog/."},
      {"scenes/SceneState.cpp", "#include \"objects/Obj.h\"", nullptr, nullptr},
  });
}

// Unlike the clock headers, system headers fail in tools/ too; only platform/ passes.
TEST_F(CheckIncludesTest, SystemHeadersStayInPlatform) {
  const char* const detail =
      "only platform/ includes SDL, libpng, vorbis/ogg, POSIX or Linux headers; give the code a platform";
  ExpectOutcomes({
      {"world/Camera.cpp", "#include <unistd.h>", "<unistd.h>, a system header, outside platform/:", detail},
      {"scenes/SceneState.cpp", "#include \"sys/stat.h\"", "\"sys/stat.h\", a system header, outside platform/:",
       detail},
      {"tools/sim/Reader.cpp", "#include <SDL.h>", "<SDL.h>, a system header, outside platform/:", detail},
      {"platform/Random.cpp", "#include <unistd.h>", nullptr, nullptr},
  });
}

// Removing the one include that world/Room.cpp's listed crossing stands for leaves the list naming
// a crossing that is no longer made, which fails the check.
TEST_F(CheckIncludesTest, AListedCrossingNoLongerMadeFails) {
  const fs::path room = tree_ / "world" / "Room.cpp";
  std::string text = scratch::ReadText(room);
  const std::string include = "#include \"objects/Obj.h\"\n";
  // The exact line must be present, because the erase below needs a real position in the text.
  ASSERT_NE(text.find(include), std::string::npos);
  text.erase(text.find(include), include.size());
  WriteFile(room, text);
  const CommandResult result = Check();
  EXPECT_EQ(result.status, 1);
  EXPECT_NE(result.out.find("check-includes: allowed_crossings lists world/Room.cpp -> objects/Obj.h, which is not an "
                            "include against the floor order\n"),
            std::string::npos)
      << result.out;
}

}  // namespace
