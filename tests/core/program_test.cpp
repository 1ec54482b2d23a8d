// The real program run headless through the runner (varnholt-sim): window
// size, caption, trace fields and the picture at chosen passes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "platform/PixelBuffer.h"
#include "support/RunnerTrace.h"

namespace {

namespace fs = std::filesystem;

using runner_trace::Quote;
using runner_trace::SimRun;

// The value of field `name` in a trace line ("zoom=3" -> "3"; quoted values unquoted).
std::string Field(const std::string& line, const std::string& name) {
  // A space goes before both the line and the key, so a name matches only at the start of a field,
  // and the first field matches too: "xzoom=3" holds no field "zoom".
  const std::string key = " " + name + "=";
  const size_t at = (" " + line).find(key);
  if (at == std::string::npos) return "<missing>";
  // at counts in the prefixed line, hence the -1; for "zoom=3" the key " zoom=" is at 0, so begin
  // = 0 + 6 - 1 = 5, the index of '3' in the line.
  size_t begin = at + key.size() - 1;
  if (line[begin] == '"') {
    const size_t end = line.find('"', begin + 1);
    // The value sits between the quotes; with no closing quote, find gives npos and substr returns
    // the rest of the line.
    return line.substr(begin + 1, end - begin - 1);
  }
  // An unquoted value runs to the next space, or to the end of the line when find gives npos.
  return line.substr(begin, line.find(' ', begin) - begin);
}

class ProgramTest : public ::testing::Test {
 protected:
  void Write(const std::string& name, const std::string& text) { root_.Write(name, text); }

  // Runs the runner in the scratch root (which holds a copy of the room
  // files); the trace lines as printed, one per pass.
  SimRun Simulate(int frames, const std::string& keys, const std::vector<std::string>& shots,
                  bool newGame = false) {
    // The rooms are copied only on this fixture's first run; later runs in the same test reuse
    // them.
    if (!fs::exists(root_ / "Rooms")) runner_trace::CopyRooms(root_.Path());
    std::string options = newGame ? "--new-game" : "";
    // Each shot is "pass:path", quoted and added as its own --shot option.
    for (const auto& shot : shots) options += " --shot " + Quote(shot);
    return runner_trace::RunSim(root_.Path(), frames, keys, options);
  }

