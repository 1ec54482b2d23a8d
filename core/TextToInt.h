// The text-to-integer conversion of the settings file and the record writer:
// leading white space skipped, an optional sign, then "$" hexadecimal, "%"
// base-2 or decimal digits up to the first character that does not fit;
// no digits give 0. Wraps around to 32 bits.
#pragma once

#include <cstdint>
#include <string_view>

int32_t TextToInt(std::string_view text);
