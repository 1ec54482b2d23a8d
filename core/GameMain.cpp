#include "core/GameMain.h"

#include "core/DataManager.h"
#include "core/DisplaySetup.h"
#include "core/GameManager.h"
#include "core/Globals.h"
#include "core/ImageManager.h"
#include "core/Links.h"
#include "core/ResourceManager.h"
#include "core/Settings.h"
#include "core/State.h"
#include "platform/Fatal.h"
#include "platform/Graphics.h"
#include "platform/Sound.h"

namespace {
// Set by the first call: start-up and the frame loop run once per process,
// also when reached again through ProgramEntry.
bool gGameMainRan = false;
}  // namespace

void CreateSingletons() {
  gImageManager = std::make_shared<ImageManager>();
  gImageManager->Initialize();
  gResources = std::make_shared<ResourceManager>();
  CreateScaleTwoX();
  CreateCamera();
  MakeStateCurrent(std::make_shared<State>());
  gStoryMusicChannel = platform::AllocChannel();
  CreateSinScreen();
  gCurrentTileset = gResources->_tiles[0];
  CreateMap();
  CreateDialogBox();
}

void CreateManagers() {
  gDataManager = std::make_shared<DataManager>();
  gGameManager = std::make_shared<GameManager>();
  gScaleTarget = platform::CreatePixelBuffer(321, 289);
}

void StartUp() {
  // Every value at its start: among them the title "Varnholt", the three
  // empty capture slots and the empty list of states.
  ResetGameValues();
  CreateSingletons();
  LoadSettings();
  InitGraphics();
  CreateManagers();
  platform::SetClearColor(kDisplayClearColor.r, kDisplayClearColor.g, kDisplayClearColor.b);
}

void LoadResourcesOrAbort() {
  if (gResources->LoadResources() != 1) {
    platform::RuntimeError(" Error Loading Resources. Aborting Game.");
  }
}

int GameMain() {
  if (gGameMainRan) return 0;
  gGameMainRan = true;
  StartUp();
  LoadResourcesOrAbort();
  gGameManager->GameLoop();
  return 0;
}
