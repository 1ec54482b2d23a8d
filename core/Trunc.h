// Truncation toward zero: how every draw position, collision box and tile
// step turns a real value into whole pixels. Where a drawing call takes a
// float, the whole value is passed on as static_cast<float>(Trunc(v)).
#pragma once

inline int Trunc(float value) { return static_cast<int>(value); }
