/*
 * Holds a picture cell as rows of characters and derives new cells from it. Every transform builds
 * and returns a new grid and leaves this one unchanged.
 */
#include "CellGrid.h"

namespace pixelart {

namespace {
// C++ % keeps the sign, so the extra +n maps negatives into range: Wrap(-1, 8) gives 7.
int Wrap(int v, int n) { return ((v % n) + n) % n; }
}  // namespace

CellGrid::CellGrid(int width, int height)
    : width_(width), height_(height), rows_(height, std::string(width, kTransparent)) {}

CellGrid CellGrid::Mirrored() const {
  CellGrid out(width_, height_);
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) out.Set(x, y, At(width_ - 1 - x, y));
  return out;
}

CellGrid CellGrid::Flipped() const {
  CellGrid out(width_, height_);
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) out.Set(x, y, At(x, height_ - 1 - y));
  return out;
}

CellGrid CellGrid::Rotated() const {
  // The result is height wide and width high; for a grid 2 wide and 3 high, (0,0) lands at (2,0).
  CellGrid out(height_, width_);
  // Clockwise: the left column becomes the top row.
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) out.Set(height_ - 1 - y, x, At(x, y));
  return out;
}

CellGrid CellGrid::Shifted(int dx, int dy) const {
  CellGrid out(width_, height_);
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) out.Set(Wrap(x + dx, width_), Wrap(y + dy, height_), At(x, y));
  return out;
}

CellGrid CellGrid::Moved(int dx, int dy) const {
  CellGrid out(width_, height_);
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) {
      int tx = x + dx, ty = y + dy;
      // Pixels pushed past an edge are dropped.
      if (tx >= 0 && tx < width_ && ty >= 0 && ty < height_) out.Set(tx, ty, At(x, y));
    }
  return out;
}

CellGrid CellGrid::Recolored(const std::vector<std::pair<char, char>>& swaps) const {
  CellGrid out = *this;
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x)
      for (const auto& [from, to] : swaps)
        if (At(x, y) == from) {
          // The first matching pair wins, and pixels are read from this grid, so a>b b>a swaps the
          // two colours instead of chaining them.
          out.Set(x, y, to);
          break;
        }
  return out;
}

CellGrid CellGrid::Under(const CellGrid& top) const {
  CellGrid out = *this;
  // Only the area both grids share is drawn; any part of a larger top is cut off.
  for (int y = 0; y < height_ && y < top.height_; ++y)
    for (int x = 0; x < width_ && x < top.width_; ++x)
      if (top.At(x, y) != kTransparent) out.Set(x, y, top.At(x, y));
  return out;
}

}  // namespace pixelart
