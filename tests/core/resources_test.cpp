// The resource tables: every row and name held against a table written
// down here, load results, and the failure of a missing or short picture.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CoreTestSupport.h"
#include "core/GameMain.h"
#include "core/Globals.h"
#include "core/ResourceManager.h"
#include "platform/DebugLog.h"
#include "platform/Embedded.h"
#include "platform/Startup.h"
#include "support/ResetGuards.h"

namespace {

class ResourcesTest : public ::testing::Test {
 protected:
  // Each test starts headless with every fixture picture and text registered, and TearDown puts
  // the log sink and the game values back.
  void SetUp() override {
    coretest::StartHeadless();
    coretest::RegisterResourceFixtures();
    // Every debug-log message lands in log_, so a test can demand an empty log or an exact list of
    // messages.
    platform::SetDebugLogSink([this](std::string_view m) { log_.emplace_back(m); });
  }
  void TearDown() override {
    platform::ResetDebugLog();
    ResetGameValues();
  }
  const testsupport::EmbeddedFilesReset files_;  // the fixture pictures and texts go
  std::vector<std::string> log_;
};

// The game's sprite-sheet table row by row, cell by cell, against the
// sheets written down in the test support (index, name, cell size, first
// cell, count; a single image has cell size 0 x 0, first 0, count 1).
TEST(ResourceTables, SpriteSheetRows) {
  // The count is pinned first, so a row added to or dropped from the game's table fails here
  // before any row is compared.
  ASSERT_EQ(kSpriteCount, 41);
  for (const coretest::SheetRow& want : coretest::kSheetRows) {
    SCOPED_TRACE("sheet " + std::to_string(want.index) + " " + want.name);
    // Keeps the lookup into kSpriteSheets within the table.
    ASSERT_LT(want.index, kSpriteCount);
    const SpriteSheetEntry& row = kSpriteSheets[static_cast<size_t>(want.index)];
    EXPECT_STREQ(row.name, want.name);
    EXPECT_EQ(row.cellWidth, want.cellWidth);
    EXPECT_EQ(row.cellHeight, want.cellHeight);
    EXPECT_EQ(row.first, want.first);
    EXPECT_EQ(row.count, want.count);
  }
  // Index i must sit at position i, so the rows above cover each of the 41 table rows in order.
  for (int i = 0; i < kSpriteCount; ++i) EXPECT_EQ(coretest::kSheetRows[i].index, i) << "rows in index order";
}

TEST(ResourceTables, TilesetAndSoundEffectNames) {
  const std::vector<std::string> tilesets = {"S00A.png", "S00ADark.png", "S00B.png"};
  ASSERT_EQ(kTilesetCount, 3);
  for (int i = 0; i < kTilesetCount; ++i) EXPECT_EQ(kTilesetNames[static_cast<size_t>(i)], tilesets[static_cast<size_t>(i)]) << i;

  struct Effect {
    int index;
    const char* file;  // "" for the entry without a sound
  } const effects[] = {
      {kSfxSwordSlash, "qmxSwordSlash.wav"},   {kSfxSwordSlash2, "qmxSwordSlash2.wav"},
      {kSfxSwordSlash3, "qmxSwordSlash3.wav"}, {kSfxGlimmGet, "qmxGlimmGet.wav"},
      {kSfxDialogLetter, "qmxDialogLetter.wav"}, {kSfxDialogComplete, "qmxDialogComplete.wav"},
      {kSfxNone, ""},                          {kSfxMenuSelected, "qmxMenuSelected.wav"},
      {kSfxError, "qmxError.wav"},             {kSfxMenuClose, "qmxMenuClose.wav"},
      {kSfxMenuCursor, "qmxMenuCursor.wav"},   {kSfxBeginQuest, "qmxBeginQuest.wav"},
      {kSfxGetSword, "qmxGetSword.wav"},
  };
  // The list is in index order: each constant must equal its position, and kSfxNone's file must be
  // the empty string.
  ASSERT_EQ(kSfxCount, 13);
  for (int i = 0; i < kSfxCount; ++i) {
    const Effect& want = effects[i];
    EXPECT_EQ(want.index, i) << want.file;
    EXPECT_STREQ(kSfxFiles[static_cast<size_t>(i)], want.file) << i;
  }
}

// Loading cuts every sheet as its row asks from pictures of the sheets'
// sizes; a row asking for more cells than its picture holds fails the load.
TEST_F(ResourcesTest, LoadsEveryTable) {
  ResourceManager resources;
  // 1 means success, and the same success shows in the global gResourcesLoaded.
  ASSERT_EQ(resources.LoadResources(), 1);
  EXPECT_EQ(gResourcesLoaded, 1);
  EXPECT_TRUE(log_.empty());
  for (const coretest::SheetRow& want : coretest::kSheetRows) {
    SCOPED_TRACE(want.name);
    const auto& sheet = resources._sprites[static_cast<size_t>(want.index)];
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->FrameCount(), want.count);
    // A row with cell size 0 is a single image whose one frame is the whole picture; any other
    // row's frames are one cell each.
    EXPECT_EQ(sheet->Width(), want.cellWidth ? want.cellWidth : want.width);
    EXPECT_EQ(sheet->Height(), want.cellHeight ? want.cellHeight : want.height);
  }
  for (const auto& tiles : resources._tiles) {
    ASSERT_TRUE(tiles);
    // Tilesets are cut into 16 x 16 cells; a 256 x 256 picture holds 16 x 16 = 256 of them.
    EXPECT_EQ(tiles->FrameCount(), 256);
    EXPECT_EQ(tiles->Width(), 16);
  }
  for (int i = 0; i < kSfxCount; ++i) {
    const std::string file = kSfxFiles[static_cast<size_t>(i)];
    EXPECT_EQ(resources._sfx[static_cast<size_t>(i)], file.empty() ? "" : "incbin::sounds/" + file) << i;
  }
  EXPECT_EQ(resources._dialog[0], "line 0");
  EXPECT_EQ(resources._dialog[20], "line 20");
  // Items from 13 up and the first music entry stay empty after a full load.
  for (int id = 13; id < kItemCount; ++id) EXPECT_FALSE(resources._items[id]);
  EXPECT_FALSE(resources._music[0]);
}

