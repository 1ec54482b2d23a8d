// Shared set-up for the core tests: a headless window and fixture assets.
#pragma once

#include <cstdint>
#include <string>

#include "platform/Backend.h"
#include "platform/PixelBuffer.h"

namespace coretest {

// The game values as start-up leaves them (StartUpValues: among them the
// layer manager and an empty list of states), a headless backend installed
// and a 160 x 144 window open.
void StartHeadless(platform::HeadlessOptions options = {});

// Registers `pixels` as a PNG embedded file under `name`.
void RegisterPng(const std::string& name, const platform::PixelBuffer& pixels);
// A width x height picture filled with `argb`.
void RegisterPng(const std::string& name, int width, int height, uint32_t argb);

// One sprite sheet as the game is to load it, written down here on its own
// (not taken from the game's table) so that tests can hold the game's table
// against it.
struct SheetRow {
  int index;
  const char* name;           // after "graphics/"
  int width, height;          // the picture
  int cellWidth, cellHeight;  // 0 x 0: a single image, the whole picture
  int first, count;
};
// The 41 sprite sheets in index order.
extern const SheetRow kSheetRows[41];

// Pictures of the sizes of kSheetRows for every sprite sheet, 256 x 256
// pictures for the three tilesets, and a 24-line dialog file whose line i
// reads "line <i>".
void RegisterResourceFixtures();

// The embedded name of sprite sheet `index` ("graphics/...").
std::string SpriteFile(int index);

}  // namespace coretest
