// An integer red, green, blue triple; white by default.
#pragma once

#include "core/Object.h"

class Color : public Object {
 public:
  Color() = default;
  Color(int red, int green, int blue) : r(red), g(green), b(blue) {}

  int r = 255;
  int g = 255;
  int b = 255;
};
