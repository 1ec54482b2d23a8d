// scenegen: draws the pictures of the opening, the title, the file select and
// the book drop, and writes them as PNG files.
//
//   scenegen <art folder> <output folder>
//
// The output folder takes the layout of assets/graphics/ (intro/, intromenu/).
#include <cstdio>
#include <filesystem>
#include <string>

#include "ArtText.h"
#include "Pictures.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: scenegen <art folder> <output folder>\n");
    return 2;
  }
  scenegen::ArtText art;
  if (!art.LoadFolder(argv[1])) return 1;
  const std::filesystem::path out = argv[2];

  std::vector<scenegen::Picture> all;
  for (auto group : {scenegen::FirstOpeningPictures, scenegen::SecondOpeningPictures, scenegen::TitlePictures,
                     scenegen::MenuPictures})
    for (auto& p : group()) all.push_back(std::move(p));

  int failures = 0;
  for (const auto& p : all) {
    const scenegen::Canvas c = p.draw(art);
    bool ok = c.Width() == p.width && c.Height() == p.height;
    if (!ok) std::fprintf(stderr, "scenegen: %s drawn %dx%d, wanted %dx%d\n", p.path.c_str(), c.Width(), c.Height(),
                          p.width, p.height);
    if (ok && p.opaque)
      for (const auto& px : c.Pixels())
        if (px == scenegen::kMask) {
          std::fprintf(stderr, "scenegen: %s must be opaque but has mask pixels\n", p.path.c_str());
          ok = false;
          break;
        }
    const std::filesystem::path file = out / p.path;
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    if (ok && !c.Save(file.string().c_str())) {
      std::fprintf(stderr, "scenegen: cannot write %s\n", file.string().c_str());
      ok = false;
    }
    if (!ok) ++failures;
  }
  return failures == 0 ? 0 : 1;
}
