// The pictures the game loads: every one has the size and cell grid the
// resource tables cut from it, and the sprite sheets and tilesets drawn as
// text under art/sprites are exactly what their sources give.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "platform/Embedded.h"
#include "platform/Image.h"
#include "platform/PixelBuffer.h"
#include "support/ResetGuards.h"
#include "support/ScratchFolder.h"

namespace fs = std::filesystem;

namespace {

// The picture tests read committed files from these folders. The size test is the exception: it
// loads the embedded copies.
const fs::path kGraphics = fs::path(VARNHOLT_SOURCE_DIR) / "assets" / "graphics";
const fs::path kSpriteArt = fs::path(VARNHOLT_SOURCE_DIR) / "art" / "sprites";
// Every test that runs this tool asserts first that it exists, so an unbuilt tool fails the test
// instead of silently passing.
const fs::path kPixelArtTool = fs::path(VARNHOLT_BIN_DIR) / "varnholt-pixelart";

// This is the transparent colour. A pixel equal to it after Rgb drops the top byte counts as
// empty.
constexpr uint32_t kMask = 0xFF00FF;

struct Sheet {
  const char* name;  // after "incbin::graphics/"
  int width, height;
  int cellWidth, cellHeight;  // 0: loaded as one whole picture
  // first and count pick a run of cells from the grid, so two entries can cut different runs of
  // one picture. For example, 0 for 5 and 5 for 1 of a 6-cell sheet.
  int first, count;
};

// The 41 sprite sheets in index order, then the 3 tilesets (43 pictures:
// sheets 1 and 2 share one).
const Sheet kSheets[] = {
    {"qmxbrem.png", 128, 128, 16, 16, 0, 64},
    {"qmxhudelements.png", 48, 8, 8, 8, 0, 5},
    {"qmxhudelements.png", 48, 8, 8, 8, 5, 1},
    {"qmxinvnum.png", 128, 128, 8, 8, 0, 96},
    {"qmxpickups.png", 72, 16, 8, 16, 0, 9},
    {"qmxshadow.png", 16, 8, 8, 8, 0, 2},
    {"qmxitems.png", 128, 16, 8, 16, 0, 16},
    {"qmxItemProperties.png", 160, 16, 16, 16, 0, 10},
    {"qmxSword.png", 48, 16, 16, 16, 0, 3},
    {"qmxhudbar.png", 24, 16, 8, 16, 0, 3},
    {"qmxInGrass.png", 16, 16, 16, 8, 0, 2},
    {"qmxFont.png", 128, 72, 8, 12, 0, 96},
    {"intro/qmxIntroBack.png", 160, 144, 0, 0, 0, 1},
    {"intro/qmxIntroMoon.png", 56, 56, 0, 0, 0, 1},
    {"intro/qmxIntroCloud.png", 32, 16, 0, 0, 0, 1},
    {"intro/qmxIntroFarMount.png", 160, 32, 0, 0, 0, 1},
    {"intro/qmxIntroCredits.png", 160, 144, 0, 0, 0, 1},
    {"intro/qmxIntroBackClouds.png", 160, 144, 0, 0, 0, 1},
    {"intro/qmxIntroBremPanorama.png", 160, 256, 0, 0, 0, 1},
    {"intro/qmxIntroBremHorse.png", 80, 32, 16, 32, 0, 5},
    {"intro/qmxIntroCastle.png", 192, 144, 0, 0, 0, 1},
    {"intro/qmxIntroCastleBrem.png", 400, 64, 80, 64, 0, 5},
    {"intro/qmxIntroOrvantisRoom.png", 256, 256, 0, 0, 0, 1},
    {"intro/qmxIntroTorch.png", 64, 8, 16, 8, 0, 4},
    {"intro/qmxIntroGlow.png", 96, 32, 32, 32, 0, 3},
    {"intro/qmxIntroGlow2.png", 192, 96, 48, 48, 0, 8},
    {"intro/qmxOrvantis.png", 64, 16, 16, 16, 0, 4},
    {"intro/qmxIntroTree.png", 160, 376, 0, 0, 0, 1},
    {"intro/qmxLogoDefault.png", 119, 48, 0, 0, 0, 1},
    {"intro/qmxLogos.png", 144, 116, 0, 0, 0, 1},
    {"intro/qmxIntroLogoNut.png", 48, 41, 0, 0, 0, 1},
    {"intro/qmxIntroTitleClouds.png", 160, 75, 0, 0, 0, 1},
    {"intro/qmxIntroBirds.png", 24, 8, 8, 8, 0, 3},
    {"intro/qmxPressStart.png", 88, 8, 0, 0, 0, 1},
    {"intromenu/qmxDemoFileSelect.png", 160, 144, 0, 0, 0, 1},
    {"intromenu/qmxFileSelectMessageSpeed.png", 143, 32, 0, 0, 0, 1},
    {"qmxNPCfairy.png", 64, 40, 16, 20, 0, 8},
    {"qmxTolvra.png", 64, 64, 16, 16, 0, 16},
    {"qmxNPCfairy2.png", 32, 16, 16, 16, 0, 2},
    {"qmxSurprise.png", 32, 16, 16, 16, 0, 2},
    {"qmxTolvraTrip.png", 256, 144, 0, 0, 0, 1},
    {"S00A.png", 256, 256, 16, 16, 0, 256},
    {"S00ADark.png", 256, 256, 16, 16, 0, 256},
    {"S00B.png", 256, 256, 16, 16, 0, 256},
};

// The pictures made by varnholt-pixelart from art/sprites.
const std::set<std::string> kSpritePictures = {
    "qmxbrem.png",     "qmxhudelements.png", "qmxinvnum.png",   "qmxpickups.png",  "qmxshadow.png",
    "qmxitems.png",    "qmxItemProperties.png", "qmxSword.png", "qmxhudbar.png",   "qmxInGrass.png",
    "qmxFont.png",     "qmxNPCfairy.png",    "qmxNPCfairy2.png", "qmxTolvra.png",  "qmxSurprise.png",
    "S00A.png",        "S00ADark.png",       "S00B.png"};

// Names with the incbin:: prefix resolve only while a BuiltInFiles guard is alive, as in the size
// test.
std::string Embedded(const std::string& name) { return "incbin::graphics/" + name; }

// Compares decoded pixels, so PNGs with different compression but equal images match. A failed
// load or a size mismatch counts as different.
bool SamePixels(const fs::path& a, const fs::path& b) {
  const auto pa = platform::LoadPixelBufferPNG(a.string());
  const auto pb = platform::LoadPixelBufferPNG(b.string());
  if (!pa || !pb || pa->Width() != pb->Width() || pa->Height() != pb->Height()) return false;
  // Compares Width times Height values starting at each buffer's Data pointer.
  return std::equal(pa->Data(), pa->Data() + pa->Width() * pa->Height(), pb->Data());
}

// Keeps the low 24 bits, so comparisons with kMask and the colour constants ignore the top byte.
uint32_t Rgb(const platform::PixelBuffer& p, int x, int y) { return p.ReadPixel(x, y) & 0xFFFFFF; }

// Loads the committed file rather than the embedded copy. Callers treat a null result as a failed
// load.
platform::PixelBufferPtr Picture(const std::string& name) {
  return platform::LoadPixelBufferPNG((kGraphics / name).string());
}

// Number of visible (not mask-coloured) pixels in one cell of a picture.
int VisiblePixels(const platform::PixelBuffer& p, int cellWidth, int cellHeight, int cell) {
  const int perRow = p.Width() / cellWidth;
  // Cells are numbered row by row. In a 128-wide sheet of 16-wide cells, perRow is 8, so cell 10
  // starts at (32, 16).
  const int x0 = (cell % perRow) * cellWidth, y0 = (cell / perRow) * cellHeight;
  int n = 0;
  // Each non-mask pixel adds one as the bool converts, so a fully drawn 16 by 16 cell gives 256.
  for (int y = y0; y < y0 + cellHeight; ++y)
    for (int x = x0; x < x0 + cellWidth; ++x) n += Rgb(p, x, y) != kMask;
  return n;
}

// Loads each entry twice: whole, to check the picture size, then cut by its grid, to check the
// cell count and cell size.
TEST(Pictures, EveryPictureHasItsSizeAndCellGrid) {
  // The guard lives for the whole loop, so every embedded load below can find the build's files.
  const testsupport::BuiltInFiles builtIn;
  for (const Sheet& s : kSheets) {
    SCOPED_TRACE(s.name);
    const auto whole = platform::LoadImage(Embedded(s.name));
    if (!whole) {
      ADD_FAILURE() << "missing or not a PNG";  // go on, so every missing picture is named
      continue;
    }
    EXPECT_EQ(whole->Width(), s.width);
    EXPECT_EQ(whole->Height(), s.height);
    // A whole-picture entry has no grid to check.
    if (s.cellWidth == 0) continue;
    // Asks for count cells starting at first. A null result is read as the picture holding too few
    // cells.
    const auto cells = platform::LoadAnimImage(Embedded(s.name), s.cellWidth, s.cellHeight, s.first, s.count);
    if (!cells) {
      ADD_FAILURE() << "fewer cells than " << s.first + s.count;
      continue;
    }
    // For qmxFont.png this means 96 frames of 8 by 12.
    EXPECT_EQ(cells->FrameCount(), s.count);
    EXPECT_EQ(cells->Width(), s.cellWidth);
    EXPECT_EQ(cells->Height(), s.cellHeight);
  }
}

// Regenerates every sprite picture into a scratch folder and checks it both ways. Each made
// picture must match its committed copy pixel for pixel, and the set of made names must equal
// kSpritePictures, so an extra or a missing output fails.
TEST(Pictures, SpriteSourcesGiveTheCommittedPictures) {
  ASSERT_TRUE(fs::exists(kPixelArtTool)) << kPixelArtTool;
  const scratch::ScratchFolder scratch("varnholt-pixelart");
  const fs::path out = scratch / "out";
  // The paths are quoted so the shell keeps folders with spaces intact. Only stdout is discarded,
  // so the tool's errors still show.
  const std::string command =
      "\"" + kPixelArtTool.string() + "\" \"" + kSpriteArt.string() + "\" \"" + out.string() + "\" >/dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0);

  std::set<std::string> made;
  for (const auto& entry : fs::directory_iterator(out)) {
    const std::string name = entry.path().filename().string();
    made.insert(name);
    // Pixels, not bytes: another zlib may pack the same picture differently.
    EXPECT_TRUE(SamePixels(entry.path(), kGraphics / name))
        << name << " differs from its source: run cmake --build build --target regen-assets";
  }
  EXPECT_EQ(made, kSpritePictures);
}

TEST(Pictures, PixelArtToolRejectsBrokenSources) {
  ASSERT_TRUE(fs::exists(kPixelArtTool)) << kPixelArtTool;
  struct Case {
    const char* what;
    const char* source;
  };
  // In a sheet line the numbers are the picture width and height, then the cell width and height,
  // as the 10 by 2 sheet of five 2 by 2 cells below shows. A width of 5 with 2-wide cells is
  // therefore not whole cells.
  const Case cases[] = {
      {"a grid line of the wrong width", "sheet x.png 4 2 2 2\ncolor a 1 2 3\ncell 0\naa\na\n"},
      {"a character without a colour", "sheet x.png 4 2 2 2\ncell 0\nab\naa\n"},
      {"the transparent colour given to a character", "sheet x.png 2 2 2 2\ncolor a 255 0 255\n"},
      {"a cell outside the picture", "sheet x.png 2 2 2 2\ncell 1 = 0\n"},
      {"a cell used before it is drawn", "sheet x.png 4 2 2 2\ncell 1 = 0 mirror\n"},
      {"a cell drawn twice", "sheet x.png 2 2 2 2\ncolor a 1 2 3\ncell 0\naa\naa\ncell 0\naa\naa\n"},
      {"a picture that is not whole cells", "sheet x.png 5 2 2 2\n"},
      {"a picture too large to hold", "sheet x.png 100000 100000 1 1\n"},
      {"an include of itself", "sheet x.png 2 2 2 2\ninclude bad.txt\n"},
  };
  const scratch::ScratchFolder scratch("varnholt-pixelart-bad");
  const fs::path dir = scratch / "case";
  for (const Case& c : cases) {
    // The case folder is wiped each time, so an x.png left by an earlier case cannot fail the next
    // check.
    fs::remove_all(dir);
    fs::create_directories(dir / "src");
    // The source is always named bad.txt, which is why the self-include case names that file.
    std::ofstream(dir / "src" / "bad.txt") << c.source;
    const std::string command = "\"" + kPixelArtTool.string() + "\" \"" + (dir / "src").string() + "\" \"" +
                                (dir / "out").string() + "\" >/dev/null 2>&1";
    // Both output streams are silenced, since the tool is expected to complain.
    EXPECT_NE(std::system(command.c_str()), 0) << c.what;
    EXPECT_FALSE(fs::exists(dir / "out" / "x.png")) << c.what;
  }
}

// The cell operations of the text format, each checked on a 2 x 2 cell:
// mirror, a quarter turn, a wrapping shift with recolouring, an overlay grid
// and a darkened copy of the whole picture.
TEST(Pictures, PixelArtToolAppliesCellOperations) {
  ASSERT_TRUE(fs::exists(kPixelArtTool)) << kPixelArtTool;
  const scratch::ScratchFolder scratch("varnholt-pixelart-ops");
  const fs::path dir = scratch.Path();
  fs::create_directories(dir / "src");
  // Cell 0 is drawn by hand, with '.' marking a transparent pixel: a and b on top, c and
  // transparent below. Cells 1 to 4 are built from it.
  std::ofstream(dir / "src" / "ops.txt") << "sheet ops.png 10 2 2 2\n"
                                            "color a 10 0 0\ncolor b 20 0 0\ncolor c 30 0 0\n"
                                            "cell 0\nab\nc.\n"
                                            "cell 1 = 0 mirror\n"
                                            "cell 2 = 0 rot\n"
                                            "cell 3 = 0 shift 1 0 recolor a>c\n"
                                            "cell 4 = 0 +\n.a\nbb\n";
  // The derived sheet copies the whole of ops.png with per-channel factors. Pixel (0, 0) is a with
  // red 10, so it becomes red 5.
  std::ofstream(dir / "src" / "dark.txt") << "sheet dark.png 10 2 2 2\nderive ops.png scale 0.5 1 0\n";
  const std::string command = "\"" + kPixelArtTool.string() + "\" \"" + (dir / "src").string() + "\" \"" +
                              (dir / "out").string() + "\" >/dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0);
  const auto ops = platform::LoadPixelBufferPNG((dir / "out" / "ops.png").string());
  const auto dark = platform::LoadPixelBufferPNG((dir / "out" / "dark.png").string());
  ASSERT_TRUE(ops && dark);

  // These are the colours as Rgb returns them, with red in the top of the 24 bits: a is red 10, b
  // is 20 and c is 30.
  const uint32_t a = 0x0A0000, b = 0x140000, c = 0x1E0000, o = kMask;
  struct Case {
    const char* what;
    int cell;
    uint32_t expected[4];  // top left, top right, bottom left, bottom right; o = transparent
  };
  // Tracing the shift: rows ab and c. move right one with wrap to ba and .c, then a becomes c,
  // giving b c over . c.
  const Case cases[] = {
      {"drawn", 0, {a, b, c, o}},
      {"mirror", 1, {b, a, o, c}},
      {"quarter turn clockwise", 2, {c, a, o, b}},
      {"shift right, wrapping, then a to c", 3, {b, c, o, c}},
      {"overlay keeps what '.' leaves", 4, {a, a, b, b}},
  };
  // Cell k spans x 2k to 2k + 1. Pixel i sits at column i % 2 and row i / 2, so i = 2 is the
  // bottom left.
  for (const Case& k : cases)
    for (int i = 0; i < 4; ++i)
      EXPECT_EQ(Rgb(*ops, k.cell * 2 + i % 2, i / 2), k.expected[i]) << k.what << ", pixel " << i;
  EXPECT_EQ(Rgb(*dark, 0, 0), 0x050000u) << "red halved, blue dropped";
  EXPECT_EQ(Rgb(*dark, 1, 1), kMask) << "transparent stays transparent";
}

// Cells the game draws must hold a drawing; a blank one would make a pose,
// glyph or tile vanish in play.
TEST(Pictures, CellsTheGameDrawsAreDrawn) {
  struct Used {
    const char* name;
    int cellWidth, cellHeight;
    std::vector<int> cells;
  };
  // Glyphs 0 to 95 fill the whole font sheet: 16 by 6 cells of 8 by 12.
  std::vector<int> glyphs;
  for (int c = 0; c < 96; ++c) glyphs.push_back(c);
  // Each list holds only the cells the test requires to be drawn, indexed row by row in that
  // picture's own grid, as VisiblePixels counts them.
  const Used used[] = {
      {"qmxbrem.png", 16, 16, {0, 1, 2, 3, 6, 16, 17, 18, 24, 25, 26, 27, 28, 29, 30, 31, 63,
                               32, 33, 34, 35, 36, 45, 46, 47, 48, 49, 51, 52}},
      {"qmxhudelements.png", 8, 8, {0, 1, 2, 3, 4, 5}},
      {"qmxinvnum.png", 8, 8, {14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24}},
      {"qmxpickups.png", 8, 16, {0, 1, 2, 3, 4, 5, 6}},
      {"qmxshadow.png", 8, 8, {0, 1}},
      {"qmxitems.png", 8, 16, {1, 12}},
      {"qmxItemProperties.png", 16, 16, {6, 9}},
      {"qmxSword.png", 16, 16, {0, 1, 2}},
      {"qmxhudbar.png", 8, 16, {0, 1, 2}},
      {"qmxInGrass.png", 16, 8, {0, 1}},
      {"qmxFont.png", 8, 12, glyphs},
      {"qmxNPCfairy.png", 16, 20, {0, 1, 2, 3, 4, 5}},
      {"qmxNPCfairy2.png", 16, 16, {0, 1}},
      {"qmxTolvra.png", 16, 16, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
      {"qmxSurprise.png", 16, 16, {0, 1}},
  };
  for (const Used& u : used) {
    const auto p = Picture(u.name);
    // Unlike the size test, this stops at the first missing picture.
    ASSERT_TRUE(p) << u.name;
    for (int cell : u.cells) EXPECT_GT(VisiblePixels(*p, u.cellWidth, u.cellHeight, cell), 0) << u.name << " cell " << cell;
  }
}

TEST(Pictures, FontGlyphsArePureWhiteForTinting) {
  const auto p = Picture("qmxFont.png");
  ASSERT_TRUE(p);
  for (int y = 0; y < p->Height(); ++y)
    for (int x = 0; x < p->Width(); ++x) {
      const uint32_t c = Rgb(*p, x, y);
      // ASSERT ends the test at the first pixel that is neither the mask colour nor pure white.
      ASSERT_TRUE(c == kMask || c == 0xFFFFFF) << "pixel (" << x << ", " << y << ")";
    }
}

// The tile ids documented in art/sprites/tiles.md for rooms to place: each
// is fully opaque, and the never-drawn ids of the two animated loops hold
// their loop's frame 1.
TEST(Pictures, PlacedTilesAreOpaqueAndAnimatedCopiesMatch) {
  // These are cell indices in a grid of 16-pixel tiles, 16 per row, so 253 is column 13 of row 15.
  const int placed[] = {0,  1,  2,  3,  4,  5,  6,  7,  8,  13, 16, 17, 18, 19, 20, 24, 25,  26,  27,  28,  29,
                        30, 31, 32, 33, 34, 35, 36, 40, 41, 48, 49, 50, 80, 81, 82, 83, 84,  96,  97,  98,  99,
                        100, 112, 113, 114, 220, 221, 222, 223, 236, 237, 238, 239, 253};
  // The same checks run on all three tilesets, so each variant keeps the same layout.
  for (const char* name : {"S00A.png", "S00ADark.png", "S00B.png"}) {
    const auto p = Picture(name);
    ASSERT_TRUE(p) << name;
    // 256 visible pixels means no pixel of the tile is the mask colour.
    for (int id : placed) EXPECT_EQ(VisiblePixels(*p, 16, 16, id), 256) << name << " tile " << id;
    // An id maps to x (id % 16) * 16 and y (id / 16) * 16, so tile 221 starts at (208, 208).
    auto same = [&](int a, int b) {
      for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
          if (Rgb(*p, (a % 16) * 16 + x, (a / 16) * 16 + y) != Rgb(*p, (b % 16) * 16 + x, (b / 16) * 16 + y))
            return false;
      return true;
    };
    EXPECT_TRUE(same(253, 221)) << name;
    EXPECT_TRUE(same(13, 237)) << name;
    // This check fails a sheet where 221 is a plain copy of 220, which the two equality checks
    // alone would not catch.
    EXPECT_FALSE(same(220, 221)) << name << ": the water does not move";
  }
}

}  // namespace
