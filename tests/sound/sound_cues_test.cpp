// The sounds and music tracks the game starts, seen in the runner's trace
// (`sounds=` names what started during each pass). Each run is played once
// and checked against a table of cues: for every cue, the exact passes of
// the run on which its sound starts, so that a sound that is missing, early,
// late or played twice fails its row.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SoundRuns.h"
#include "platform/Embedded.h"
#include "platform/Sound.h"
#include "platform/SoundData.h"
#include "support/ResetGuards.h"
#include "support/RunnerTrace.h"
#include "support/ScratchFolder.h"
#include "support/StoryKeys.h"

namespace fs = std::filesystem;

namespace {

using runner_trace::ParseLine;
using runner_trace::TraceLine;
using story_keys::TapsOf;

using sound_files::kFramesPerPass;

// One row: every pass of the run on which any of `names` starts, once for
// each start (a sound started twice in one pass counts twice).
struct Cue {
  std::string what;
  std::vector<std::string> names;
  std::vector<int> passes;
};

// sound_runs::Play, one parsed trace line per pass.
std::vector<TraceLine> Play(const std::string& options, const std::string& keys, int frames,
                            bool marker = false) {
  return sound_runs::Play(options, keys, frames, marker).Lines();
}

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::istringstream in(text);
  for (std::string part; std::getline(in, part, separator);) parts.push_back(part);
  return parts;
}

std::string Field(const std::vector<TraceLine>& lines, int pass, const std::string& key) {
  if (pass < 0 || pass >= static_cast<int>(lines.size())) return "";
  const auto it = lines[static_cast<size_t>(pass)].find(key);
  return it == lines[static_cast<size_t>(pass)].end() ? "" : it->second;
}

// The first pass from `from` on whose field `key` reads `value`, or -1.
int First(const std::vector<TraceLine>& lines, int from, const std::string& key, const std::string& value) {
  for (int pass = std::max(from, 0); pass < static_cast<int>(lines.size()); ++pass) {
    if (Field(lines, pass, key) == value) return pass;
  }
  return -1;
}

// The pass that runs frame `frame` of a scene whose counter the trace shows
// in `key` after each pass: the first pass entered with that count.
int PassOfFrame(const std::vector<TraceLine>& lines, int from, const std::string& key, int frame) {
  const int before = First(lines, std::max(from - 1, 0), key, std::to_string(frame));
  return before < 0 ? -1 : before + 1;
}

void Check(const std::vector<TraceLine>& lines, const std::vector<Cue>& cues) {
  for (const Cue& cue : cues) {
    std::vector<int> seen;
    for (int pass = 0; pass < static_cast<int>(lines.size()); ++pass) {
      for (const std::string& started : Split(Field(lines, pass, "sounds"), ',')) {
        if (std::find(cue.names.begin(), cue.names.end(), started) != cue.names.end()) seen.push_back(pass);
      }
    }
    EXPECT_EQ(seen, cue.passes) << cue.what << " (" << cue.names.front() << ")";
  }
}

// How many passes an embedded sound plays: the first pass on which its
// channel is no longer playing, counted from the pass that started it.
int PassesOf(const std::string& name) {
  const testsupport::BuiltInFiles builtIn;
  platform::SoundPtr sound = platform::LoadSound("incbin::" + name, false);
  if (!sound) {
    ADD_FAILURE() << "cannot load " << name;
    return 0;
  }
  EXPECT_EQ(sound->SampleRate(), 44100) << name;
  return static_cast<int>((sound->Length() + kFramesPerPass - 1) / kFramesPerPass);
}

