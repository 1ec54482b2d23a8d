/*
 * Fills the ResourceManager's fixed-index tables. LoadResources runs the loaders in turn (sprite
 * sheets, tilesets, items, sound names, music, dialog) and marks the load done only when every
 * sheet and tileset came back. SpriteSheet, ItemOfId and PlaySfx later read these tables through
 * gResources, checking the index against the table size first.
 */
#include "core/ResourceManager.h"

#include <array>

#include "core/Globals.h"
#include "core/Links.h"
#include "platform/DebugLog.h"
#include "platform/Stream.h"

namespace {

// One row for each SpriteIndex, in its order.
constexpr auto kSpriteSheetRows = std::to_array<SpriteSheetEntry>({
    {"qmxbrem.png", 16, 16, 0, 64},
    {"qmxhudelements.png", 8, 8, 0, 5},
    {"qmxhudelements.png", 8, 8, 5, 1},
    {"qmxinvnum.png", 8, 8, 0, 96},
    {"qmxpickups.png", 8, 16, 0, 9},
    {"qmxshadow.png", 8, 8, 0, 2},
    {"qmxitems.png", 8, 16, 0, 16},
    {"qmxItemProperties.png", 16, 16, 0, 10},
    {"qmxSword.png", 16, 16, 0, 3},
    {"qmxhudbar.png", 8, 16, 0, 3},
    {"qmxInGrass.png", 16, 8, 0, 2},
    {"qmxFont.png", 8, 12, 0, 96},
    {"intro/qmxIntroBack.png", 0, 0, 0, 1},
    {"intro/qmxIntroMoon.png", 0, 0, 0, 1},
    {"intro/qmxIntroCloud.png", 0, 0, 0, 1},
    {"intro/qmxIntroFarMount.png", 0, 0, 0, 1},
    {"intro/qmxIntroCredits.png", 0, 0, 0, 1},
    {"intro/qmxIntroBackClouds.png", 0, 0, 0, 1},
    {"intro/qmxIntroBremPanorama.png", 0, 0, 0, 1},
    {"intro/qmxIntroBremHorse.png", 16, 32, 0, 5},
    {"intro/qmxIntroCastle.png", 0, 0, 0, 1},
    {"intro/qmxIntroCastleBrem.png", 80, 64, 0, 5},
    {"intro/qmxIntroOrvantisRoom.png", 0, 0, 0, 1},
    {"intro/qmxIntroTorch.png", 16, 8, 0, 4},
    {"intro/qmxIntroGlow.png", 32, 32, 0, 3},
    {"intro/qmxIntroGlow2.png", 48, 48, 0, 8},
    {"intro/qmxOrvantis.png", 16, 16, 0, 4},
    {"intro/qmxIntroTree.png", 0, 0, 0, 1},
    {"intro/qmxLogoDefault.png", 0, 0, 0, 1},
    {"intro/qmxLogos.png", 0, 0, 0, 1},
    {"intro/qmxIntroLogoNut.png", 0, 0, 0, 1},
    {"intro/qmxIntroTitleClouds.png", 0, 0, 0, 1},
    {"intro/qmxIntroBirds.png", 8, 8, 0, 3},
    {"intro/qmxPressStart.png", 0, 0, 0, 1},
    {"intromenu/qmxDemoFileSelect.png", 0, 0, 0, 1},
    {"intromenu/qmxFileSelectMessageSpeed.png", 0, 0, 0, 1},
    {"qmxNPCfairy.png", 16, 20, 0, 8},
    {"qmxTolvra.png", 16, 16, 0, 16},
    {"qmxNPCfairy2.png", 16, 16, 0, 2},
    {"qmxSurprise.png", 16, 16, 0, 2},
    {"qmxTolvraTrip.png", 0, 0, 0, 1},
});
// The table's length is deduced from its rows, so a SpriteIndex added without a row, or a row
// without an index, fails to compile. Rows are read by index, so their order must follow the enum.
static_assert(kSpriteSheetRows.size() == kSpriteCount, "kSpriteSheets needs one row for each SpriteIndex");

}  // namespace

const std::array<SpriteSheetEntry, kSpriteCount> kSpriteSheets = kSpriteSheetRows;

const std::array<const char*, kTilesetCount> kTilesetNames = {"S00A.png", "S00ADark.png",
                                                              "S00B.png"};

