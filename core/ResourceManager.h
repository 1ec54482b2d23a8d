// The resource tables: every sprite sheet, tileset, item object, sound-effect
// name and dialog text that the game keeps for the whole run, by fixed index.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "core/Object.h"
#include "platform/Image.h"
#include "platform/Sound.h"

class Item;

constexpr int kSpriteCount = 41;
constexpr int kTilesetCount = 3;
constexpr int kItemCount = 16;
constexpr int kSfxCount = 13;
constexpr int kDialogCount = 21;

// Sprite-sheet indices.
enum SpriteIndex : int {
  kSprBrem = 0,
  kSprHudHearts = 1,
  kSprHudMark = 2,
  kSprInvNum = 3,
  kSprPickups = 4,
  kSprShadow = 5,
  kSprItems = 6,
  kSprItemProperties = 7,
  kSprSword = 8,
  kSprHudBar = 9,
  kSprInGrass = 10,
  kSprFont = 11,
  kSprIntroBack = 12,
  kSprIntroMoon = 13,
  kSprIntroCloud = 14,
  kSprIntroFarMount = 15,
  kSprIntroCredits = 16,
  kSprIntroBackClouds = 17,
  kSprIntroBremPanorama = 18,
  kSprIntroBremHorse = 19,
  kSprIntroCastle = 20,
  kSprIntroCastleBrem = 21,
  kSprIntroOrvantisRoom = 22,
  kSprIntroTorch = 23,
  kSprIntroGlow = 24,
  kSprIntroGlow2 = 25,
  kSprOrvantis = 26,
  kSprIntroTree = 27,
  kSprLogoDefault = 28,
  kSprLogos = 29,
  kSprIntroLogoNut = 30,
  kSprIntroTitleClouds = 31,
  kSprIntroBirds = 32,
  kSprPressStart = 33,
  kSprDemoFileSelect = 34,
  kSprFileSelectMessageSpeed = 35,
  kSprNPCfairy = 36,
  kSprTolvra = 37,
  kSprNPCfairy2 = 38,
  kSprSurprise = 39,
  kSprTolvraTrip = 40,
};
static_assert(kSprTolvraTrip + 1 == kSpriteCount, "one sprite-sheet index for each sheet");

// Item ids.
constexpr int kItemNone = 0;
constexpr int kItemSword = 1;
constexpr int kItemPantsu = 12;

// Sound-effect indices.
enum SfxIndex : int {
  kSfxSwordSlash = 0,
  kSfxSwordSlash2 = 1,
  kSfxSwordSlash3 = 2,
  kSfxGlimmGet = 3,
  kSfxDialogLetter = 4,
  kSfxDialogComplete = 5,
  kSfxNone = 6,
  kSfxMenuSelected = 7,
  kSfxError = 8,
  kSfxMenuClose = 9,
  kSfxMenuCursor = 10,
  kSfxBeginQuest = 11,
  kSfxGetSword = 12,
};

// One entry of the sprite-sheet table.
struct SpriteSheetEntry {
  const char* name;  // after "incbin::graphics/"
  int cellWidth;     // 0: a single image (the whole picture)
  int cellHeight;
  int first;
  int count;
};
extern const std::array<SpriteSheetEntry, kSpriteCount> kSpriteSheets;
extern const std::array<const char*, kTilesetCount> kTilesetNames;  // after "incbin::graphics/"
extern const std::array<const char*, kSfxCount> kSfxFiles;          // after "incbin::sounds/"; 6 empty

class ResourceManager : public Object {
 public:
  int LoadSprites();
  int LoadTiles();
  int LoadSFX();
  int LoadMusic();
  int LoadItems();
  int LoadDialog();
  // Loads everything once (gResourcesLoaded, core/Globals.h, guards it): 1
  // when every sprite sheet and tileset loaded, else 0.
  int LoadResources();

  std::array<platform::ImagePtr, kSpriteCount> _sprites;
  std::array<platform::ImagePtr, kTilesetCount> _tiles;
  std::array<std::shared_ptr<Item>, kItemCount> _items;
  std::array<std::string, kSfxCount> _sfx;
  std::array<platform::SoundPtr, 1> _music;
  std::array<std::string, kDialogCount> _dialog;
};

// Sprite sheet `index` of the resource tables; nullptr for an index outside
// the table.
platform::ImagePtr SpriteSheet(int index);
// The shared item object of item id `id`; nullptr for an id without one.
std::shared_ptr<Item> ItemOfId(int id);

// Plays sound effect `index`: loads it from its embedded name, without
// looping, and starts it on `channel` (a fresh channel when none is given).
// Returns the channel used.
platform::ChannelPtr PlaySfx(int index, const platform::ChannelPtr& channel = nullptr);
