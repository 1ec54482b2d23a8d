#include "core/Globals.h"

#include "core/DataManager.h"
#include "core/GameManager.h"
#include "core/ImageManager.h"
#include "core/ResourceManager.h"
#include "core/State.h"

int gEffects = 1;
int gZoomX = 1;
int gZoomY = 1;
int gRefreshRate = kNormalRate;
KeyCodes gKeys;
Color gStoredClearColor = kPlayClearColor;
Color gFadeColor = kDisplayClearColor;
int gMarkerFile = 0;
std::string gAppTitle = "Varnholt";

float gFade = 0.0f;
std::shared_ptr<State> gCurrentState;
ObjectListPtr gStates = std::make_shared<ObjectList>();
std::array<platform::PixelBufferPtr, 3> gCaptures;

std::shared_ptr<ImageManager> gImageManager;
std::shared_ptr<ResourceManager> gResources;
std::shared_ptr<DataManager> gDataManager;
std::shared_ptr<GameManager> gGameManager;
platform::ChannelPtr gStoryMusicChannel;
platform::PixelBufferPtr gScaleTarget;

std::shared_ptr<Camera> gCamera;
std::shared_ptr<Map> gCurrentMap;
std::shared_ptr<dialogsystem> gDialog;
std::shared_ptr<SinScreen> gSinScreen;
std::shared_ptr<ScaleTwoX> gScaleTwoX;
platform::ImagePtr gCurrentTileset;
int gCurrentRoom = 0;
int gWarpFlag = 0;

void ResetGameValues() {
  gEffects = 1;
  gZoomX = gZoomY = 1;
  gRefreshRate = kNormalRate;
  gKeys = KeyCodes{};
  gStoredClearColor = kPlayClearColor;
  gFadeColor = kDisplayClearColor;
  gMarkerFile = 0;
  gAppTitle = "Varnholt";
  gFade = 0.0f;
  gCurrentState.reset();
  gStates = std::make_shared<ObjectList>();
  gCaptures = {};
  gImageManager.reset();
  gResources.reset();
  gDataManager.reset();
  gGameManager.reset();
  gStoryMusicChannel.reset();
  gScaleTarget.reset();
  gCamera.reset();
  gCurrentMap.reset();
  gDialog.reset();
  gSinScreen.reset();
  gScaleTwoX.reset();
  gCurrentTileset.reset();
  gCurrentRoom = 0;
  gWarpFlag = 0;
}
