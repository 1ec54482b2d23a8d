// varnholt-pixelart <source folder> <output folder>
//
// Renders every *.txt text picture of the source folder into a PNG of the
// output folder, named as its 'sheet' line says. Pictures derived from
// others are made after their sources. Exits with 1 and a message naming the
// file and line on the first fault.
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <map>
#include <vector>

#include "SheetRenderer.h"
#include "SheetSource.h"
#include "platform/PixelBuffer.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: varnholt-pixelart <source folder> <output folder>\n";
    return 2;
  }
  const fs::path sourceDir = argv[1];
  const fs::path outputDir = argv[2];
  try {
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(sourceDir))
      if (entry.is_regular_file() && entry.path().extension() == ".txt") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    if (files.empty()) throw pixelart::SourceError(sourceDir.string() + ": no *.txt sources");

    std::vector<pixelart::SheetSource> sheets;
    for (const auto& f : files) sheets.push_back(pixelart::ParseSheetSource(f));

    // Plain pictures first, then derived ones, in as many rounds as chains need.
    std::map<std::string, platform::PixelBufferPtr> rendered;
    std::vector<const pixelart::SheetSource*> pending;
    for (const auto& s : sheets) {
      if (rendered.count(s.output) || std::count_if(pending.begin(), pending.end(), [&](auto* p) {
            return p->output == s.output;
          }))
        throw pixelart::SourceError(s.output + ": made by two sources");
      pending.push_back(&s);
    }
    while (!pending.empty()) {
      std::vector<const pixelart::SheetSource*> later;
      for (const auto* s : pending) {
        if (!s->deriveFrom.empty() && !rendered.count(s->deriveFrom))
          later.push_back(s);
        else
          rendered[s->output] = pixelart::RenderSheet(*s, rendered);
      }
      if (later.size() == pending.size())  // nothing resolvable: report the first
        rendered[later.front()->output] = pixelart::RenderSheet(*later.front(), rendered);
      pending = later;
    }

    fs::create_directories(outputDir);
    for (const auto& [name, pixels] : rendered) {
      const fs::path target = outputDir / name;
      if (!platform::SavePixelBufferPNG(*pixels, target.string())) {
        std::cerr << "varnholt-pixelart: cannot write " << target << "\n";
        return 1;
      }
    }
    std::cout << "varnholt-pixelart: wrote " << rendered.size() << " pictures to " << outputDir << "\n";
  } catch (const std::exception& e) {
    std::cerr << "varnholt-pixelart: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