const std::array<const char*, kSfxCount> kSfxFiles = {
    "qmxSwordSlash.wav",   "qmxSwordSlash2.wav", "qmxSwordSlash3.wav",  "qmxGlimmGet.wav",
    "qmxDialogLetter.wav", "qmxDialogComplete.wav", "",                "qmxMenuSelected.wav",
    "qmxError.wav",        "qmxMenuClose.wav",   "qmxMenuCursor.wav",   "qmxBeginQuest.wav",
    "qmxGetSword.wav",
};

int ResourceManager::LoadSprites() {
  for (int i = 0; i < kSpriteCount; ++i) {
    const SpriteSheetEntry& sheet = kSpriteSheets[i];
    const std::string location = std::string("incbin::graphics/") + sheet.name;
    // A zero cell width loads the whole picture as one image. Otherwise the picture is cut into
    // frames of cellWidth x cellHeight, count of them from frame first; e.g. the kSprBrem row
    // gives 64 frames of 16 x 16 from frame 0.
    if (sheet.cellWidth == 0) {
      _sprites[i] = platform::LoadImage(location, platform::kImageDefault);
    } else {
      _sprites[i] = platform::LoadAnimImage(location, sheet.cellWidth, sheet.cellHeight, sheet.first,
                                            sheet.count, platform::kImageDefault);
    }
  }
  return 0;
}

int ResourceManager::LoadTiles() {
  for (int i = 0; i < kTilesetCount; ++i) {
    // Every tileset is cut the same way: 256 frames of 16 x 16 from frame 0.
    _tiles[i] = platform::LoadAnimImage(std::string("incbin::graphics/") + kTilesetNames[i], 16,
                                        16, 0, 256, platform::kImageDefault);
  }
  return 0;
}

int ResourceManager::LoadSFX() {
  for (int i = 0; i < kSfxCount; ++i) {
    // An empty name (index 6, kSfxNone) leaves an empty string rather than the bare folder prefix.
    const std::string file = kSfxFiles[i];
    _sfx[i] = file.empty() ? std::string() : "incbin::sounds/" + file;
  }
  return 0;
}

int ResourceManager::LoadMusic() { return 0; }

int ResourceManager::LoadItems() {
  // Ids 0 to kItemPantsu (12) are filled; ids 13 to 15 of the 16-entry table stay empty, so
  // ItemOfId gives nullptr for them.
  for (int id = 0; id <= kItemPantsu; ++id) _items[id] = CreateItemOfId(id);
  return 0;
}

int ResourceManager::LoadDialog() {
  platform::StreamPtr stream =
      platform::OpenStream("incbin::misc/dialog000.dia", platform::StreamMode::kRead);
  // Without the file every text stays empty; a short file leaves the rest empty.
  if (!stream) return 0;
  // Text i is line i + 1 of the file, read in order for all kDialogCount entries.
  for (auto& text : _dialog) text = stream->ReadLine();
  stream->Close();
  return 0;
}

int ResourceManager::LoadResources() {
  // A second call returns 1 without reloading. A failed load leaves the flag unset, so a later
  // call runs every loader again.
  if (gResourcesLoaded == 1) return 1;
  LoadSprites();
  LoadTiles();
  LoadItems();
  LoadSFX();
  LoadMusic();
  LoadDialog();
  // The check runs after all loaders, so one missing sheet does not stop the rest loading. Only a
  // missing sprite is logged; a missing tileset fails without a message. Items, sounds and dialog
  // never affect the result.
  for (const auto& sprite : _sprites) {
    if (!sprite) {
      platform::DebugLog("Image returned null.");
      return 0;
    }
  }
  for (const auto& tileset : _tiles) {
    if (!tileset) return 0;
  }
  gResourcesLoaded = 1;
  return 1;
}

platform::ImagePtr SpriteSheet(int index) {
  if (index < 0 || index >= kSpriteCount) return nullptr;
  // gResources must already be set; the check guards only the table bounds.
  return gResources->_sprites[static_cast<size_t>(index)];
}

std::shared_ptr<Item> ItemOfId(int id) {
  if (id < 0 || id >= kItemCount) return nullptr;
  return gResources->_items[static_cast<size_t>(id)];
}

platform::ChannelPtr PlaySfx(int index, const platform::ChannelPtr& channel) {
  // An index outside the table plays nothing and hands back the given channel unchanged, even when
  // it is null.
  if (index < 0 || index >= kSfxCount) return channel;
  // The sound is loaded again from its name on every call.
  return platform::PlaySound(platform::LoadSound(gResources->_sfx[index], false), channel);
}
