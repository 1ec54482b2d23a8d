/*
 * Parses a signed integer from text in one pass: white space, then a sign, then a base prefix,
 * then digits accumulated in 32-bit unsigned arithmetic and negated at the end.
 */
#include "core/TextToInt.h"

int32_t TextToInt(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\r' ||
                             text[i] == '\n' || text[i] == '\v' || text[i] == '\f')) {
    ++i;
  }
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  int base = 10;
  if (i < text.size() && text[i] == '$') {
    base = 16;
    ++i;
  } else if (i < text.size() && text[i] == '%') {
    base = 2;
    ++i;
  }
  uint32_t value = 0;  // unsigned: overlong numbers wrap instead of overflowing
  for (; i < text.size(); ++i) {
    const char c = text[i];
    int digit;
    if (c >= '0' && c <= '9') {
      digit = c - '0';
    } else if (c >= 'a' && c <= 'f') {
      digit = c - 'a' + 10;
    } else if (c >= 'A' && c <= 'F') {
      digit = c - 'A' + 10;
    } else {
      break;
    }
    // A letter that is not a digit of the base ends the number, so "12a" gives 12 and "%102" gives
    // 2.
    if (digit >= base) break;
    value = value * static_cast<uint32_t>(base) + static_cast<uint32_t>(digit);
  }
  // Negation in unsigned form is defined for every value, so "-2147483648" comes back as the
  // smallest int32_t.
  if (negative) value = 0u - value;
  return static_cast<int32_t>(value);
}
