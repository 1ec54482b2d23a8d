// A text picture source (see art/sprites/README.md for the format): the
// picture's size and cell grid, its palette, and its cells or the picture it
// is derived from.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>

#include "CellGrid.h"

namespace pixelart {

// A fault in a source file; the message starts with "file:line: ".
class SourceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct SheetSource {
  std::string output;  // picture file name, e.g. "qmxbrem.png"
  int width = 0;
  int height = 0;
  int cellWidth = 0;
  int cellHeight = 0;
  std::map<char, uint32_t> palette;  // character -> 0xRRGGBB
  std::map<int, CellGrid> cells;

  // Set for a picture made from another one by scaling its colours.
  std::string deriveFrom;
  double scale[3] = {1.0, 1.0, 1.0};

  int CellsPerRow() const { return width / cellWidth; }
  int CellCount() const { return CellsPerRow() * (height / cellHeight); }
};

// Reads and checks one source file; throws SourceError on any fault.
SheetSource ParseSheetSource(const std::filesystem::path& file);

}  // namespace pixelart
