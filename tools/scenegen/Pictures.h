// Every scene picture the generator makes: its embedded name, size, whether
// it must be fully opaque, and the function that draws it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ArtText.h"
#include "Canvas.h"

namespace scenegen {

struct Picture {
  std::string path;  // relative to assets/graphics/
  int width;
  int height;
  bool opaque;       // no mask colour allowed anywhere
  std::function<Canvas(const ArtText&)> draw;
};

// The pictures of each group, in the order they are written.
std::vector<Picture> FirstOpeningPictures();
std::vector<Picture> SecondOpeningPictures();
std::vector<Picture> TitlePictures();
std::vector<Picture> MenuPictures();

// Parts of the groups above, kept in files of their own.
std::vector<Picture> PanoramaPictures();
std::vector<Picture> CastlePictures();
std::vector<Picture> LogoPictures();
std::vector<Picture> TolvraTripPictures();

}  // namespace scenegen