// The loaded flag is global, so a second manager's load returns 1 at once and leaves its own
// tables empty.
TEST_F(ResourcesTest, SecondLoadReturnsAtOnce) {
  ResourceManager resources;
  ASSERT_EQ(resources.LoadResources(), 1);
  ResourceManager second;
  EXPECT_EQ(second.LoadResources(), 1);
  EXPECT_FALSE(second._sprites[0]) << "nothing loaded again";
}

TEST_F(ResourcesTest, MissingOrShortPicturesFailTheLoad) {
  struct Case {
    const char* name;
    std::string file;
    int width, height;  // 0: the file is removed
    bool message;       // "Image returned null." after the loader's reason
    std::string reason;
  } cases[] = {
      {"missing first sheet", coretest::SpriteFile(kSprBrem), 0, 0, true,
       "LoadPixelBufferPNG: incbin::graphics/qmxbrem.png: cannot be opened (no embedded file of that name)"},
      {"missing last sheet", coretest::SpriteFile(kSprTolvraTrip), 0, 0, true,
       "LoadPixelBufferPNG: incbin::graphics/qmxTolvraTrip.png: cannot be opened (no embedded file of that name)"},
      {"sheet with too few cells", coretest::SpriteFile(kSprFont), 128, 60, true,
       "LoadAnimImage: incbin::graphics/qmxFont.png: 128 x 60 pixels hold 80 cells of 8 x 12, not the 96 from "
       "cell 0 on"},
      {"missing tileset", "graphics/S00B.png", 0, 0, false,
       "LoadPixelBufferPNG: incbin::graphics/S00B.png: cannot be opened (no embedded file of that name)"},
      {"tileset too small", "graphics/S00ADark.png", 255, 256, false,
       "LoadAnimImage: incbin::graphics/S00ADark.png: 255 x 256 pixels hold 240 cells of 16 x 16, not the 256 "
       "from cell 0 on"},
  };
  for (const auto& c : cases) {
    // Each case re-registers every fixture and clears the flag and the log, so only this case's
    // file is missing or short.
    coretest::RegisterResourceFixtures();
    gResourcesLoaded = 0;
    log_.clear();
    if (c.width == 0) {
      platform::UnregisterEmbeddedFile(c.file);
    } else {
      // Replaces the file with a one-colour picture of the given size.
      coretest::RegisterPng(c.file, c.width, c.height, 0xFF000000);
    }
    ResourceManager resources;
    EXPECT_EQ(resources.LoadResources(), 0) << c.name;
    EXPECT_EQ(gResourcesLoaded, 0) << c.name;
    // A failed sprite sheet logs the loader's reason and then "Image returned null."; a failed
    // tileset logs only the reason. For the font, 128 x 60 in 8 x 12 cells is 16 x 5 = 80 cells,
    // short of 96; for the tileset, 255 x 256 in 16 x 16 cells is 15 x 16 = 240, short of 256.
    const std::vector<std::string> want =
        c.message ? std::vector<std::string>{c.reason, "Image returned null."} : std::vector<std::string>{c.reason};
    EXPECT_EQ(log_, want) << c.name;
  }
}

TEST_F(ResourcesTest, DialogFileShorterThanTheTable) {
  // sizeof kShort - 1 leaves out the terminating NUL, so the file ends in "second" with no line
  // feed.
  static const char kShort[] = "first\nsecond";
  platform::RegisterEmbeddedFile("misc/dialog000.dia",
                                 reinterpret_cast<const unsigned char*>(kShort), sizeof kShort - 1);
  ResourceManager resources;
  resources.LoadDialog();
  // The last line counts without a line feed, and entries beyond the file's lines stay empty.
  EXPECT_EQ(resources._dialog[1], "second");
  EXPECT_EQ(resources._dialog[2], "");
  platform::UnregisterEmbeddedFile("misc/dialog000.dia");
  // With no dialog file at all, LoadDialog leaves every entry empty.
  ResourceManager none;
  none.LoadDialog();
  EXPECT_EQ(none._dialog[0], "");
}

}  // namespace
