// Small text helpers on byte strings.
#include "platform/Text.h"

#include <algorithm>
#include <cstdint>

namespace platform {

// The value is cast to unsigned, so negatives print as two's complement. Output is always 8
// uppercase digits: 255 gives "000000FF", and -1 gives "FFFFFFFF".
std::string Hex8(int value) {
  static const char kDigits[] = "0123456789ABCDEF";
  uint32_t bits = static_cast<uint32_t>(value);
  std::string text(8, '0');
  for (int i = 7; i >= 0; --i, bits >>= 4) text[i] = kDigits[bits & 0xF];
  return text;
}

// Matches are replaced without overlap, left to right, and the search resumes after each match:
// "aaa" with "aa"→"b" gives "ba". An empty `from` returns the text unchanged.
std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
  if (from.empty()) return std::string(text);
  std::string result;
  size_t pos = 0;
  for (size_t hit = text.find(from); hit != std::string_view::npos; hit = text.find(from, pos)) {
    result.append(text.substr(pos, hit - pos));
    result.append(to);
    pos = hit + from.size();
  }
  result.append(text.substr(pos));
  return result;
}

std::string Left(std::string_view text, int count) {
  if (count <= 0) return {};
  // substr clamps a count past the end, so Left("abc", 9) gives "abc".
  return std::string(text.substr(0, static_cast<size_t>(count)));
}

std::string Right(std::string_view text, int count) {
  if (count <= 0) return {};
  size_t n = std::min(text.size(), static_cast<size_t>(count));
  return std::string(text.substr(text.size() - n));
}

std::string Mid(std::string_view text, int start, int count) {
  // A negative start uses up part of the count: Mid("hello", -2, 4) becomes start 0, count 2,
  // giving "he".
  if (start < 0) {
    count += start;
    start = 0;
  }
  if (count <= 0 || static_cast<size_t>(start) >= text.size()) return {};
  return std::string(text.substr(static_cast<size_t>(start), static_cast<size_t>(count)));
}

int Find(std::string_view text, std::string_view what, int start) {
  if (start < 0) start = 0;
  // A start equal to the size is allowed, so an empty `what` is found there. A start past the size
  // gives -1.
  if (static_cast<size_t>(start) > text.size()) return -1;
  size_t hit = text.find(what, static_cast<size_t>(start));
  return hit == std::string_view::npos ? -1 : static_cast<int>(hit);
}

}  // namespace platform
