// The layout of a dialog text: its display lines (split at "[L]") and the
// queuing of one display line with its colour codes.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/Color.h"

constexpr int kMaxDisplayLines = 16;

struct DisplayLines {
  std::array<std::string, kMaxDisplayLines> lines;
  // Index of the last display line; 0 when the text has more lines than
  // the box holds.
  int last = 0;
};

// The text with one space appended, split at each "[L]" into at most 16
// display lines.
DisplayLines SplitDisplayLines(const std::string& text);

// When `at` begins with one of the six colour codes, sets `color` to its
// colour and returns true.
bool MatchColorCode(std::string_view at, Color& color);

// Queues positions 1 to `count` of `line` at (x, y), 8 pixels per visible
// character, in the default colour until a colour code changes it. The
// drawing colour is left as the last code set it.
void QueueDisplayLine(const std::string& line, int count, int x, int y);
