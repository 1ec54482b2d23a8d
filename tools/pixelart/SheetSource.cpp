/*
 * Reads a picture description, following its includes, into one SheetSource. The Parser walks each
 * file's lines and keeps the current "file:line: " prefix in where_ for its errors. It dispatches
 * on the first word, and cell and cells lines also consume the grid lines beneath them, handing
 * back the index of the last one used. The sheet line must come before any derive or cell line.
 * Colours may come anywhere, because CheckComplete tests every cell character only after all files
 * are read.
 */
#include "SheetSource.h"

#include <fstream>
#include <sstream>
#include <vector>

namespace pixelart {

namespace {

constexpr uint32_t kMaskRgb = 0xFF00FF;
// Bounds nested includes, so a file that includes itself fails after 8 levels instead of recursing
// forever.
constexpr int kMaxIncludeDepth = 8;
constexpr int kMaxSide = 4096;

std::vector<std::string> Tokens(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> out;
  for (std::string t; in >> t;) out.push_back(t);
  return out;
}

// Removes trailing carriage returns, spaces and tabs, so files with CRLF line ends parse the same.
std::string StripLineEnd(std::string line) {
  while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t'))
    line.pop_back();
  return line;
}

class Parser {
 public:
  explicit Parser(SheetSource& sheet) : sheet_(sheet) {}

  void ParseFile(const std::filesystem::path& file, int depth) {
    std::ifstream in(file);
    if (!in) throw SourceError(file.string() + ": cannot be read");
    std::vector<std::string> lines;
    for (std::string l; std::getline(in, l);) lines.push_back(StripLineEnd(l));

    for (size_t i = 0; i < lines.size(); ++i) {
      // Reset on every line, because ReadGrids and nested files overwrite it while they run.
      where_ = file.string() + ":" + std::to_string(i + 1) + ": ";
      auto t = Tokens(lines[i]);
      // Only a line whose first word starts with '#' is a comment.
      if (t.empty() || t[0][0] == '#') continue;
      const std::string& key = t[0];
      if (key == "include") {
        Need(t.size() == 2, "include takes one file name");
        if (depth >= kMaxIncludeDepth) Fail("includes nested too deeply");
        std::string saved = where_;
        // Included names are relative to the including file's folder.
        ParseFile(file.parent_path() / t[1], depth + 1);
        where_ = saved;
      } else if (key == "sheet") {
        ParseSheet(t);
      } else if (key == "color") {
        ParseColor(t);
      } else if (key == "derive") {
        ParseDerive(t);
      } else if (key == "cell") {
        // Returns the index of the last line it consumed; the loop's ++i then moves past it.
        i = ParseCell(t, lines, i, file);
      } else if (key == "cells") {
        i = ParseCellRow(t, lines, i, file);
      } else {
        Fail("unknown keyword '" + key + "'");
      }
    }
  }

  void CheckComplete() {
    if (sheet_.width == 0) Fail("no 'sheet' line");
    // A derived picture takes all its pixels from its source.
    if (!sheet_.deriveFrom.empty() && !sheet_.cells.empty())
      Fail("a derived picture cannot have cells of its own");
    for (const auto& [index, grid] : sheet_.cells)
      for (int y = 0; y < grid.Height(); ++y)
        for (int x = 0; x < grid.Width(); ++x) {
          char c = grid.At(x, y);
          if (c != kTransparent && !sheet_.palette.count(c))
            Fail("cell " + std::to_string(index) + " uses '" + std::string(1, c) +
                 "', which has no colour");
        }
  }

 private:
  // Marked noreturn so that Number and Real may end on it without returning a value.
  [[noreturn]] void Fail(const std::string& message) const { throw SourceError(where_ + message); }
  void Need(bool ok, const std::string& message) const {
    if (!ok) Fail(message);
  }

  // The whole token must be an integer: "12px" fails, as does a value outside int, whose exception
  // is caught here.
  int Number(const std::string& s) const {
    try {
      size_t used = 0;
      int v = std::stoi(s, &used);
      if (used == s.size()) return v;
    } catch (const std::exception&) {
    }
    Fail("'" + s + "' is not a number");
  }

  double Real(const std::string& s) const {
    try {
      size_t used = 0;
      double v = std::stod(s, &used);
      if (used == s.size()) return v;
    } catch (const std::exception&) {
    }
    Fail("'" + s + "' is not a number");
  }

