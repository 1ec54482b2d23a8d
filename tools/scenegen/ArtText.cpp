/*
 * Loads text art files into named Canvas pieces. LoadFolder gathers the folder's .txt files in
 * sorted path order and hands each to LoadFile. LoadFile builds a palette local to that file from
 * key lines; an art line opens a grid whose rows run to the next blank line or the end of the
 * file, and finish turns those rows into a canvas. Pieces from every file share one map, where a
 * later piece with the same name replaces the earlier one, and Piece ends the program when a name
 * is missing.
 */
#include "ArtText.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace scenegen {

bool ArtText::LoadFolder(const std::string& folder) {
  std::vector<std::filesystem::path> files;
  std::error_code ec;
  // With an error code the iterator reports failure through ec instead of throwing; ec is checked
  // after the loop.
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
    if (entry.path().extension() == ".txt") files.push_back(entry.path());
  if (ec) {
    std::fprintf(stderr, "scenegen: cannot read the folder %s\n", folder.c_str());
    return false;
  }
  // Directory order is unspecified. Sorting fixes which file loads last, and so which piece wins a
  // shared name.
  std::sort(files.begin(), files.end());
  for (const auto& f : files)
    if (!LoadFile(f.string())) return false;
  return true;
}

bool ArtText::LoadFile(const std::string& path) {
  std::ifstream in(path);
  if (!in) {
    std::fprintf(stderr, "scenegen: cannot open %s\n", path.c_str());
    return false;
  }
  std::map<char, Color> palette;
  std::string name;
  std::vector<std::string> rows;
  int line_no = 0;
  // Canvas width is the longest row. Shorter rows leave their tail at the constructor's default
  // fill, kMask.
  auto finish = [&]() -> bool {
    if (name.empty()) return true;
    size_t width = 0;
    for (const auto& r : rows) width = std::max(width, r.size());
    Canvas c(static_cast<int>(width), static_cast<int>(rows.size()));
    for (size_t y = 0; y < rows.size(); ++y)
      for (size_t x = 0; x < rows[y].size(); ++x) {
        const auto it = palette.find(rows[y][x]);
        if (it == palette.end()) {
          std::fprintf(stderr, "scenegen: %s: piece '%s' uses key '%c' that no palette line gives\n", path.c_str(),
                       name.c_str(), rows[y][x]);
          return false;
        }
        c.Set(static_cast<int>(x), static_cast<int>(y), it->second);
      }
    pieces_.insert_or_assign(name, c);
    name.clear();
    rows.clear();
    return true;
  };
  std::string line;
  while (std::getline(in, line)) {
    ++line_no;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Once a piece is open, every non-blank line is a grid row, including lines starting with '#'.
    if (!name.empty()) {
      if (line.empty()) {
        if (!finish()) return false;
      } else {
        rows.push_back(line);
      }
      continue;
    }
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    std::string word;
    words >> word;
    if (word == "key") {
      std::string k, first;
      words >> k >> first;
      if (k.size() != 1) {
        std::fprintf(stderr, "scenegen: %s:%d: a key is one character\n", path.c_str(), line_no);
        return false;
      }
      if (first == "mask") {
        palette[k[0]] = kMask;
      } else {
        // atoi gives 0 for a non-number. g and b start at -1, so a missing value fails the check
        // below.
        int r = std::atoi(first.c_str()), g = -1, b = -1;
        words >> g >> b;
        // 255 0 255 is the mask colour and is rejected here; "mask" is the way to ask for it.
        if (g < 0 || b < 0 || r > 255 || g > 255 || b > 255 || (r == 255 && g == 0 && b == 255)) {
          std::fprintf(stderr, "scenegen: %s:%d: bad colour\n", path.c_str(), line_no);
          return false;
        }
        palette[k[0]] = Color{static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b)};
      }
    } else if (word == "art") {
      words >> name;
    } else {
      std::fprintf(stderr, "scenegen: %s:%d: expected 'key' or 'art'\n", path.c_str(), line_no);
      return false;
    }
  }
  // A grid at the end of the file needs no trailing blank line.
  return finish();
}

const Canvas& ArtText::Piece(const std::string& name) const {
  const auto it = pieces_.find(name);
  if (it == pieces_.end()) {
    std::fprintf(stderr, "scenegen: no art piece named '%s'\n", name.c_str());
    std::exit(1);
  }
  return it->second;
}

}  // namespace scenegen
