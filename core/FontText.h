// Bitmap-font text queued on layer 2.
#pragma once

#include <string_view>

// Queues `text` with its first glyph's top-left corner at (x, y) from sprite
// sheet `sheet`: glyph frame = character code - 33, cells 8 x 8 on kSprInvNum
// (sheet 3, the status bar's digits) and 8 x 12 on any other sheet, 8 pixels
// apart. An empty sheet entry writes "img = null<sheet>" to standard output
// and draws nothing. Returns 0.
int DrawFontText(std::string_view text, float x, float y, int sheet);
