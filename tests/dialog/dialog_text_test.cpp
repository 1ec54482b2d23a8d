// The display lines of a dialog text and its colour codes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialog/DialogText.h"

namespace {

// Each case lists the filled lines and the expected `last`. For example, "A[L]B" splits at [L]
// into "A" and "B ", with last 1. The final filled line gains a trailing space, as "Hello"
// becoming "Hello " shows. An unclosed "[L" stays as text.
TEST(DialogTextTest, SplitIntoDisplayLines) {
  // Sixteen "x[L]" pieces and a final "y" give seventeen lines of text, one more than the sixteen
  // slots.
  std::string seventeen;
  for (int i = 0; i < 16; ++i) seventeen += "x[L]";
  seventeen += "y";
  struct Case {
    std::string text;
    std::vector<std::string> lines;  // the filled lines, in order
    int last;
  } cases[] = {
      {"Hello", {"Hello "}, 0},
      {"A[L]B", {"A", "B "}, 1},
      {"Ab[L]", {"Ab", " "}, 1},
      {"[L][L]", {"", "", " "}, 2},
      {"", {" "}, 0},
      {"[R]Red[L]Red[L", {"[R]Red", "Red[L "}, 1},
      // More lines than the box holds: sixteen lines, the last still unknown.
      {seventeen, std::vector<std::string>(16, "x"), 0},
  };
  for (const Case& c : cases) {
    const DisplayLines split = SplitDisplayLines(c.text);
    EXPECT_EQ(split.last, c.last) << c.text;
    for (size_t i = 0; i < split.lines.size(); ++i) {
      // Slots past the expected list must be empty, so every slot of `split.lines` is checked, not
      // just the filled ones.
      const std::string expected = i < c.lines.size() ? c.lines[i] : "";
      EXPECT_EQ(split.lines[i], expected) << c.text << " line " << i;
    }
  }
}

// Only the six bracketed capital codes match, and only their first three characters count: "[D]x"
// still matches. Lower case, the line break [L] and half brackets do not.
TEST(DialogTextTest, ColourCodesMatchExactly) {
  struct Case {
    const char* at;
    bool matches;
    int r, g, b;
  } cases[] = {
      {"[D]x", true, 248, 248, 248}, {"[R]", true, 248, 8, 40},   {"[G]", true, 120, 232, 0},
      {"[B]", true, 24, 128, 248},   {"[Y]", true, 248, 208, 136}, {"[P]", true, 199, 152, 191},
      {"[r]", false, 0, 0, 0},       {"[L]", false, 0, 0, 0},     {"[R", false, 0, 0, 0},
      {"R]", false, 0, 0, 0},
  };
  for (const Case& c : cases) {
    // Black to start, so a code that does not match must leave the colour untouched at 0, 0, 0.
    Color color(0, 0, 0);
    EXPECT_EQ(MatchColorCode(c.at, color), c.matches) << c.at;
    EXPECT_EQ(color.r, c.r) << c.at;
    EXPECT_EQ(color.g, c.g) << c.at;
    EXPECT_EQ(color.b, c.b) << c.at;
  }
}

}  // namespace
