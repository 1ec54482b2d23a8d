// Math helpers with angles in degrees.
#include "platform/MathDeg.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

// Degrees become radians by pi / 180, so SinDeg(90) computes the sine of pi / 2, which is 1 up to
// rounding.
double SinDeg(double degrees) { return std::sin(degrees * std::numbers::pi / 180.0); }
double CosDeg(double degrees) { return std::cos(degrees * std::numbers::pi / 180.0); }
double Floor(double value) { return std::floor(value); }
double Min(double a, double b) { return std::min(a, b); }
double Max(double a, double b) { return std::max(a, b); }
// Remainder(-7, 3) gives -1, and a zero b gives NaN, as std::fmod does.
double Remainder(double a, double b) { return std::fmod(a, b); }

}  // namespace platform
