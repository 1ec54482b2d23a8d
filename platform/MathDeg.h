// Math helpers; angles in degrees.
#pragma once

namespace platform {

double SinDeg(double degrees);
double CosDeg(double degrees);
double Floor(double value);
double Min(double a, double b);
double Max(double a, double b);
// Remainder of a / b with the sign of a (like fmod).
double Remainder(double a, double b);

}  // namespace platform
