// Deterministic noise for textures: the same inputs always give the same
// picture, so the generated files never change between runs.
#pragma once

#include <cmath>
#include <cstdint>

namespace scenegen {

// A well-mixed 32-bit hash of a cell and a seed.
inline uint32_t Hash(int x, int y, uint32_t seed) {
  uint32_t h = seed * 0x9E3779B9u ^ static_cast<uint32_t>(x) * 0x85EBCA6Bu ^ static_cast<uint32_t>(y) * 0xC2B2AE35u;
  h ^= h >> 16;
  h *= 0x7FEB352Du;
  h ^= h >> 15;
  h *= 0x846CA68Bu;
  h ^= h >> 16;
  return h;
}

// Hash as a value in 0..1.
inline float Hash01(int x, int y, uint32_t seed) { return static_cast<float>(Hash(x, y, seed) & 0xFFFFFF) / 16777215.0f; }

// Smooth value noise in 0..1 with features about `scale` pixels wide.
inline float ValueNoise(float x, float y, float scale, uint32_t seed) {
  const float fx = x / scale, fy = y / scale;
  const int ix = static_cast<int>(std::floor(fx)), iy = static_cast<int>(std::floor(fy));
  const float tx = fx - ix, ty = fy - iy;
  const float sx = tx * tx * (3 - 2 * tx), sy = ty * ty * (3 - 2 * ty);
  const float a = Hash01(ix, iy, seed), b = Hash01(ix + 1, iy, seed);
  const float c = Hash01(ix, iy + 1, seed), d = Hash01(ix + 1, iy + 1, seed);
  return (a + (b - a) * sx) * (1 - sy) + (c + (d - c) * sx) * sy;
}

// Three octaves of value noise, 0..1.
inline float Fbm(float x, float y, float scale, uint32_t seed) {
  return (ValueNoise(x, y, scale, seed) * 4 + ValueNoise(x, y, scale / 2, seed + 1) * 2 +
          ValueNoise(x, y, scale / 4, seed + 2)) / 7.0f;
}

}  // namespace scenegen