// The passes on which the dialog box types a letter with its sound, from
// the pass that opens it: every `speed` calls (counted from `count`) one
// more character of the current display line; a space types silently, and
// a complete line takes one more step to move up; the box waits once the
// last character of the last line is typed. The text gets one space at its
// end, and "[L]" ends a display line.
std::vector<int> LetterPasses(const std::string& text, int opened, int speed, int count = 0) {
  std::vector<std::string> lines;
  std::string rest = text + " ";
  for (size_t at; lines.size() < 15 && (at = rest.find("[L]")) != std::string::npos; rest = rest.substr(at + 3)) {
    lines.push_back(rest.substr(0, at));
  }
  lines.push_back(rest);
  std::vector<int> passes;
  size_t line = 0, typed = 0;
  for (int pass = opened; !(line + 1 == lines.size() && typed == lines[line].size()); ++pass, ++count) {
    if (count % speed != 0) continue;
    if (typed < lines[line].size()) {
      if (lines[line][typed++] != ' ') passes.push_back(pass);
    } else if (line + 1 < lines.size()) {
      ++line;
      typed = 0;
    }
  }
  return passes;
}

std::string DialogText(int index) {
  std::ifstream in(fs::path(VARNHOLT_SOURCE_DIR) / "assets/misc/dialog000.dia", std::ios::binary);
  std::string line;
  for (int i = 0; i <= index && std::getline(in, line); ++i) {
  }
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

std::vector<int> Range(int first, int last) {
  std::vector<int> passes;
  for (int pass = first; pass <= last; ++pass) passes.push_back(pass);
  return passes;
}

const std::vector<std::string> kSlashes = {"sounds/qmxSwordSlash.wav", "sounds/qmxSwordSlash2.wav",
                                           "sounds/qmxSwordSlash3.wav"};

// Left alone from power-on: the first opening part (its scene's frame f on
// pass f, complete at 2200, handed over on 2201), the second part from pass
// 2202, the title from pass 3654 with its three tracks in turn.
TEST(SoundCuesTest, TheOpeningAndTheTitleLeftAlone) {
  constexpr int kFrames = 4800;
  const std::vector<TraceLine> lines = Play("", "", kFrames);
  ASSERT_EQ(lines.size(), static_cast<size_t>(kFrames));
  constexpr int kSecond = 2202, kTitle = 3654;
  // The title waits at its frame 694 for its first track to end, and at 695
  // for the introduction track.
  const int introduction = kTitle + std::max(694, PassesOf("music/qmxIntro3.ogg"));
  const int loop = introduction + std::max(1, PassesOf("music/qmxTitleScreenIntro.ogg"));
  ASSERT_EQ(Field(lines, kSecond, "state"), "IntroStateSecondPart");
  ASSERT_EQ(Field(lines, kTitle, "state"), "IntroStateThirdPart");
  Check(lines, {
      {"the opening music as the mountains appear (frame 252)", {"music/qmxIntro.ogg"}, {252}},
      {"the second part's music on its first frame", {"music/qmxIntro2.ogg"}, {kSecond}},
      {"the key sound at frame 574", {"sounds/qmxKeyBounce.wav"}, {kSecond + 574}},
      {"the glow sound at frame 840", {"sounds/qmxEssenceGlow.wav"}, {kSecond + 840}},
      {"the relic sound as Brem falls (frame 1340)", {"sounds/qmxOrvantis.wav"}, {kSecond + 1340}},
      {"the logo sound: second part frame 1440, title frame 670", {"sounds/qmxLogoAppear.wav"},
       {kSecond + 1440, kTitle + 670}},
      {"the title's first track on its frame 0", {"music/qmxIntro3.ogg"}, {kTitle}},
      {"the sword sound of the title at frame 675", {"sounds/qmxGetSword.wav"}, {kTitle + 675}},
      {"the introduction track once the first has ended", {"music/qmxTitleScreenIntro.ogg"}, {introduction}},
      {"the looping track once the introduction has ended", {"music/qmxTitleScreenLoop.ogg"}, {loop}},
      {"no menu sound without Start", {"sounds/qmxMenuSelected.wav"}, {}},
  });
}

// From power-on with Start on pass 60 (the title from pass 61, its logo
// skipped) and on 120 (accepted: the file select is current on 150 and
// first updated on 151), the menus of the file select, the awakening scene
// and the start of play.
TEST(SoundCuesTest, TheTitleTheFileSelectAndTheGameStart) {
  constexpr int kFrames = 1420;
  // File menu: Up, Up and Down while the error sound (12 passes) plays, Down
  // after it, A. Message speed: Right twice (the second restarts the cursor
  // sound), Right at the end of the row, B back, A again; Left, Right and
  // A one pass later, while the cursor sound (4 passes) still plays: the
  // speed of cursor 2 (4 frames a letter) is confirmed without a sound, and
  // the awakening scene is first updated on pass 271 + 21.
  constexpr int kConfirm = 271, kAwakening = kConfirm + 21;
  constexpr int kDialogOpens = kAwakening + 360;
  constexpr int kDialogCloses = 1260;  // A, once the whole text is shown
  const std::string keys = TapsOf("F", {60, 120}) + TapsOf("UP", {160, 165}) + TapsOf("DOWN", {170, 180}) +
                           TapsOf("A", {200}) + TapsOf("RIGHT", {230, 232, 236}) + TapsOf("S", {240}) +
                           TapsOf("A", {260}) + TapsOf("LEFT", {265}) + TapsOf("RIGHT", {270}) +
                           TapsOf("A", {kConfirm, kDialogCloses});
  // The script's gaps hold for the sounds' lengths: the error sound outlasts
  // 10 passes and ends within 20, the cursor sound outlasts one pass and
  // ends within 8.
  ASSERT_GT(PassesOf("sounds/qmxError.wav"), 10);
  ASSERT_LE(PassesOf("sounds/qmxError.wav"), 20);
  ASSERT_GT(PassesOf("sounds/qmxMenuCursor.wav"), 1);
  ASSERT_LE(PassesOf("sounds/qmxMenuCursor.wav"), 8);
  const std::vector<TraceLine> lines = Play("", keys, kFrames);
  ASSERT_EQ(lines.size(), static_cast<size_t>(kFrames));
  ASSERT_EQ(Field(lines, 150, "state"), "FileSelectState");
  ASSERT_EQ(Field(lines, kAwakening, "state"), "BeginGameState");
  ASSERT_EQ(First(lines, 0, "dialogid", "8"), kDialogOpens);
  ASSERT_EQ(Field(lines, kDialogCloses - 1, "dialog"), "1");
  ASSERT_EQ(Field(lines, kDialogCloses, "dialog"), "0");
  Check(lines, {
      {"the skipped opening plays none of its music", {"music/qmxIntro.ogg"}, {}},
      {"the title entered at frame 694 starts the introduction track at once",
       {"music/qmxTitleScreenIntro.ogg"}, {61}},
      {"the skipped title's first track", {"music/qmxIntro3.ogg"}, {}},
      {"no looping track: Start stops the music first", {"music/qmxTitleScreenLoop.ogg"}, {}},
      {"menu selected: title Start, A on the file, A on it again; not the confirm during the cursor sound",
       {"sounds/qmxMenuSelected.wav"}, {120, 200, 260}},
      {"the file-select music on its first update", {"music/qmxFileSelect.ogg"}, {151}},
      {"the error sound on Up and Down, not restarted while it plays", {"sounds/qmxError.wav"}, {160, 180}},
      {"the cursor sound on every move of the cursor, none at its end", {"sounds/qmxMenuCursor.wav"},
       {230, 232, 265, 270}},
      {"the close sound on B", {"sounds/qmxMenuClose.wav"}, {240}},
      {"the awakening music on the scene's frame 1", {"music/qmxSivrel.ogg"}, {kAwakening + 1}},
      {"the letters of dialog 8, typed every 4th frame, spaces silent", {"sounds/qmxDialogLetter.wav"},
       LetterPasses(DialogText(8), kDialogOpens, 4)},
      {"the relic sound on the first update after the dialog", {"sounds/qmxOrvantis.wav"}, {kDialogCloses + 1}},
      {"the begin-quest sound on the second update of play", {"sounds/qmxBeginQuest.wav"}, {kDialogCloses + 142}},
  });
  EXPECT_EQ(LetterPasses(DialogText(8), kDialogOpens, 4).size(), 107u) << "the dialog's letters but not its spaces";
}

// A new game with the marker file (the sword on A, the rain on B): a swing
// on pass 150, the rain on 200 and a walk into its red Glimm (collected on
// pass 326), then a swing on 345 restarted by A on 350.
TEST(SoundCuesTest, TheSwordAndTheCurrencyCounter) {
  constexpr int kFrames = 400;
  const std::string keys = "150 A down\n151 A up\n200 S down\n201 S up\n230 RIGHT down\n246 RIGHT up\n"
                           "250 DOWN down\n300 DOWN up\n305 RIGHT down\n340 RIGHT up\n" +
                           TapsOf("A", {345, 350});
  const std::vector<TraceLine> lines = Play("--new-game", keys, kFrames, true);
  ASSERT_EQ(lines.size(), static_cast<size_t>(kFrames));
  // The Glimm's place comes from the random generator, which the slash
  // draws from as well.
  EXPECT_EQ(Field(lines, 325, "glimms"), "0");
  EXPECT_EQ(Field(lines, 326, "glimms"), "5");
  Check(lines, {
      {"the begin-quest sound on the second update of play", {"sounds/qmxBeginQuest.wav"}, {1}},
      {"one slash per swing, on its first frame; a restart slashes again", kSlashes, {151, 346, 351}},
      {"the currency sound on each of the 10 frames the counter rolls up by 5", {"sounds/qmxGlimmGet.wav"},
       Range(327, 336)},
  });
}

// Dialog 10, "[Y]Brem[D] hears[L]someone humming[L]over there...", opened by
// walking left from the start of a new game to the room's left edge: the
// first dialog of the run, so its first typing step comes on the first pass
// that runs the box (the one after the pass that opened it, which did so
// while the room's objects were drawn). The text gets one space at its end
// and types in three display lines:
//   step  1-16  "[Y]Brem[D] hears"  (16 characters, the colour codes typed
//               like letters; step 11 is the space)
//   step 17     the move to the next display line
//   step 18-32  "someone humming"   (step 25 is the space)
//   step 33     the move to the next display line
//   step 34-47  "over there... "    (steps 38 and 47 are spaces)
// and waits from step 47 on. At the message speed 3 a step comes every 3rd
// pass; while A is held, every 2nd pass whose count of calls is even.
TEST(SoundCuesTest, TheLettersOfOneDialogPassByPass) {
  struct Case {
    std::string what;
    std::string keys;
    std::vector<int> letters;
    int waiting;  // the pass of step 47, from which the box waits for A
  };
  const std::vector<Case> cases = {
      {"at the message speed: steps on passes 190, 193, ... 328",
       "",
       {190, 193, 196, 199, 202, 205, 208, 211, 214, 217,  // [ Y ] B r e m [ D ]
        223, 226, 229, 232, 235,                           // h e a r s
        241, 244, 247, 250, 253, 256, 259,                 // s o m e o n e
        265, 268, 271, 274, 277, 280, 283,                 // h u m m i n g
        289, 292, 295, 298,                                // o v e r
        304, 307, 310, 313, 316, 319, 322, 325},           // t h e r e . . .
       328},
      // A down on passes 250 to 269: the calls counted 60 to 79, steps on
      // the even ones (steps 21 to 30); from pass 270 the count 81 is the
      // next multiple of 3 (pass 271, step 31).
      {"with A held through steps 21 to 30",
       "250 A down\n270 A up\n",
       {190, 193, 196, 199, 202, 205, 208, 211, 214, 217,  // [ Y ] B r e m [ D ]
        223, 226, 229, 232, 235,                           // h e a r s
        241, 244, 247, 250, 252, 254, 256,                 // s o m e o n e
        260, 262, 264, 266, 268, 271, 274,                 // h u m m i n g
        280, 283, 286, 289,                                // o v e r
        295, 298, 301, 304, 307, 310, 313, 316},           // t h e r e . . .
       319},
  };
  ASSERT_EQ(DialogText(10), "[Y]Brem[D] hears[L]someone humming[L]over there...");
  constexpr int kOpened = 189;
  constexpr int kFrames = 360;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(c.letters.size(), 41u) << "the letters and codes of the text, not its spaces";
    // A hit the pass before the wait begins is flushed by it; the next one
    // closes the box on the pass that sees it.
    const std::string keys = "10 LEFT down\n" + c.keys + TapsOf("A", {c.waiting - 1, c.waiting + 1});
    const std::vector<TraceLine> lines = Play("--new-game", keys, kFrames);
    ASSERT_EQ(lines.size(), static_cast<size_t>(kFrames));
    ASSERT_EQ(First(lines, 0, "dialogid", "10"), kOpened) << "the hero reaches the left edge";
    Check(lines, {{"the letter sound of each typed character but the spaces", {"sounds/qmxDialogLetter.wav"},
                   c.letters}});
    EXPECT_EQ(First(lines, kOpened, "dialog", "0"), c.waiting + 1) << "the box waits from step 47 on";
  }
}

