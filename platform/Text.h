// Small text helpers. Game text is held one byte per character.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// Eight upper-case hexadecimal digits of the 32-bit value.
std::string Hex8(int value);
// `text` with every occurrence of `from` replaced by `to`.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
// The first / last `count` characters (all of them when shorter).
std::string Left(std::string_view text, int count);
std::string Right(std::string_view text, int count);
// `count` characters from index `start` (0-based); clipped to the text.
std::string Mid(std::string_view text, int start, int count);
// Index of `what` in `text` from `start`, or -1.
int Find(std::string_view text, std::string_view what, int start = 0);

}  // namespace platform
