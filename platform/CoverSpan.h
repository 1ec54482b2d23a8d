// The pixels of one axis whose centres fall inside a drawn area.
#pragma once

#include <algorithm>
#include <climits>
#include <cmath>

namespace platform {

struct CoverSpan {
  double start = 0.0;     // the area's lower edge (x + size when size < 0)
  double length = 0.0;    // |size|
  bool mirrored = false;  // size < 0
  int first = 0;          // first covered pixel, before clipping
  int begin = 0;          // covered pixels clipped to [0, limit)
  int end = 0;
};

// False when nothing of [pos, pos + size) (or [pos + size, pos)) covers a
// pixel centre inside [0, limit).
inline bool Cover(double pos, double size, int limit, CoverSpan& span) {
  if (!std::isfinite(pos) || !std::isfinite(size) || size == 0.0) return false;
  span.mirrored = size < 0.0;
  span.length = std::fabs(size);
  span.start = span.mirrored ? pos + size : pos;
  // Centre i + 0.5 >= start  <=>  i >= ceil(start - 0.5); likewise for the end.
  const double lo = std::ceil(span.start - 0.5);
  const double hi = std::ceil(span.start + span.length - 0.5);
  const double b = std::max(lo, 0.0);
  const double e = std::min(hi, static_cast<double>(limit));
  if (!(b < e)) return false;
  span.begin = static_cast<int>(b);
  span.end = static_cast<int>(e);
  span.first = lo < static_cast<double>(INT_MIN) ? INT_MIN : static_cast<int>(lo);
  return true;
}

}  // namespace platform
