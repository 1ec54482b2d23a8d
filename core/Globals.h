// The game-wide values and singletons shared by every part of the game.
// Each starts with the value it has when the program starts; tests may put
// them back with ResetGameValues(). Start-up creates every singleton
// (CreateSingletons and CreateManagers of core/GameMain.h) before anything
// uses it, and they live for the whole run, so no part tests them for empty.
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
// Singletons of the parts built on top of the core; created at start-up
// through the functions of core/Links.h.
class Camera;
class Map;
class dialogsystem;
class SinScreen;
class ScaleTwoX;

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

// --- settings and display -------------------------------------------------
extern int gEffects;             // effects switch: 1 post-processes every frame
extern int gZoomX;               // zoom factor, x and y always set together
extern int gZoomY;
extern int gRefreshRate;         // the rate the speed toggle last asked for: 60 or 65535
extern KeyCodes gKeys;
extern Color gStoredClearColor;  // the clear colour of play
extern Color gFadeColor;         // colour of the full-window fade rectangle
extern int gMarkerFile;          // 1 once "surprise.bin" exists
extern std::string gAppTitle;    // caption taken when the window is opened

// --- frame loop and states --------------------------------------------------
extern float gFade;  // alpha of the fade rectangle; 0 shows nothing, 1 covers the window
extern std::shared_ptr<State> gCurrentState;
extern ObjectListPtr gStates;  // the list of states; only grows
// Screen captures of the distortion frames: slot 0 the tile layer, slot 1
// the other layers over magenta; slot 2 unused.
extern std::array<platform::PixelBufferPtr, 3> gCaptures;

// --- core singletons ----------------------------------------------------------
extern std::shared_ptr<ImageManager> gImageManager;
extern std::shared_ptr<ResourceManager> gResources;
extern std::shared_ptr<DataManager> gDataManager;
extern std::shared_ptr<GameManager> gGameManager;
extern platform::ChannelPtr gStoryMusicChannel;  // kept for Tolvra's music
extern platform::PixelBufferPtr gScaleTarget;     // 321 x 289 target of the doubling scaler

// --- values of the world and the screen effects that the core reads or sets --
extern std::shared_ptr<Camera> gCamera;
extern std::shared_ptr<Map> gCurrentMap;
extern std::shared_ptr<dialogsystem> gDialog;
extern std::shared_ptr<SinScreen> gSinScreen;
extern std::shared_ptr<ScaleTwoX> gScaleTwoX;
extern platform::ImagePtr gCurrentTileset;
extern int gCurrentRoom;  // current room number
extern int gWarpFlag;     // 1 while the distortion of a warp runs (capture step on)

// Puts every value above back to its start-of-program value (singletons
// become empty; gStates a new empty list). For tests.
void ResetGameValues();
