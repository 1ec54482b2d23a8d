#include "core/GameManager.h"

#include <algorithm>

#include "core/DisplaySetup.h"
#include "core/GameState.h"
#include "core/Globals.h"
#include "core/Links.h"
#include "core/ResourceManager.h"
#include "platform/DebugLog.h"
#include "platform/Display.h"
#include "platform/Graphics.h"
#include "platform/Keyboard.h"

bool gStartWithNewGame = false;

namespace {

// The room of map 2 where every game starts.
constexpr int kStartRoom = 194;

const char* const kZoomTitles[] = {"Varnholt", "Varnholt (Zoomed 2x)", "Varnholt (Zoomed 3x)",
                                   "Varnholt (Zoomed 4x)"};

// The buffer `slot` holds, made again when it has not the size asked. The
// post-process owns these buffers: the distortion only reads the frame it
// is lent during the pass.
platform::PixelBuffer& Sized(platform::PixelBufferPtr& slot, int width, int height) {
  if (!slot || slot->Width() != width || slot->Height() != height) {
    slot = platform::CreatePixelBuffer(width, height);
  }
  return *slot;
}

}  // namespace

int GameManager::Intro() {
  CreateMap();
  MakeStateCurrent(CreateIntroState(), {.active = true});
  return 0;
}

int GameManager::BeginGame() {
  ApplyClearColor();
  auto game = std::make_shared<GameState>();
  game->_active = 1;
  gStates->AddLast(game);
  // The hero's set-up copies the status into the hero through the current
  // state: a plain one until the slots are set, so that it changes nothing.
  MakeStateCurrent(std::make_shared<State>());
  AddHeroAtStart(*game);
  if (gMarkerFile == 1) {
    SetStatusInventory(*game->_herostatus, kItemSword, kItemPantsu);
  } else {
    SetStatusInventory(*game->_herostatus, kItemNone, kItemNone);
  }
  game->CastStatusToHero();
  MakeStateCurrent(game);
  InitializeStartMap();
  gCurrentRoom = kStartRoom;
  gCurrentTileset = gResources->_tiles[0];
  LoadStartRoom(kStartRoom);
  gCurrentState->_event = CreateGameStartEvent();
  InitializeEvent(*gCurrentState->_event);
  platform::DebugLog("Game Started: Starting GameState Created.");
  return 0;
}

int GameManager::GameLoop() {
  if (gStates->Count() == 0) {
    if (gStartWithNewGame) {
      BeginGame();
    } else {
      Intro();
    }
    platform::DebugLog("No GameState. Preparing First Run.");
  }
  platform::DebugLog("Beginning Game Loop.");
  while (_gameend == 0 && !platform::TerminateRequested()) RunPass();
  return 0;
}

void GameManager::RunPass() {
  if (platform::KeyHit(gKeys.speed) == 1) {
    SetRefreshRate(gRefreshRate == kFastRate ? kNormalRate : kFastRate);
  }
  // A state that makes another one current from its own Update or Draw may
  // be held by nothing else (the opening parts are not in the list of
  // states): keep it alive until its call returns.
  if (const StatePtr updating = gCurrentState) updating->Update();
  if (const StatePtr drawing = gCurrentState) drawing->Draw();

  int active = 0;
  gStates->ForEach<State>([&active](const std::shared_ptr<State>& state) {
    if (state->_active == 1) {
      ++active;
      state->_active = 0;
    }
  });
  if (active > 1) platform::DebugLog("Too many active gamestates. Only one should be active.");

  ChangeResolution();
  if (gEffects == 1) ProcessEffects();
  platform::Flip();
  platform::Cls();
  platform::ProcessMessages();
}

int GameManager::ChangeResolution() {
  for (int key = kZoomKey1; key <= kZoomKey4; ++key) {
    if (platform::KeyHit(key) == 0) continue;
    const int zoom = key - kZoomKey1 + 1;
    gZoomX = gZoomY = zoom;
    gAppTitle = kZoomTitles[zoom - 1];
    InitGraphics();
    break;
  }
  return 0;
}

int GameManager::ProcessEffects() {
  // The status rows and the frame are copied into buffers kept from pass to
  // pass, and drawn with the mask rule straight from them.
  platform::GrabPixelsInto(Sized(status_, kScreenWidth, kStatusBarHeight), 0, 0);
  if (gWarpFlag == 1) {
    SinScreenInitialize();
    if (gCaptures[0]) {
      const platform::PixelBuffer& slot0 = *gCaptures[0];
      std::copy(slot0.Data(), slot0.Data() + static_cast<size_t>(slot0.Width()) * slot0.Height(),
                Sized(frame_, slot0.Width(), slot0.Height()).Data());
    } else {
      Sized(frame_, kScreenWidth, kScreenHeight).Fill(0u);
    }
  } else {
    platform::GrabPixelsInto(Sized(frame_, kScreenWidth, kScreenHeight), 0, 0);
  }
  // The distortion makes its picture from the frame it is lent.
  const platform::PixelBufferPtr frame = SinScreenActive() ? SinScreenProcess(frame_) : frame_;

  const float zoomX = static_cast<float>(gZoomX);
  const float zoomY = static_cast<float>(gZoomY);
  platform::SetScale(zoomX, zoomY);
  platform::DrawPixelsMasked(*frame, 0.0f, 0.0f);
  if (SinScreenDrawHud()) platform::DrawPixelsMasked(*status_, 0.0f, 0.0f);
  // The capture of the upper layers, its magenta background left out (the
  // mask colour), over the distorted tiles.
  if (gWarpFlag == 1 && gCaptures[1]) platform::DrawPixelsMasked(*gCaptures[1], 0.0f, 0.0f);

  platform::SetAlpha(std::clamp(gFade, 0.0f, 1.0f));
  platform::SetColor(gFadeColor.r, gFadeColor.g, gFadeColor.b);
  platform::SetBlend(platform::kBlendAlpha);
  platform::DrawRect(0.0f, 0.0f, static_cast<float>(kScreenWidth * gZoomX),
                     static_cast<float>(kScreenHeight * gZoomY));

  platform::SetBlend(platform::kBlendMask);
  platform::SetAlpha(1.0f);
  platform::SetScale(1.0f, 1.0f);
  platform::SetColor(255, 255, 255);
  return 0;
}

int EndGame() {
  gGameManager->_gameend = 1;
  return 0;
}
