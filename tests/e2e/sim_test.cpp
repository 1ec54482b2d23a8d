// varnholt-sim: the real program on the headless backend.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/RunCommand.h"
#include "support/ScratchFolder.h"

namespace {

using run_command::BinPath;
using run_command::CommandResult;
using run_command::Quote;
using run_command::RunCommand;

// The trace lines of the output; any other line the program prints is not counted.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  // Only lines starting with "pass=" are kept, so `lines[i]` is the trace of pass i.
  for (std::string line; std::getline(in, line);) {
    if (line.starts_with("pass=")) lines.push_back(line);
  }
  return lines;
}

class SimTest : public ::testing::Test {
 protected:
  // The runner in an empty root folder: the built-in settings apply.
  CommandResult Sim(const std::string& args) {
    // `--root` points the runner at the empty scratch folder, and the caller's options follow as
    // one string.
    return RunCommand(Quote(BinPath("varnholt-sim")) + " --root " + Quote(root_.Path().string()) + " " + args);
  }
  scratch::ScratchFolder root_{"varnholt-sim-root"};
};

TEST_F(SimTest, TraceHasOneLinePerPassWithTheWindowFields) {
  CommandResult result = Sim("--frames 3 --trace");
  ASSERT_EQ(result.status, 0) << result.err;
  std::vector<std::string> lines = Lines(result.out);
  ASSERT_EQ(lines.size(), 3u) << result.out;
  for (int pass = 0; pass < 3; ++pass) {
    const std::string& line = lines[pass];
    EXPECT_TRUE(line.starts_with("pass=" + std::to_string(pass) + " ")) << line;
    // 480 x 432 is the 160 x 144 screen at zoom 3.
    EXPECT_NE(line.find(" window=480x432 "), std::string::npos) << line;  // zoom 3 by default
    EXPECT_NE(line.find(" caption=\"Varnholt\" "), std::string::npos) << line;
    EXPECT_NE(line.find(" clear=248,248,248"), std::string::npos) << line;
  }
}

TEST_F(SimTest, ScriptedKeyReachesThePassOfItsFrame) {
  // The script format is "FRAME KEY down|up". '#' starts a comment, which may also end a line, and
  // blank lines are skipped.
  root_.Write("keys.txt", "# zoom key 2 in pass 5\n\n5 2 down\n6 2 up   # released\n");
  CommandResult result = Sim("--frames 7 --trace --keys " + Quote(root_ / "keys.txt"));
  ASSERT_EQ(result.status, 0) << result.err;
  std::vector<std::string> lines = Lines(result.out);
  ASSERT_EQ(lines.size(), 7u);
  // Pass 4 still shows the default window. Pass 5, the key's own frame, already shows zoom 2 with
  // its caption, and pass 6 keeps that zoom after the release.
  EXPECT_NE(lines[4].find(" window=480x432 caption=\"Varnholt\" "), std::string::npos) << lines[4];
  EXPECT_NE(lines[5].find(" window=320x288 caption=\"Varnholt (Zoomed 2x)\" "), std::string::npos) << lines[5];
  EXPECT_NE(lines[6].find(" window=320x288 "), std::string::npos) << lines[6];
}

TEST_F(SimTest, ShotSavesTheWindowsPictureAfterThePass) {
  // `--shot FRAME:FILE` saves the window after pass 1 of the two passes run.
  CommandResult result = Sim("--frames 2 --shot 1:" + Quote(root_ / "one.png"));
  ASSERT_EQ(result.status, 0) << result.err;
  std::ifstream png(root_ / "one.png", std::ios::binary);
  std::string header(24, '\0');
  ASSERT_TRUE(png.read(header.data(), 24)) << "no picture written";
  EXPECT_EQ(header.substr(0, 8), "\x89PNG\r\n\x1a\n");
  // Reads a big-endian 32-bit value. In a PNG the IHDR width and height follow the 8-byte
  // signature and the chunk's length and type, at bytes 16 and 20.
  auto be32 = [&](int at) {
    return (static_cast<unsigned char>(header[at]) << 24) | (static_cast<unsigned char>(header[at + 1]) << 16) |
           (static_cast<unsigned char>(header[at + 2]) << 8) | static_cast<unsigned char>(header[at + 3]);
  };
  // The picture has the window's zoomed size, not the 160 x 144 screen size.
  EXPECT_EQ(be32(16), 480);
  EXPECT_EQ(be32(20), 432);
}

