/*
 * Splits a dialog text at "[L]" markers and queues one line's characters through the font.
 * Three-character codes such as "[R]" switch the drawing colour and take no column.
 * SplitDisplayLines feeds ParseInput, which passes each line with a visible-character count to
 * QueueDisplayLine.
 */
#include "dialog/DialogText.h"

#include <algorithm>

#include "core/FontText.h"
#include "core/ResourceManager.h"
#include "platform/Graphics.h"

namespace {

struct ColorCode {
  std::string_view code;
  Color color;
};

constexpr std::string_view kLineBreak = "[L]";
constexpr size_t kCodeLength = 3;

const std::array<ColorCode, 6> kColorCodes = {{
    {"[D]", {248, 248, 248}},
    {"[R]", {248, 8, 40}},
    {"[G]", {120, 232, 0}},
    {"[B]", {24, 128, 248}},
    {"[Y]", {248, 208, 136}},
    {"[P]", {199, 152, 191}},
}};

const Color kDefaultTextColor{248, 248, 248};

}  // namespace

DisplayLines SplitDisplayLines(const std::string& text) {
  DisplayLines result;
  // Because of the appended space, the final display line always has at least one character, even
  // for an empty text.
  std::string rest = text + " ";
  for (int i = 0; i < kMaxDisplayLines; ++i) {
    const size_t brk = rest.find(kLineBreak);
    if (brk == std::string::npos) {
      result.lines[static_cast<size_t>(i)] = rest;
      result.last = i;
      break;
    }
    result.lines[static_cast<size_t>(i)] = rest.substr(0, brk);
    rest = rest.substr(brk + kLineBreak.size());
  }
  return result;
}

bool MatchColorCode(std::string_view at, Color& color) {
  if (at.size() < kCodeLength) return false;
  for (const ColorCode& entry : kColorCodes) {
    if (at.substr(0, kCodeLength) == entry.code) {
      color = entry.color;
      return true;
    }
  }
  return false;
}

void QueueDisplayLine(const std::string& line, int count, int x, int y) {
  platform::SetColor(kDefaultTextColor.r, kDefaultTextColor.g, kDefaultTextColor.b);
  const std::string_view text = line;
  // A negative count draws nothing, and a count past the end is clamped to the line's length.
  const size_t end = std::min(static_cast<size_t>(count < 0 ? 0 : count), text.size());
  int codes = 0;
  for (size_t k = 0; k < end;) {
    Color color;
    if (MatchColorCode(text.substr(k), color)) {
      platform::SetColor(color.r, color.g, color.b);
      ++codes;
      k += kCodeLength;
      continue;
    }
    // Codes take no screen column: in "[R]Hi", H is at k 3 minus 3, which is column 0 at x, and i
    // is at column 1, x plus 8.
    const int column = static_cast<int>(k) - static_cast<int>(kCodeLength) * codes;
    DrawFontText(text.substr(k, 1), static_cast<float>(x + 8 * column), static_cast<float>(y),
                 kSprFont);
    ++k;
  }
}