  scratch::ScratchFolder root_{"varnholt-program"};
};

// Every pixel equals the top-left pixel of its zoom x zoom block.
bool PixelDoubled(const platform::PixelBuffer& picture, int zoom) {
  for (int y = 0; y < picture.Height(); ++y) {
    for (int x = 0; x < picture.Width(); ++x) {
      // x - x % zoom is the left edge of x's block (zoom 3, x 7 gives 6), and likewise for y; with
      // zoom 1 every pixel passes.
      if (picture.ReadPixel(x, y) != picture.ReadPixel(x - x % zoom, y - y % zoom)) return false;
    }
  }
  return true;
}

TEST_F(ProgramTest, NewGameWithZoomAndSpeedKeys) {
  // Each script line names a pass, a key and down or up; here the key is held for one pass.
  const std::string keys =
      "100 2 down\n101 2 up\n"  // zoom 2
      "200 Q down\n201 Q up\n";  // fast mode
  const SimRun run = Simulate(300, keys,
                              {"50:" + (root_ / "zoom3.png").string(),
                               "150:" + (root_ / "zoom2.png").string()},
                              true);
  ASSERT_EQ(run.status, 0) << run.otherOutput;
  // The runner prints one trace line per pass, so 300 passes give 300 lines.
  ASSERT_EQ(run.trace.size(), 300u);

  struct Expect {
    int pass;
    std::map<std::string, std::string> fields;
  } expected[] = {
      {0, {{"window", "480x432"}, {"caption", "Varnholt"}, {"zoom", "3"}, {"rate", "60"},
           {"effects", "1"}, {"marker", "0"}, {"state", "GameState"},
           {"clear", "248,208,136"}}},
      {99, {{"window", "480x432"}, {"zoom", "3"}}},
      {100, {{"window", "320x288"}, {"caption", "Varnholt (Zoomed 2x)"}, {"zoom", "2"},
             {"clear", "248,248,248"}, {"rate", "60"}}},
      {200, {{"window", "320x288"}, {"rate", "65535"}, {"zoom", "2"}}},
      {299, {{"rate", "65535"}, {"caption", "Varnholt (Zoomed 2x)"}}},
  };
  // Only the listed fields are checked at each pass; zoom 2 shows from pass 100, the pass its key
  // goes down, and 480x432 and 320x288 are 160x144 times 3 and times 2.
  for (const auto& e : expected) {
    for (const auto& [name, value] : e.fields) {
      EXPECT_EQ(Field(run.trace.Text(e.pass), name), value) << "pass " << e.pass << ": " << run.trace.Text(e.pass);
    }
  }

  struct Picture {
    const char* file;
    int width, height, zoom;
  } pictures[] = {{"zoom3.png", 480, 432, 3}, {"zoom2.png", 320, 288, 2}};
  // The shots at pass 50 (zoom 3) and pass 150 (zoom 2) must have that pass's window size and be
  // made of zoom x zoom blocks.
  for (const auto& p : pictures) {
    const auto picture = platform::LoadPixelBufferPNG((root_ / p.file).string());
    ASSERT_TRUE(picture) << p.file;
    EXPECT_EQ(picture->Width(), p.width) << p.file;
    EXPECT_EQ(picture->Height(), p.height) << p.file;
    EXPECT_TRUE(PixelDoubled(*picture, p.zoom)) << p.file << " is not the frame scaled by " << p.zoom;
  }
}

TEST_F(ProgramTest, SettingsAndMarkerFileBesideTheProgram) {
  struct Case {
    const char* name;
    const char* settings;  // nullptr: no settings.txt
    bool marker;
    std::map<std::string, std::string> fields;  // at pass 0
  } cases[] = {
      {"shipped settings", nullptr, false,
       {{"window", "480x432"}, {"caption", "Varnholt"}, {"state", "IntroState"}, {"zoom", "3"},
        {"rate", "60"}, {"effects", "1"}, {"marker", "0"}, {"clear", "248,248,248"}}},
      {"effects off", "1\n0\n3\n65\n83\n70\n68\n38\n40\n37\n39\n81\n", false,
       {{"window", "160x144"}, {"zoom", "1"}, {"effects", "0"}, {"marker", "0"}}},
      {"effects 2 keeps the zoom", "1\n2\n2\n65\n83\n70\n68\n38\n40\n37\n39\n81\n", false,
       {{"window", "320x288"}, {"zoom", "2"}, {"effects", "2"}}},
      {"zoom 0 falls back to 1", "1\n1\n0\n65\n83\n70\n68\n38\n40\n37\n39\n81\n", false,
       {{"window", "160x144"}, {"zoom", "1"}, {"effects", "1"}}},
      {"marker file", nullptr, true, {{"window", "480x432"}, {"marker", "1"}}},
      {"stray bytes: effects 9, zoom from a non-digit", "\xff\xfe\n9\n\x80zz\n", false,
       {{"window", "160x144"}, {"zoom", "1"}, {"effects", "9"}}},
  };
  for (const auto& c : cases) {
    fs::remove(root_ / "settings.txt");
    fs::remove(root_ / "surprise.bin");
    if (c.settings) Write("settings.txt", c.settings);
    if (c.marker) Write("surprise.bin", "");
    const SimRun run = Simulate(2, "", {});
    ASSERT_EQ(run.status, 0) << c.name << ": " << run.otherOutput;
    ASSERT_FALSE(run.trace.empty()) << c.name;
    for (const auto& [name, value] : c.fields) {
      EXPECT_EQ(Field(run.trace.Text(0), name), value) << c.name << ": " << run.trace.Text(0);
    }
  }
}

TEST_F(ProgramTest, KeyCodesOutsideTheKeyTableAreNeverPressed) {
  struct Case {
    const char* speedLine;  // line 12 of settings.txt
    const char* key;        // pressed in pass 1
    const char* rate;       // the stored rate afterwards
  } cases[] = {
      {"081", "Q", "65535"},  // control: leading zero, code 81
      {"337", "Q", "60"},     // 337 = 256 + 81: no wrapping into the table
      {"-81", "Q", "60"},
      {"999", "Q", "60"},
  };
  for (const auto& c : cases) {
    Write("settings.txt", std::string("1\n1\n1\n65\n83\n70\n68\n38\n40\n37\n39\n") + c.speedLine + "\n");
    // Q goes down and up on pass 1, and the rate is read on pass 2. Only the code 81 matches Q,
    // and codes outside the key table leave the rate at 60.
    const SimRun run = Simulate(3, std::string("1 ") + c.key + " down\n1 " + c.key + " up\n", {});
    ASSERT_EQ(run.status, 0) << c.speedLine << ": " << run.otherOutput;
    ASSERT_EQ(run.trace.size(), 3u) << c.speedLine;
    EXPECT_EQ(Field(run.trace.Text(2), "rate"), c.rate) << "speed key " << c.speedLine;
  }
}

}  // namespace