  void NeedSheet() const { Need(sheet_.width > 0, "'sheet' must come first"); }

  // "sheet a.png 64 32 16 16" gives a 64×32 picture of 4×2 cells, each 16 pixels square.
  void ParseSheet(const std::vector<std::string>& t) {
    Need(t.size() == 6, "sheet takes: name width height cell-width cell-height");
    Need(sheet_.width == 0, "a second 'sheet' line");
    sheet_.output = t[1];
    sheet_.width = Number(t[2]);
    sheet_.height = Number(t[3]);
    sheet_.cellWidth = Number(t[4]);
    sheet_.cellHeight = Number(t[5]);
    Need(sheet_.width > 0 && sheet_.height > 0 && sheet_.cellWidth > 0 && sheet_.cellHeight > 0,
         "sizes must be positive");
    Need(sheet_.width <= kMaxSide && sheet_.height <= kMaxSide,
         "pictures are at most " + std::to_string(kMaxSide) + " pixels wide and high");
    Need(sheet_.width % sheet_.cellWidth == 0 && sheet_.height % sheet_.cellHeight == 0,
         "the picture must be a whole number of cells");
  }

  void ParseColor(const std::vector<std::string>& t) {
    Need(t.size() == 5 && t[1].size() == 1, "color takes: character red green blue");
    char c = t[1][0];
    Need(c != kTransparent, "'.' is always transparent");
    int r = Number(t[2]), g = Number(t[3]), b = Number(t[4]);
    Need(r >= 0 && r <= 255 && g >= 0 && g <= 255 && b >= 0 && b <= 255, "colour out of 0..255");
    uint32_t rgb = (uint32_t(r) << 16) | (uint32_t(g) << 8) | uint32_t(b);
    // Keeps every drawn pixel distinct from the mask colour that the renderer fills with.
    Need(rgb != kMaskRgb, "(255, 0, 255) is the transparent colour");
    sheet_.palette[c] = rgb;
  }

  void ParseDerive(const std::vector<std::string>& t) {
    NeedSheet();
    // The third word must be the literal "scale", as in "derive base.png scale 1 0.5 0.5".
    Need(t.size() == 6 && t[2] == "scale", "derive takes: picture scale red green blue");
    sheet_.deriveFrom = t[1];
    for (int k = 0; k < 3; ++k) {
      sheet_.scale[k] = Real(t[3 + k]);
      Need(sheet_.scale[k] >= 0.0 && sheet_.scale[k] <= 1.0, "scale factors lie in 0..1");
    }
  }

  // Valid indices run from 0 to CellCount() - 1.
  int CellIndex(const std::string& s) const {
    int index = Number(s);
    Need(index >= 0 && index < sheet_.CellCount(),
         "cell " + s + " is outside the picture's " + std::to_string(sheet_.CellCount()) + " cells");
    return index;
  }

  // Only cells stored earlier can be named, so a cell built from another must come after it.
  const CellGrid& Existing(const std::string& s) const {
    int index = CellIndex(s);
    auto it = sheet_.cells.find(index);
    if (it == sheet_.cells.end()) Fail("cell " + s + " is used before it is defined");
    return it->second;
  }

  // Rejects a second definition of an index, also across included files.
  void Store(int index, CellGrid grid) {
    Need(!sheet_.cells.count(index), "cell " + std::to_string(index) + " is defined twice");
    sheet_.cells[index] = std::move(grid);
  }

  // Reads `count` grids laid side by side over cellHeight lines after line i.
  std::vector<CellGrid> ReadGrids(const std::vector<std::string>& lines, size_t i, size_t count,
                                  const std::filesystem::path& file) {
    // Every pixel is then set from the text, so a '.' in a row stays transparent.
    std::vector<CellGrid> grids(count, CellGrid(sheet_.cellWidth, sheet_.cellHeight));
    for (int y = 0; y < sheet_.cellHeight; ++y) {
      size_t n = i + 1 + y;
      // Points errors at the grid line itself rather than at the cell line.
      where_ = file.string() + ":" + std::to_string(n + 1) + ": ";
      Need(n < lines.size(), "the file ends inside a grid");
      auto parts = Tokens(lines[n]);
      // Pieces are separated by whitespace, one per listed cell: "cells 0 1" needs two pieces on
      // each of the cellHeight lines.
      Need(parts.size() == count, "expected " + std::to_string(count) + " grid piece(s) on this line");
      for (size_t k = 0; k < count; ++k) {
        Need(int(parts[k].size()) == sheet_.cellWidth,
             "grid piece " + std::to_string(k + 1) + " is " + std::to_string(parts[k].size()) +
                 " characters wide, not " + std::to_string(sheet_.cellWidth));
        for (int x = 0; x < sheet_.cellWidth; ++x) grids[k].Set(x, y, parts[k][x]);
      }
    }
    return grids;
  }

