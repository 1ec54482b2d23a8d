// One cell of a text picture: a grid of palette characters, '.' transparent.
#pragma once

#include <string>
#include <vector>

namespace pixelart {

constexpr char kTransparent = '.';

class CellGrid {
 public:
  CellGrid() = default;
  CellGrid(int width, int height);  // every pixel transparent

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Empty() const { return width_ == 0; }

  char At(int x, int y) const { return rows_[y][x]; }
  void Set(int x, int y, char c) { rows_[y][x] = c; }

  CellGrid Mirrored() const;                 // left-right
  CellGrid Flipped() const;                  // upside down
  CellGrid Rotated() const;                  // a quarter turn clockwise (square cells)
  CellGrid Shifted(int dx, int dy) const;    // wraps round the edges
  CellGrid Moved(int dx, int dy) const;      // uncovered pixels become transparent
  CellGrid Recolored(const std::vector<std::pair<char, char>>& swaps) const;
  // This grid with the non-transparent pixels of `top` drawn over it.
  CellGrid Under(const CellGrid& top) const;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<std::string> rows_;
};

}  // namespace pixelart