// A new game through the story of the first rooms: the fairies, the
// trigger's dialog at the left edge, Tolvra's introduction with the book
// drop, a try at the guarded right edge, the touch of the book, and the
// opening again.
TEST(SoundCuesTest, TheStoryOfTheFirstRooms) {
  constexpr int kFrames = 4560;
  const std::vector<TraceLine> lines = Play("--new-game", story_keys::StoryKeys(), kFrames);
  ASSERT_EQ(lines.size(), static_cast<size_t>(kFrames));

  const int trigger = First(lines, 0, "dialogid", "10");
  const int closed = First(lines, trigger, "dialog", "0");
  const int tolvra = First(lines, closed, "tolvra", "1");
  auto her = [&](int frame) { return PassOfFrame(lines, tolvra, "tolvra", frame); };
  const int drop = First(lines, tolvra, "state", "TolvraDropBookState");
  const int dropEnd = PassOfFrame(lines, drop, "scene", 79);
  const int guard = First(lines, her(276), "dialogid", "18");
  int flash = her(261);
  auto fade = [&](int pass) { return std::atof(Field(lines, pass, "fade").c_str()); };
  while (flash > 0 && flash < kFrames && fade(flash) <= fade(flash - 1)) ++flash;
  const int opening = First(lines, flash, "state", "IntroState");
  for (int pass : {trigger, closed, tolvra, her(261), drop, dropEnd, guard, flash, opening}) ASSERT_GT(pass, 0);
  ASSERT_EQ(Field(lines, dropEnd, "state"), "TolvraDropBookState");
  Check(lines, {
      {"the begin-quest sound on the second update of play", {"sounds/qmxBeginQuest.wav"}, {1}},
      {"Tolvra's music as dialog 10 closes", {"music/qmxTolvra.ogg"}, {closed}},
      {"the tap: her frames 1 and 194, and the guarded edge with dialog 18", {"sounds/qmxSwordTap.wav"},
       {her(1), her(194), guard}},
      {"the jump: her frames 40, 207 and 261", {"sounds/qmxEnemyJump.wav"}, {her(40), her(207), her(261)}},
      {"the close sound: her frame 213 and the drop's frame 79", {"sounds/qmxMenuClose.wav"}, {her(213), dropEnd}},
      {"the book's sound on the first step of its flash", {"sounds/qmxGetSword.wav"}, {flash}},
      {"the opening again: its music at its frame 252", {"music/qmxIntro.ogg"}, {opening + 1 + 252}},
  });
  EXPECT_EQ(drop, her(213));
}

}  // namespace