  size_t ParseCellRow(const std::vector<std::string>& t, const std::vector<std::string>& lines,
                      size_t i, const std::filesystem::path& file) {
    NeedSheet();
    Need(t.size() >= 2, "cells takes one or more cell numbers");
    std::vector<int> indices;
    for (size_t k = 1; k < t.size(); ++k) indices.push_back(CellIndex(t[k]));
    auto grids = ReadGrids(lines, i, indices.size(), file);
    for (size_t k = 0; k < indices.size(); ++k) Store(indices[k], grids[k]);
    // The last consumed line is i + cellHeight; for example, i 3 with cells 16 high ends at 19.
    return i + sheet_.cellHeight;
  }

  size_t ParseCell(const std::vector<std::string>& t, const std::vector<std::string>& lines, size_t i,
                   const std::filesystem::path& file) {
    NeedSheet();
    Need(t.size() >= 2, "cell takes a cell number");
    int index = CellIndex(t[1]);
    // A bare "cell N" reads its grid from the next lines.
    if (t.size() == 2) {
      Store(index, ReadGrids(lines, i, 1, file)[0]);
      return i + sheet_.cellHeight;
    }
    Need(t[2] == "=" && t.size() >= 4, "expected 'cell N = M ...'");
    CellGrid grid = Existing(t[3]);
    bool overlay = false;
    // Operations apply left to right to a copy of cell M, so "mirror flip" mirrors first and then
    // flips.
    for (size_t k = 4; k < t.size(); ++k) {
      const std::string& op = t[k];
      if (op == "mirror") {
        grid = grid.Mirrored();
      } else if (op == "flip") {
        grid = grid.Flipped();
      } else if (op == "rot") {
        Need(sheet_.cellWidth == sheet_.cellHeight, "rot needs square cells");
        grid = grid.Rotated();
      } else if (op == "shift" || op == "move") {
        Need(k + 2 < t.size(), op + " takes dx dy");
        int dx = Number(t[k + 1]), dy = Number(t[k + 2]);
        grid = op == "shift" ? grid.Shifted(dx, dy) : grid.Moved(dx, dy);
        k += 2;
      } else if (op == "recolor") {
        std::vector<std::pair<char, char>> swaps;
        // Takes tokens shaped like a>b greedily and stops at the first one that is not, which is
        // then read as the next operation.
        while (k + 1 < t.size() && t[k + 1].size() == 3 && t[k + 1][1] == '>') {
          swaps.emplace_back(t[k + 1][0], t[k + 1][2]);
          ++k;
        }
        Need(!swaps.empty(), "recolor takes pairs like a>b");
        grid = grid.Recolored(swaps);
      } else if (op == "over") {
        Need(k + 1 < t.size(), "over takes a cell number");
        grid = grid.Under(Existing(t[k + 1]));
        ++k;
      } else if (op == "+" && k + 1 == t.size()) {
        overlay = true;
      } else {
        Fail("unknown operation '" + op + "'");
      }
    }
    if (overlay) {
      // The grid read from the lines is drawn on top, so its '.' pixels let the transformed cell
      // show through.
      grid = grid.Under(ReadGrids(lines, i, 1, file)[0]);
      Store(index, grid);
      return i + sheet_.cellHeight;
    }
    Store(index, grid);
    // No grid lines follow, so none are consumed.
    return i;
  }

  SheetSource& sheet_;
  std::string where_;
};

}  // namespace

// Any failure surfaces as a SourceError; the sheet is returned only after CheckComplete passes.
SheetSource ParseSheetSource(const std::filesystem::path& file) {
  SheetSource sheet;
  Parser parser(sheet);
  parser.ParseFile(file, 0);
  parser.CheckComplete();
  return sheet;
}

}  // namespace pixelart