// A shot asked for pass 5 of a two-pass run is an error with exit status 2.
TEST_F(SimTest, ShotOfAPassNeverReachedIsAnError) {
  CommandResult result = Sim("--frames 2 --shot 5:" + Quote(root_ / "late.png"));
  EXPECT_EQ(result.status, 2);
  EXPECT_NE(result.err.find("before pass 5"), std::string::npos) << result.err;
}

TEST_F(SimTest, BadCommandLinesAndKeyScriptsGiveAClearError) {
  struct Case {
    std::string args;
    std::string script;  // written to keys.txt when not empty
    std::string message;
  };
  // Every case must end with status 2 and the given message. "--warp 0:2:193" is rejected only
  // because its FRAME is 0.
  const std::vector<Case> cases = {
      {"--frames many", "", "--frames needs a number"},
      {"--shot 3", "", "--shot needs FRAME:FILE.png"},
      {"--frobnicate", "", "unknown option \"--frobnicate\""},
      {"--warp 0:2:193", "", "--warp needs FRAME:MAP:ROOM with FRAME 1 or more"},
      {"--warp 5:2", "", "--warp needs FRAME:MAP:ROOM"},
      {"--root /nonexistent/folder", "", "cannot enter root folder \"/nonexistent/folder\""},
      {"--keys KEYS", "0 A down\n1 A sideways\n", "line 2: expected down or up"},
      {"--keys KEYS", "x A down\n", "line 1: frame \"x\""},
      {"--keys KEYS", "3 ESCAPE down\n", "line 1: unknown key \"ESCAPE\""},
      {"--keys KEYS", "3 256 down\n", "unknown key \"256\""},
      {"--keys KEYS", "3 A\n", "line 1: expected \"FRAME KEY down|up\""},
      {"--keys KEYS", "3 A down now\n", "line 1: expected \"FRAME KEY down|up\""},
  };
  for (const Case& c : cases) {
    std::string args = c.args;
    if (!c.script.empty()) {
      root_.Write("keys.txt", c.script);
      // Swaps the KEYS placeholder for the quoted path of the script just written.
      args.replace(args.find("KEYS"), 4, Quote(root_ / "keys.txt"));
    }
    CommandResult result = Sim("--frames 1 " + args);
    EXPECT_EQ(result.status, 2) << c.args;
    EXPECT_NE(result.err.find(c.message), std::string::npos) << c.args << ": " << result.err;
  }
}

TEST_F(SimTest, AKeyScriptIsARegularFileOfAtMostFourMiB) {
  // The keys of the zoom test at the end of a file of exactly the limit,
  // after a comment that fills it up; one byte more is too large.
  const size_t limit = size_t{4} << 20;
  const std::string keys = "5 2 down\n6 2 up\n";
  // Worked sizes: the limit is 4194304 bytes and `keys` is 16 bytes. One "#", limit - 18 dashes,
  // one newline and the keys add up to exactly the limit.
  const std::string filled = "#" + std::string(limit - keys.size() - 2, '-') + "\n" + keys;
  ASSERT_EQ(filled.size(), limit);
  root_.Write("limit.txt", filled);
  root_.Write("over.txt", filled + "\n");
  std::filesystem::create_directory(root_ / "folder");
  // Nobody writes to the pipe: opening it for reading would wait for ever.
  ASSERT_EQ(RunCommand("mkfifo " + Quote(root_ / "pipe")).status, 0);

  // Six passes reach pass 5, where the zoom key must still act after the file's 4 MiB comment.
  CommandResult accepted = Sim("--frames 6 --trace --keys " + Quote(root_ / "limit.txt"));
  ASSERT_EQ(accepted.status, 0) << accepted.err;
  std::vector<std::string> lines = Lines(accepted.out);
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_NE(lines[5].find(" window=320x288 "), std::string::npos) << lines[5];

  struct Case {
    std::string path;
    std::string reason;
  };
  // A folder, a character device, a pipe, a file one byte too large and a missing path. Open
  // failures name the system error in brackets. The device and the pipe are refused as not regular
  // files.
  const std::vector<Case> cases = {
      {(root_ / "folder").string(), "cannot be opened (Is a directory)"},
      {"/dev/zero", "cannot be opened (not a regular file)"},
      {(root_ / "pipe").string(), "cannot be opened (not a regular file)"},
      {(root_ / "over.txt").string(), "larger than 4 MiB"},
      {"/nonexistent/keys.txt", "cannot be opened (No such file or directory)"},
  };
  for (const Case& c : cases) {
    CommandResult result = Sim("--frames 1 --trace --keys " + Quote(c.path));
    EXPECT_EQ(result.status, 2) << c.path;
    // Standard error must be exactly this one line, and standard output must be empty: the run
    // stops before any pass is traced.
    EXPECT_EQ(result.err, "varnholt-sim: key script \"" + c.path + "\": " + c.reason + "\n") << c.path;
    EXPECT_EQ(result.out, "") << c.path;
  }
}

