// The core's game-wide values and singletons: those that the core reads or
// writes (start-up, the frame loop, the states, the resource tables). The
// parts built on top of the core keep theirs beside their code
// (world/WorldValues.h, dialog/DialogValues.h, objects/ObjectValues.h,
// scenes/SceneValues.h, effects/EffectsValues.h). Each starts with the value
// it has when the program starts; ResetGameValues() puts them back, the
// parts' too. Start-up creates every singleton (CreateSingletons and
// CreateManagers of core/GameMain.h) before anything uses it, and they live
// for the whole run, so no part tests them for empty.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "core/Color.h"
#include "core/Object.h"
#include "platform/Image.h"
#include "platform/PixelBuffer.h"
#include "platform/Sound.h"

class ImageManager;
class ResourceManager;
class State;
class DataManager;
class GameManager;

// The logical screen.
constexpr int kScreenWidth = 160;
constexpr int kScreenHeight = 144;
constexpr int kStatusBarHeight = 16;

// Refresh rates of the speed toggle.
constexpr int kNormalRate = 60;
constexpr int kFastRate = 65535;

// Fixed zoom keys (the digit keys 1 to 4 of the main row).
constexpr int kZoomKey1 = 49;
constexpr int kZoomKey4 = 52;

// Colours.
inline const Color kPlayClearColor{248, 208, 136};
inline const Color kDisplayClearColor{248, 248, 248};
inline const Color kMaskColor{255, 0, 255};

// Windows virtual-key codes of the nine configurable keys.
struct KeyCodes {
  int a = 65;
  int b = 83;
  int start = 70;
  int select = 68;
  int up = 38;
  int down = 40;
  int left = 37;
  int right = 39;
  int speed = 81;
};

// The game-wide values of the core, each with its start-of-program value.
// ResetGameValues() puts them back by assigning a fresh CoreValues.
struct CoreValues {
  // --- settings and display -----------------------------------------------
  int effects = 1;                // effects switch: 1 post-processes every frame
  int zoomX = 1;                  // zoom factor, x and y always set together
  int zoomY = 1;
  int refreshRate = kNormalRate;  // the rate the speed toggle last asked for: 60 or 65535
  KeyCodes keys;
  Color storedClearColor = kPlayClearColor;  // the clear colour of play
  Color fadeColor = kDisplayClearColor;      // colour of the full-window fade rectangle
  int markerFile = 0;                        // 1 once "surprise.bin" exists
  std::string appTitle = "Varnholt";         // caption taken when the window is opened

  // --- frame loop and states -------------------------------------------------
  float fade = 0.0f;  // alpha of the fade rectangle; 0 shows nothing, 1 covers the window
  std::shared_ptr<State> currentState;
  ObjectListPtr states = std::make_shared<ObjectList>();  // the list of states; only grows
  // Screen captures of the distortion frames: slot 0 the tile layer, slot 1
  // the other layers over magenta; slot 2 unused.
  std::array<platform::PixelBufferPtr, 3> captures;

  // --- core singletons ---------------------------------------------------------
  std::shared_ptr<ImageManager> imageManager;
  std::shared_ptr<ResourceManager> resources;
  int resourcesLoaded = 0;  // 1 once LoadResources has filled the tables; it then loads nothing
  std::shared_ptr<DataManager> dataManager;
  std::shared_ptr<GameManager> gameManager;
  platform::ChannelPtr storyMusicChannel;  // kept for Tolvra's music
  platform::PixelBufferPtr scaleTarget;    // 321 x 289 target of the doubling scaler

  // --- values of the world and the screen effects that the core reads or sets
  // (start-up and the game start set the tileset, the game start the room
  // number; the states' draw and the post-process read the warp flag)
  platform::ImagePtr currentTileset;  // the tileset the room's tiles are drawn from
  int currentRoom = 0;  // current room number
  int warpFlag = 0;     // 1 while the distortion of a warp runs (capture step on)
};

extern CoreValues gCoreValues;

// The names the game reads and writes the values by.
inline int& gEffects = gCoreValues.effects;
inline int& gZoomX = gCoreValues.zoomX;
inline int& gZoomY = gCoreValues.zoomY;
inline int& gRefreshRate = gCoreValues.refreshRate;
inline KeyCodes& gKeys = gCoreValues.keys;
inline Color& gStoredClearColor = gCoreValues.storedClearColor;
inline Color& gFadeColor = gCoreValues.fadeColor;
inline int& gMarkerFile = gCoreValues.markerFile;
inline std::string& gAppTitle = gCoreValues.appTitle;
inline float& gFade = gCoreValues.fade;
inline std::shared_ptr<State>& gCurrentState = gCoreValues.currentState;
inline ObjectListPtr& gStates = gCoreValues.states;
inline std::array<platform::PixelBufferPtr, 3>& gCaptures = gCoreValues.captures;
inline std::shared_ptr<ImageManager>& gImageManager = gCoreValues.imageManager;
inline std::shared_ptr<ResourceManager>& gResources = gCoreValues.resources;
inline int& gResourcesLoaded = gCoreValues.resourcesLoaded;
inline std::shared_ptr<DataManager>& gDataManager = gCoreValues.dataManager;
inline std::shared_ptr<GameManager>& gGameManager = gCoreValues.gameManager;
inline platform::ChannelPtr& gStoryMusicChannel = gCoreValues.storyMusicChannel;
inline platform::PixelBufferPtr& gScaleTarget = gCoreValues.scaleTarget;
inline platform::ImagePtr& gCurrentTileset = gCoreValues.currentTileset;
inline int& gCurrentRoom = gCoreValues.currentRoom;
inline int& gWarpFlag = gCoreValues.warpFlag;

// Puts every game-wide value of every part of the game back to its
// start-of-program value: the core's above (singletons become empty,
// gStates a new empty list) and those of the world, the dialog box, the
// objects, the scenes and the screen effects. Start-up begins with it, and
// tests use it to begin and end with the values of a fresh program.
void ResetGameValues();