TEST_F(SimTest, WarpAsksForAMapWarpBeforeItsPass) {
  // In a new game, after the landing ripple (passes 0 to 119): the warp
  // distorts from its own pass on and swaps the room halfway.
  std::filesystem::copy(BinPath("Rooms"), root_.Path() / "Rooms", std::filesystem::copy_options::recursive);
  // `--new-game` needs the Rooms folder, copied into the root because `--root` replaces the binary
  // folder.
  CommandResult result = Sim("--new-game --frames 300 --trace --warp 130:2:193");
  ASSERT_EQ(result.status, 0) << result.err;
  std::vector<std::string> lines;
  for (const std::string& line : Lines(result.out)) {
    if (line.starts_with("pass=")) lines.push_back(line);
  }
  ASSERT_EQ(lines.size(), 300u);
  // Pass 129 is undistorted. From pass 130 the warp distorts the picture while room 194 still
  // shows, and by pass 299 the halfway swap has reached room 193.
  EXPECT_NE(lines[129].find(" distort=0 "), std::string::npos) << lines[129];
  EXPECT_NE(lines[130].find(" distort=1 "), std::string::npos) << lines[130];
  EXPECT_NE(lines[130].find(" room=194 "), std::string::npos) << lines[130];
  EXPECT_NE(lines[299].find(" room=193 "), std::string::npos) << lines[299];
}

// Starting in / means the runner must locate its own binary folder rather than rely on the working
// directory.
TEST_F(SimTest, RunsInTheExecutablesFolderByDefault) {
  // No --root: the build's bin/ folder, which holds the Rooms folder.
  CommandResult result =
      RunCommand("cd / && " + Quote(BinPath("varnholt-sim")) + " --frames 2 --trace");
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(Lines(result.out).size(), 2u);
}

TEST_F(SimTest, TerminationSignalEndsAsAFatalError) {
  // The runner without --frames runs until stopped; SIGTERM once it has
  // presented its first pass.
  const std::string out = root_ / "trace.txt";
  // The runner starts in the background with its trace going to a file. The shell polls up to 600
  // times, every 0.05 s, for the first "pass=" line, then sends SIGTERM. It waits for the runner's
  // status, extracts the "signal!:15" marker from the trace, and exits with that status.
  CommandResult result = RunCommand(
      Quote(BinPath("varnholt-sim")) + " --root " + Quote(root_.Path().string()) + " --trace >" +
      Quote(out) + " & pid=$!; for i in $(seq 600); do grep -q pass= " + Quote(out) +
      " && break; sleep 0.05; done; kill -TERM $pid; wait $pid; status=$?; grep -a -o 'signal!:15' " +
      Quote(out) + "; exit $status");
  // 255 is the fatal-error status, the same one the game gives without a display.
  EXPECT_EQ(result.status, 255);
  // The trace must hold the marker exactly once.
  EXPECT_EQ(result.out, "signal!:15\n");
  EXPECT_NE(result.err.find("Received Signal"), std::string::npos) << result.err;
}

}  // namespace
